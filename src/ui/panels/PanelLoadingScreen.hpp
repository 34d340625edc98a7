#pragma once
// PanelLoadingScreen: the scene service's loading screen as the panel service shows it: the
// LoadingPanel, made for the load, or the one already up when loads overlap.

#include "core/appservices/ILoadingScreen.hpp"

namespace vorel {

class PanelService;

class PanelLoadingScreen final : public ILoadingScreen {
public:
    explicit PanelLoadingScreen(PanelService& panels) : panels_(panels) {}

    std::unique_ptr<Panel> Show() override;

private:
    PanelService& panels_;
};

}  // namespace vorel
