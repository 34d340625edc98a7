#include "engine/scene/Component.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneManager.hpp"

namespace engine {

Component::~Component() = default;

Transform& Component::GetTransform() const {
    return gameObject_->GetTransform();
}
Scene& Component::GetScene() const {
    return gameObject_->GetScene();
}
SceneManager& Component::GetSceneManager() const {
    return gameObject_->GetSceneManager();
}
const std::string& Component::Name() const {
    return gameObject_->Name();
}
bool Component::CompareTag(std::string_view tag) const {
    return gameObject_->CompareTag(tag);
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (gameObject_) GetSceneManager().Refresh(*this);
}

void Component::SetReceivesContactStays(bool receive) {
    if (receivesStays_ == receive) return;
    receivesStays_ = receive;
    // Counted on the object while enabled; SceneManager::SetNotified counts the enabling and disabling.
    if (enabledNotified_ && gameObject_) gameObject_->stayReceivers_ += receive ? 1 : -1;
}

CancellationToken Component::DestroyToken() {
    if (!destroySource_) {
        destroySource_.emplace();
        // Asked after destruction (from a plain reference kept within the frame):
        // whatever it guards must not start.
        if (IsDestroyed()) destroySource_->Cancel();
    }
    return destroySource_->Token();
}

}  // namespace engine
