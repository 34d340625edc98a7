/*
 * Holds a link's address and its parameters in a plain vector searched from the front, which keeps
 * their order and suits the handful a link carries.
 */
#include "framework/deeplinks/DeepLinkData.hpp"

namespace vorel {

// The pointer leads into params_, so a later AddParam that appends may leave it dangling.
const std::string* DeepLinkData::Find(std::string_view name) const {
    for (const auto& [key, value] : params_) {
        if (key == name) return &value;
    }
    return nullptr;
}

void DeepLinkData::AddParam(std::string name, std::string value, bool overrideExisting) {
    for (auto& [key, existing] : params_) {
        if (key != name) continue;
        if (overrideExisting) existing = std::move(value);
        return;
    }
    params_.emplace_back(std::move(name), std::move(value));
}

std::string DeepLinkData::ToString() const {
    std::string text = "Deeplink Data : " + uri_;
    for (const auto& [key, value] : params_) text += "  ***** " + key + " : " + value;
    return text;
}

}  // namespace vorel
