/*
 * Instantiates a popup template with the container's injection applied and returns the popup
 * component found on the new object.
 */
#include "framework/popups/VorelPopupFactory.hpp"

#include <string>

#include "core/injection/Injectable.hpp"
#include "engine/core/Log.hpp"
#include "engine/di/Container.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/SceneManager.hpp"

namespace vorel {

VorelPopupFactory::VorelPopupFactory(engine::di::Container& container, engine::SceneManager& scenes)
    : container_(container), scenes_(scenes) {}

VorelPopup* VorelPopupFactory::Create(const VorelPopupTemplate& popupTemplate) {
    engine::GameObject& object = scenes_.Instantiate(popupTemplate.templateName, nullptr, InjectingFrom(container_));
    auto* popup = object.GetComponent<VorelPopup>();
    if (!popup) {
        engine::Log::Error("VorelPopupFactory: template " + popupTemplate.templateName + " holds no popup");
        // Removes the new object at once, so a template without a popup leaves nothing in the
        // scene; the caller then gets null.
        engine::DestroyImmediate(object);
    }
    return popup;
}

}  // namespace vorel
