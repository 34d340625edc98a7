/*
 * Builds a pool of copies from one template on waking, so that one effect name can sound several
 * times at once. The template only supplies data and is switched off first. Each copy is then
 * created, injected and activated in that order, which lets it find its service when it sets
 * itself up.
 */
#include "core/sound/SoundComponentHandler.hpp"

#include "core/sound/SoundComponent.hpp"
#include "core/sound/SoundService.hpp"
#include "engine/core/Log.hpp"
#include "engine/di/Container.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"

VOREL_INJECTABLE_DEFINE(vorel::SoundComponentHandler)

namespace vorel {

void SoundComponentHandler::Construct(engine::di::Container& container) {
    container_ = &container;
}

void SoundComponentHandler::Awake() {
    SoundComponent* source = soundComponentTemplate.Get();
    if (!source) {
        engine::Log::Warning("SoundComponentHandler " + Name() + " has no sound component template");
        return;
    }
    source->GetGameObject().SetActive(false);
    if (!container_) engine::Log::Warning("SoundComponentHandler " + Name() + " has no container; copies stay silent");
    // A poolCount of 0 or less makes no copies, though the template is already off by then.
    for (int i = 0; i < poolCount; ++i) {
        engine::GameObject& copy = GetScene().CreateGameObject(source->Name(), &GetTransform());
        // Inactive until injected: a copy that woke first would set itself up without its service.
        copy.SetActive(false);
        auto& component = copy.AddComponent<SoundComponent>(source->GetData());
        if (container_) container_->Inject(component);
        copy.SetActive(true);
    }
}

}  // namespace vorel
