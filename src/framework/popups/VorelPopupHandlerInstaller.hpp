#pragma once
// VorelPopupHandlerInstaller: the scene's installer of the framework popups: its settings, the
// popups' signal and factory, and the one handler of the scope. Popups go under the settings'
// transform; when the scene gives none, under a canvas of their own made beside this installer,
// which sorts above every other canvas of the game.

#include "engine/di/Installer.hpp"
#include "engine/scene/Component.hpp"
#include "framework/popups/VorelPopupHandler.hpp"

namespace vorel {

class VorelPopupHandlerInstaller final : public engine::Component, public engine::di::Installer {
public:
    static constexpr const char* kCanvasId = "VorelPopupCanvas";
    static constexpr int kCanvasSortOrder = 1000;

    // ---- set in the scene ------------------------------------------------------------------
    VorelPopupHandler::Settings popupHandlerSettings;

    void InstallBindings(engine::di::Container& container) override;
};

}  // namespace vorel
