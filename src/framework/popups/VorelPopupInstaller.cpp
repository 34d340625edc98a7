/*
 * Wires the popups into a dependency container. The handler installer completes its settings
 * first, binds them and then runs the popup installer on the same container, so the settings and
 * the factory that the handler's constructor takes are bound there along with it.
 */
#include "framework/popups/VorelPopupInstaller.hpp"

#include <memory>

#include "engine/di/Container.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/UiFactory.hpp"
#include "framework/popups/VorelPopupFactory.hpp"
#include "framework/popups/VorelPopupHandlerInstaller.hpp"
#include "framework/popups/VorelPopupOnCloseSignal.hpp"

namespace vorel {

void VorelPopupInstaller::InstallBindings(engine::di::Container& container) {
    // A popup may close while no handler listens (one the handler did not show).
    if (!container.Bus().IsDeclared<VorelPopupOnCloseSignal>()) {
        // Declared only when the bus lacks it, so a scope that already has the signal can run this
        // installer too.
        container.DeclareSignal<VorelPopupOnCloseSignal>().OptionalSubscriber();
    }
    container.Bind<VorelPopup::Factory>().To<VorelPopupFactory>().FromMethod([](engine::di::Container& c) {
        return std::make_shared<VorelPopupFactory>(c, *c.Resolve<engine::SceneManager>());
    });
}

void VorelPopupHandlerInstaller::InstallBindings(engine::di::Container& container) {
    // Works on a copy, so a canvas transform filled in below never lands in the field set in the
    // scene.
    auto settings = std::make_shared<VorelPopupHandler::Settings>(popupHandlerSettings);
    if (!settings->transform) {
        engine::ui::Canvas& canvas = engine::ui::CreateCanvas(GetScene(), kCanvasId, kCanvasSortOrder);
        settings->transform = canvas.GetTransform();
    }
    container.Bind<VorelPopupHandler::Settings>().FromInstance(settings);
    container.Install<VorelPopupInstaller>();
    container.Bind<VorelPopupHandler>()
        .FromNew<engine::di::SignalBus, VorelPopupHandler::Settings, VorelPopup::Factory>()
        .AsSingle();
}

}  // namespace vorel
