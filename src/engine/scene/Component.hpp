#pragma once
// Component: behaviour attached to a GameObject, driven by the scene world
// through the callbacks below.
//
// Callback order for one component:
//   Awake       once, when its object is first active in the hierarchy (even
//               if the component is disabled); right away for an object made
//               at run time, after the whole tree and its injection for a
//               template or a scene.
//   OnEnable    each time it becomes enabled on an active object.
//   Start       once, before the first FixedUpdate or Update after its first
//               OnEnable; a component enabled during Update starts next frame.
//   FixedUpdate, Update, LateUpdate   each frame while enabled and started.
//   OnDisable   when disabled, deactivated or before it is destroyed.
//   OnDestroy   once, when destroyed, if it was ever awake.
//
// Execution order: a class that declares
//   static constexpr int kExecutionOrder = n;
// (derived classes inherit it; 0 when no class declares one) runs by it:
//   - FixedUpdate, Update, LateUpdate and OnApplicationPause pass over every
//     component by ascending order, equal orders in the order they were added;
//   - Awake and OnEnable of what wakes together (a template, a scene, a tree
//     activated at once) and the Starts due in one frame go by the same order,
//     then by hierarchy (or adding) order;
//   - OnDisable and OnDestroy keep hierarchy order.
// So a class at the lowest int (an injector) wakes and starts before the rest
// of its scene, one at the highest (a handler) after them.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Object.hpp"
#include "engine/task/CancellationToken.hpp"

namespace engine {

class GameObject;
class Transform;
class Scene;
class SceneManager;
// Defined by the physics module.
class Collision2D;
class Collider2D;

// The execution order of a component class: T::kExecutionOrder, else 0.
template <class T>
constexpr int ExecutionOrderOf() {
    if constexpr (requires { static_cast<int>(T::kExecutionOrder); }) {
        return static_cast<int>(T::kExecutionOrder);
    } else {
        return 0;
    }
}

// Base of every component; override the callbacks you need.
class Component : public Object {
public:
    ~Component() override;

    GameObject& GetGameObject() const { return *gameObject_; }
    Transform& GetTransform() const;
    Scene& GetScene() const;
    SceneManager& GetSceneManager() const;
    const std::string& Name() const;  // the object's name
    bool CompareTag(std::string_view tag) const;

    // kExecutionOrder of its class (see above).
    int ExecutionOrder() const { return executionOrder_; }

    // Whether this component asks for contact stays (see SetReceivesContactStays).
    bool ReceivesContactStays() const { return receivesStays_; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled on an object active in the hierarchy (OnEnable ran, OnDisable not yet).
    bool IsActiveAndEnabled() const { return enabledNotified_; }

    // Cancelled when this component is destroyed (after OnDestroy); routines
    // the component starts await with it so they end with it.
    CancellationToken DestroyToken();

    // Shorthands for the same calls on the component's object.
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }

    // Stays (OnCollisionStay2D, OnTriggerStay2D) come for every resting pair on every physics step, so they reach
    // only the components that ask for them, and only while they do; the physics leaves out the stays of a pair
    // whose objects have no such component enabled. Enters and exits reach every enabled component. Off by default.
    void SetReceivesContactStays(bool receive);

    // Contacts, delivered after the physics step (never inside it).
    virtual void OnCollisionEnter2D(const Collision2D& collision) { (void)collision; }
    virtual void OnCollisionStay2D(const Collision2D& collision) { (void)collision; }
    virtual void OnCollisionExit2D(const Collision2D& collision) { (void)collision; }
    virtual void OnTriggerEnter2D(Collider2D& other) { (void)other; }
    virtual void OnTriggerStay2D(Collider2D& other) { (void)other; }
    virtual void OnTriggerExit2D(Collider2D& other) { (void)other; }

private:
    // For the engine's own kinds (renderers) that keep a list of their enabled members: told each time the
    // component becomes active and enabled (OnEnable is due) or stops being so, before OnEnable / after OnDisable
    // alike, and whatever a subclass does with those.
    virtual void ActiveAndEnabledChanged(bool activeAndEnabled) { (void)activeAndEnabled; }

    friend class GameObject;
    friend class Scene;
    friend class SceneManager;

    // The per-frame callbacks its class overrides (kFixedUpdateCallback...), found when it is added: the frame
    // passes over every live component three times, and most override none of the three.
    static constexpr std::uint8_t kFixedUpdateCallback = 1, kUpdateCallback = 2, kLateUpdateCallback = 4;
    std::uint8_t frameCallbacks_ = kFixedUpdateCallback | kUpdateCallback | kLateUpdateCallback;
    GameObject* gameObject_ = nullptr;
    int slot_ = -1;  // index in the world's update list, -1 for none (transforms), kPendingSlot while queued
    int executionOrder_ = 0;
    bool enabled_ = true;
    bool receivesStays_ = false;
    bool awoken_ = false;
    bool enabledNotified_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool destroying_ = false;
    std::optional<CancellationTokenSource> destroySource_;  // made on first DestroyToken()
};

}  // namespace engine

// The template members above are defined after GameObject.
#include "engine/scene/GameObject.hpp"
