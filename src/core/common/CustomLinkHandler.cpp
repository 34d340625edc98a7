/*
 * Hands the tapped link's identifier to the in-app browser as the address; a missing or empty one
 * returns false before the browser is asked.
 */
#include "core/common/CustomLinkHandler.hpp"

namespace vorel {

CustomLinkHandler::CustomLinkHandler(engine::Browser& browser, std::string productName)
    : browser_(browser), productName_(std::move(productName)) {}

bool CustomLinkHandler::OnPointerClick(std::optional<std::string_view> linkId) {
    if (!linkId || linkId->empty()) return false;
    return browser_.OpenURL(*linkId, engine::BrowserOptions{.title = productName_});
}

}  // namespace vorel
