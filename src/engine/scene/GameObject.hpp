#pragma once
// GameObject: a named node of a scene with a Transform and components.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Object.hpp"

namespace engine {

class Transform;
class Scene;
class SceneManager;
class Collision2D;
class Collider2D;

// Scene node: name, tag, layer, active flag, a Transform and components.
class GameObject final : public Object {
public:
    static constexpr std::string_view kUntagged = "Untagged";
    static constexpr int kLayerCount = 32;

    ~GameObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    // 0..31; another value is logged and ignored.
    void SetLayer(int layer);

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    // Deactivating disables every component here and below (OnDisable);
    // activating wakes and enables them (Awake, OnEnable) by execution order,
    // then hierarchy order (see Component.hpp).
    void SetActive(bool active);

    Transform& GetTransform() const { return *transform_; }
    Scene& GetScene() const { return *scene_; }
    SceneManager& GetSceneManager() const;

    // Makes a T from args and attaches it; it wakes at once when the object is
    // active (and not inside a template or scene build).
    template <class T, class... Args>
    T& AddComponent(Args&&... args);

    // Lookups by type, usually an interface. Order: components in the order
    // they were added; objects in hierarchy order (this one, then its
    // children depth first). Without includeInactive, objects that are not
    // active in the hierarchy are skipped; disabled components are found.
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object first, then each parent up to the root.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    int ComponentCount() const { return static_cast<int>(components_.size()); }
    Component& GetComponentAt(int index) const { return *components_[static_cast<size_t>(index)]; }

    // Whether an enabled component here asks for contact stays
    // (Component::SetReceivesContactStays): the physics sends stays only then.
    bool ReceivesContactStays() const { return stayReceivers_ > 0; }

    // Contact dispatch for the physics module: calls the callback on every
    // active and enabled component (stays: that asks for them), in component
    // order. Safe if a callback destroys the object or its components.
    void SendCollisionEnter2D(const Collision2D& collision);
    void SendCollisionStay2D(const Collision2D& collision);
    void SendCollisionExit2D(const Collision2D& collision);
    void SendTriggerEnter2D(Collider2D& other);
    void SendTriggerStay2D(Collider2D& other);
    void SendTriggerExit2D(Collider2D& other);

private:
    friend class Component;
    friend class Scene;
    friend class SceneManager;
    friend class Transform;

    GameObject(Scene& scene, std::string name);

    void AttachComponent(std::unique_ptr<Component> component);
    // Which of FixedUpdate, Update and LateUpdate T overrides. Named through T from here (a friend of
    // Component), the base's protected callback is reachable and its type is Component's own; an override (or
    // one of a base between) has another type, or is out of reach, so it counts as overriding.
    template <class T>
    static constexpr std::uint8_t FrameCallbacksOf() {
        constexpr bool fixedUpdate = !requires {
            requires std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>;
        };
        constexpr bool update = !requires {
            requires std::is_same_v<decltype(&T::Update), void (Component::*)()>;
        };
        constexpr bool lateUpdate = !requires {
            requires std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
        };
        return static_cast<std::uint8_t>((fixedUpdate ? Component::kFixedUpdateCallback : 0) |
                                         (update ? Component::kUpdateCallback : 0) |
                                         (lateUpdate ? Component::kLateUpdateCallback : 0));
    }
    // Visits this object and its descendants (or ancestors) in hierarchy order
    // until visit returns false (then VisitDown returns false).
    bool VisitDown(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const;
    void VisitUp(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const;
    // One contact callback to every enabled component (staysOnly: that receives stays);
    // call(component, argument) makes it.
    void SendContact(void (*call)(Component&, const void*), const void* argument, bool staysOnly = false);

    std::string name_;
    std::string tag_{kUntagged};
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
    int stayReceivers_ = 0;  // enabled components that receive contact stays
    Scene* scene_;
    Transform* transform_ = nullptr;  // owned by components_[0]
    std::vector<std::unique_ptr<Component>> components_;
    size_t sceneSlot_ = 0;  // index in the scene's object list
};

// Destroys the object (and its children) or the component at the end of the
// frame, or once delay seconds of scaled time have passed.
void Destroy(GameObject& object, float delay = 0.0f);
void Destroy(Component& component, float delay = 0.0f);
// Destroys at once (OnDisable, OnDestroy, Refs null); the memory is kept until
// the end of the frame, so a caller inside a callback of the victim is safe.
void DestroyImmediate(GameObject& object);
void DestroyImmediate(Component& component);
// Moves the object's root (with everything under it) to the persistent scene.
void DontDestroyOnLoad(GameObject& object);

// ---- template definitions -------------------------------------------------

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    static_assert(!std::is_base_of_v<Transform, T>, "an object has exactly one transform, made with it");
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& component = *owned;
    static_cast<Component&>(component).executionOrder_ = ExecutionOrderOf<T>();
    static_cast<Component&>(component).frameCallbacks_ = FrameCallbacksOf<T>();
    AttachComponent(std::move(owned));
    return component;
}

// The component as a T, or null. A final class has no subclasses, so a component is one exactly when its type is
// that class: one comparison, where a dynamic_cast walks every class the component is made of. Lookups run every
// frame over the components of an object and its parents, and every enable is checked against the registries.
template <class T>
T* ComponentAs(Component* component) {
    if constexpr (std::is_final_v<T> && std::is_base_of_v<Component, T>) {
        return typeid(*component) == typeid(T) ? static_cast<T*>(component) : nullptr;
    } else {
        return dynamic_cast<T*>(component);
    }
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_) {
        if (auto* t = ComponentAs<T>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> result;
    for (const auto& c : components_) {
        if (auto* t = ComponentAs<T>(c.get())) result.push_back(t);
    }
    return result;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    VisitDown(includeInactive, [&found](const GameObject& o) {
        found = o.GetComponent<T>();
        return found == nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> result;
    VisitDown(includeInactive, [&result](const GameObject& o) {
        for (const auto& c : o.components_) {
            if (auto* t = ComponentAs<T>(c.get())) result.push_back(t);
        }
        return true;
    });
    return result;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    T* found = nullptr;
    VisitUp(includeInactive, [&found](const GameObject& o) {
        found = o.GetComponent<T>();
        return found == nullptr;
    });
    return found;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}

}  // namespace engine

#include "engine/scene/Transform.hpp"
