/*
 * Makes a scene's game objects and keeps their ownership. Objects sit in an unordered owning list
 * in which each one knows its index; roots are also listed apart, in sibling order. AddObject
 * fills both, while Adopt and Release move ownership only and leave the root lists to their
 * caller.
 */
#include "engine/scene/Scene.hpp"

#include "engine/scene/SceneManager.hpp"

namespace engine {

Scene::Scene(SceneManager& manager, std::string name, std::string path, int buildIndex)
    : manager_(&manager), name_(std::move(name)), path_(std::move(path)), buildIndex_(buildIndex) {}

Scene::~Scene() = default;

GameObject& Scene::AddObject(std::unique_ptr<Transform> transform, std::string name, Transform* parent) {
    Scene& target = parent ? parent->GetGameObject().GetScene() : *this;
    std::unique_ptr<GameObject> owned(new GameObject(target, std::move(name)));
    GameObject& object = *owned;
    Transform& t = *transform;
    t.gameObject_ = &object;
    object.transform_ = &t;
    object.components_.push_back(std::move(transform));
    target.Adopt(std::move(owned));
    if (parent) {
        t.parent_ = parent;
        parent->children_.push_back(&t);
        parent->MarkSubtreeChanged();
        // A child made under an inactive parent starts inactive, so its components do not wake
        // yet.
        object.activeInHierarchy_ = parent->GetGameObject().ActiveInHierarchy();
    } else {
        target.roots_.push_back(&t);
    }
    if (manager_->building_ > 0) manager_->NoteBuilt(t);
    return object;
}

void Scene::Adopt(std::unique_ptr<GameObject> object) {
    object->scene_ = this;
    object->sceneSlot_ = objects_.size();
    objects_.push_back(std::move(object));
}

std::unique_ptr<GameObject> Scene::Release(GameObject& object) {
    size_t slot = object.sceneSlot_;
    std::unique_ptr<GameObject> owned = std::move(objects_[slot]);
    // The last object fills the gap and takes over the slot: releasing slot 1 of 4 moves the
    // object from 3 to 1.
    if (slot + 1 != objects_.size()) {
        objects_[slot] = std::move(objects_.back());
        objects_[slot]->sceneSlot_ = slot;
    }
    objects_.pop_back();
    return owned;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> result;
    result.reserve(roots_.size());
    for (Transform* t : roots_) result.push_back(&t->GetGameObject());
    return result;
}

}  // namespace engine
