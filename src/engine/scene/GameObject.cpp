#include "engine/scene/GameObject.hpp"

#include <array>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/scene/Transform.hpp"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name) : name_(std::move(name)), scene_(&scene) {}

GameObject::~GameObject() = default;

SceneManager& GameObject::GetSceneManager() const {
    return scene_->Manager();
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount) {
        Log::Error("GameObject::SetLayer: layer " + std::to_string(layer) + " of '" + name_ + "' is not in 0..31");
        return;
    }
    layer_ = layer;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    GetSceneManager().OnHierarchyChanged(*this);
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.gameObject_ = this;
    components_.push_back(std::move(component));
    if (destroying_) {
        // Added to an object on its way out (say from OnDestroy): it goes with it, unwoken.
        c.destroying_ = true;
        c.MarkDestroyed();
        return;
    }
    SceneManager& manager = GetSceneManager();
    manager.Register(c);
    manager.Refresh(c);
}

bool GameObject::VisitDown(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const {
    std::vector<const Transform*> stack{transform_};
    while (!stack.empty()) {
        const Transform* t = stack.back();
        stack.pop_back();
        const GameObject& o = t->GetGameObject();
        if (!includeInactive && !o.activeInHierarchy_) continue;  // its whole subtree is inactive too
        if (!visit(o)) return false;
        for (auto it = t->children_.rbegin(); it != t->children_.rend(); ++it) stack.push_back(*it);
    }
    return true;
}

void GameObject::VisitUp(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const {
    for (const Transform* t = transform_; t; t = t->Parent()) {
        const GameObject& o = t->GetGameObject();
        if (!includeInactive && !o.activeInHierarchy_) continue;
        if (!visit(o)) return;
    }
}

void GameObject::SendContact(void (*call)(Component&, const void*), const void* argument, bool staysOnly) {
    // Targets are fixed before the first call; each is checked again before its
    // own, since an earlier one may disable or destroy it (or the object).
    // Contacts arrive every physics step for every resting pair, so this stays
    // cheap: plain pointers (a destroyed component stays in the graveyard until
    // the end of the frame, so its memory outlives this send and its flags can
    // be read), on the stack for the usual handful of targets, and a function
    // pointer instead of a std::function.
    constexpr std::size_t kInline = 8;
    std::array<Component*, kInline> inlineTargets;
    std::vector<Component*> moreTargets;
    std::size_t count = 0;
    for (const auto& c : components_) {
        if (!c->enabledNotified_ || (staysOnly && !c->receivesStays_)) continue;
        if (count < kInline) {
            inlineTargets[count] = c.get();
        } else {
            moreTargets.push_back(c.get());
        }
        ++count;
    }
    if (count == 0) return;
    SceneManager& manager = GetSceneManager();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = i < kInline ? inlineTargets[i] : moreTargets[i - kInline];
        if (c->IsDestroyed() || !c->enabledNotified_ || (staysOnly && !c->receivesStays_)) continue;
        manager.Call(*c, "contact callback", call, argument);
    }
}

void GameObject::SendCollisionEnter2D(const Collision2D& collision) {
    SendContact([](Component& c, const void* a) { c.OnCollisionEnter2D(*static_cast<const Collision2D*>(a)); },
                &collision);
}
void GameObject::SendCollisionStay2D(const Collision2D& collision) {
    SendContact([](Component& c, const void* a) { c.OnCollisionStay2D(*static_cast<const Collision2D*>(a)); },
                &collision, true);
}
void GameObject::SendCollisionExit2D(const Collision2D& collision) {
    SendContact([](Component& c, const void* a) { c.OnCollisionExit2D(*static_cast<const Collision2D*>(a)); },
                &collision);
}
void GameObject::SendTriggerEnter2D(Collider2D& other) {
    Collider2D* target = &other;
    SendContact([](Component& c, const void* a) { c.OnTriggerEnter2D(**static_cast<Collider2D* const*>(a)); }, &target);
}
void GameObject::SendTriggerStay2D(Collider2D& other) {
    Collider2D* target = &other;
    SendContact([](Component& c, const void* a) { c.OnTriggerStay2D(**static_cast<Collider2D* const*>(a)); }, &target,
                true);
}
void GameObject::SendTriggerExit2D(Collider2D& other) {
    Collider2D* target = &other;
    SendContact([](Component& c, const void* a) { c.OnTriggerExit2D(**static_cast<Collider2D* const*>(a)); }, &target);
}

void Destroy(GameObject& object, float delay) {
    object.GetSceneManager().Destroy(object, delay);
}
void Destroy(Component& component, float delay) {
    component.GetSceneManager().Destroy(component, delay);
}
void DestroyImmediate(GameObject& object) {
    object.GetSceneManager().DestroyImmediate(object);
}
void DestroyImmediate(Component& component) {
    component.GetSceneManager().DestroyImmediate(component);
}
void DontDestroyOnLoad(GameObject& object) {
    object.GetSceneManager().DontDestroyOnLoad(object);
}

}  // namespace engine
