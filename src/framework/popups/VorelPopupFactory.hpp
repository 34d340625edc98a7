#pragma once
// VorelPopupFactory: makes popups from their templates, filling every component of the new tree
// from the framework scope's container rather than from the game's scene stack (the framework's
// popups may come up before any game scene has a container).

#include "framework/popups/VorelPopup.hpp"

namespace engine {
class SceneManager;
namespace di {
class Container;
}
}  // namespace engine

namespace vorel {

class VorelPopupFactory final : public VorelPopup::Factory {
public:
    // Both outlive the factory: the container holds it.
    VorelPopupFactory(engine::di::Container& container, engine::SceneManager& scenes);

    VorelPopup* Create(const VorelPopupTemplate& popupTemplate) override;

private:
    engine::di::Container& container_;
    engine::SceneManager& scenes_;
};

}  // namespace vorel
