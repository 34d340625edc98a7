#include "ui/panels/PanelService.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"

namespace vorel {

void PanelService::HideAll(bool forceHide) {
    Record(forceHide ? "HideAll forced" : "HideAll", {});
}

void PanelService::HideAllMenu(bool forceHide) {
    Record(forceHide ? "HideAllMenu forced" : "HideAllMenu", {});
}

void PanelService::Record(std::string_view what, std::string_view panel) {
    std::string request(what);
    if (!panel.empty()) request += " " + std::string(panel);
    engine::Log::Debug("PanelService: " + request);
    requests_.push_back(std::move(request));
}

bool PanelService::WasRequested(std::string_view what, std::string_view panel) const {
    const std::string request = std::string(what) + " " + std::string(panel);
    return std::find(requests_.begin(), requests_.end(), request) != requests_.end();
}

}  // namespace vorel
