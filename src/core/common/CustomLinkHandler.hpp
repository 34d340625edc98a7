#pragma once
// CustomLinkHandler: opens the link a player tapped in a rich-text label in
// the in-app browser, titled with the product name.

#include <optional>
#include <string>
#include <string_view>

#include "engine/os/Browser.hpp"

namespace vorel {

class CustomLinkHandler {
public:
    CustomLinkHandler(engine::Browser& browser, std::string productName);

    // linkId: the identifier of the label's link under the pointer, if any
    // (the label's text component finds it). Opens it when not empty; true
    // when the browser took it (web addresses only).
    bool OnPointerClick(std::optional<std::string_view> linkId);

private:
    engine::Browser& browser_;
    std::string productName_;
};

}  // namespace vorel
