/*
 * Makes a tutorial by template name through the factory and hangs it under a canvas; the typed
 * lookup and check in the header wrap these calls.
 */
#include "ui/tutorials/TutorialService.hpp"

#include "engine/core/Log.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/Canvas.hpp"

namespace vorel {

TutorialService::TutorialService(engine::ui::Canvas* canvas, const Settings& settings,
                                 BaseHandTutorial::Factory& factory)
    : settings_(settings), factory_(factory) {
    // The settings and factory are held by reference and must outlive the service.
    if (canvas) canvas_ = *canvas;
}

BaseHandTutorial* TutorialService::CreateFrom(engine::ui::Canvas* canvas,
                                              const std::optional<std::string>& templateName) {
    // No name arrives here when the caller gave none and the settings list had no match.
    if (!templateName || templateName->empty()) {
        engine::Log::Error(kMissingPrefab);
        return nullptr;
    }
    engine::ui::Canvas* parent = canvas ? canvas : canvas_.Get();
    std::shared_ptr<BaseHandTutorial> made = factory_.Create(*templateName);
    BaseHandTutorial* tutorial = made.get();
    if (parent) {
        engine::Transform& transform = tutorial->GetTransform();
        transform.SetParent(&parent->GetTransform(), /*worldPositionStays=*/false);
        transform.SetAsLastSibling();
    }
    // A plain pointer that does not keep the tutorial alive.
    return tutorial;
}

void TutorialService::Discard(BaseHandTutorial& tutorial) {
    engine::Destroy(tutorial.GetGameObject());
}

}  // namespace vorel
