#pragma once
// SceneManager: the scene world. Registered scenes and templates, open scenes,
// the persistent scene, object lookup, and the frame calls that drive every
// component (made by the Application's frame hooks, or by tests directly), by
// the execution order of their classes (see Component.hpp).

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/scene/AsyncOperation.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Transform.hpp"

namespace engine {

enum class LoadSceneMode { Single = 0, Additive = 1 };

// Fills a freshly opened scene with its objects.
using SceneBuilder = std::function<void(Scene& scene)>;
// Builds one object tree in scene (under parent when given) and returns its root.
using TemplateBuilder = std::function<GameObject&(Scene& scene, Transform* parent)>;
// Run on every component of a new template tree or scene before any Awake.
using ComponentHook = std::function<void(Component& component)>;

// Owns the scenes and drives the lifecycle of every component in them.
class SceneManager {
public:
    static constexpr std::string_view kPersistentSceneName = "DontDestroyOnLoad";

    SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;
    // Destroys every scene (OnDisable, OnDestroy of everything still open).
    ~SceneManager();

    // ---- scene list --------------------------------------------------------
    // path like "Scenes/Game"; its name is the file name without folder and
    // extension. The build index is the registration order. A second
    // registration of the same path is a programming error (throws).
    void RegisterScene(std::string path, SceneBuilder builder);
    // Whether nameOrPath is a registered path or the name of one.
    bool IsSceneRegistered(std::string_view nameOrPath) const;
    int RegisteredSceneCount() const { return static_cast<int>(registry_.size()); }

    // ---- loading -----------------------------------------------------------
    // Queues a load; it completes at the end of this frame (or later, see
    // AsyncOperation). Single closes every open scene first (the persistent
    // one stays) and makes the new scene active; Additive leaves the active
    // scene as it is. An unknown scene gives an operation that failed.
    AsyncOperation LoadSceneAsync(std::string_view nameOrPath, LoadSceneMode mode = LoadSceneMode::Single);
    // The same by build index (registration order from 0); an index outside
    // the list gives an operation that failed. A single load of index 0 starts
    // the app over from its first scene, keeping only the persistent scene.
    AsyncOperation LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // The registered path at buildIndex, or empty outside the list.
    std::string_view ScenePathByBuildIndex(int buildIndex) const;
    // Queues closing the first open scene of that name or path, or this scene.
    AsyncOperation UnloadSceneAsync(std::string_view nameOrPath);
    AsyncOperation UnloadSceneAsync(Scene& scene);
    // An empty open scene outside the scene list (BuildIndex -1); becomes the
    // active scene when there is none.
    Scene& CreateScene(std::string name);

    // ---- open scenes -------------------------------------------------------
    // Open scenes in the order they were opened; the persistent scene is not among them.
    int SceneCount() const { return static_cast<int>(scenes_.size()); }
    Scene& GetSceneAt(int index) const { return *scenes_[static_cast<size_t>(index)]; }
    Scene* GetSceneByName(std::string_view name) const;
    Scene* GetSceneByPath(std::string_view path) const;
    // The scene new objects, templates and lookups default to; nullptr when none is open.
    Scene* GetActiveScene() const { return active_; }
    // False (and nothing changes) for a scene that is not open.
    bool SetActiveScene(Scene& scene);
    // Holds what survives loads; made on first use.
    Scene& PersistentScene();
    void DontDestroyOnLoad(GameObject& object);

    // ---- templates ---------------------------------------------------------
    // A second registration of a name is a programming error (throws).
    void RegisterTemplate(std::string name, TemplateBuilder builder);
    bool HasTemplate(std::string_view name) const;
    // Builds the tree under parent (in parent's scene), or as a root of the
    // scene being built (inside a scene builder) or else of the active scene; runs the injection hook on each of its
    // components, then wakes the tree. An unknown name is a programming error (throws).
    GameObject& Instantiate(std::string_view name, Transform* parent = nullptr);
    // The same with the root placed in the world before anything wakes.
    GameObject& Instantiate(std::string_view name, Vector3 position, float rotationZ, Transform* parent = nullptr);
    // The same with inject run on the components of this tree in place of the injection hook, for
    // a scope that fills what it makes from a container of its own (not the hook's). Components
    // the tree's builder makes in nested instantiations take that build's hook.
    GameObject& Instantiate(std::string_view name, Transform* parent, ComponentHook inject);
    // The hook for templates and scene loads (the DI container plugs in here).
    void SetInjectionHook(ComponentHook hook) { injectionHook_ = std::move(hook); }

    // ---- lookup ------------------------------------------------------------
    // Open scenes in order, then the persistent scene, each in hierarchy
    // order; without includeInactive only objects active in the hierarchy.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    // The components that are T and enabled on an object active in the
    // hierarchy (OnEnable ran, OnDisable not yet), in the order
    // FindObjectsOfType gives them. Served from a registry that follows every
    // enable and disable, so a call costs a copy of a short list rather than
    // a walk of every object: for what the engine looks up each frame
    // (canvases, layout controllers). The first call for a type makes its
    // registry (one pass over the components); every enable anywhere is then
    // checked against each registry, so keep to a few types.
    template <class T>
    std::vector<T*> FindEnabledObjectsOfType() const;

    // ---- frame calls, in frame order ---------------------------------------
    void FixedUpdate();
    // scaledDeltaTime advances the clock that delayed destroys count.
    void Update(float scaledDeltaTime);
    void LateUpdate();
    // Deferred destroys that are due, then queued scene loads and unloads.
    void EndOfFrame();
    void ApplicationPause(bool paused);

    // Scaled seconds summed over Update calls.
    double Time() const { return time_; }

    // Lifecycle calls on run-time objects (the free functions lead here).
    void Destroy(GameObject& object, float delay = 0.0f);
    void Destroy(Component& component, float delay = 0.0f);
    void DestroyImmediate(GameObject& object);
    void DestroyImmediate(Component& component);

private:
    friend class GameObject;
    friend class Transform;
    friend class Scene;
    friend class Component;

    // The enabled components of one looked-up type, each beside its pointer as that type.
    struct Registry {
        std::type_index type;
        void* (*cast)(Component&);  // the component as the type (a T*), or null
        std::vector<std::pair<Component*, void*>> members;
        bool ordered = false;
        std::uint64_t orderedAt = 0;  // orderVersion_ when last put in hierarchy order
    };

    struct SceneEntry {
        std::string path;
        std::string name;
        SceneBuilder builder;
    };
    struct CallbackList {
        std::vector<std::uint32_t> slots;
        std::uint64_t builtAt = UINT64_MAX;
    };
    struct PendingDestroy {
        Ref<Object> target;
        double due;
    };
    enum class OpKind { Load, Unload };
    struct PendingOp {
        OpKind kind;
        AsyncOperation op;
        size_t entry = 0;  // loads: index in registry_
        LoadSceneMode mode = LoadSceneMode::Single;
        std::uint64_t sceneId = 0;  // unloads; the scene may be gone by then
        std::uint64_t queuedAtPass = 0;
    };

    // Component registry and lifecycle.
    static constexpr int kPendingSlot = -2;
    AsyncOperation QueueLoad(size_t entry, LoadSceneMode mode);
    void Register(Component& component);
    void InsertLive(Component& component);
    void Unregister(Component& component);
    void CloseHoles();
    // Sets whether OnEnable is due to have run, keeping the registries and subtree versions in step.
    void SetNotified(Component& component, bool notified);
    Registry& RegistryOf(std::type_index type, void* (*cast)(Component&)) const;
    const std::vector<std::pair<Component*, void*>>& OrderedMembers(Registry& registry) const;
    std::vector<std::uint32_t> HierarchyKey(const Component& component) const;
    // Siblings were re-ordered or an object moved: registries sort again when next asked.
    void NoteOrderChanged() { ++orderVersion_; }
    // Newer than every stamp before it (see Transform::Version).
    std::uint64_t NextTransformStamp() { return ++transformStamp_; }
    void Refresh(Component& component);
    void RefreshTree(GameObject& root);
    void CollectTree(GameObject& root, std::vector<GameObject*>& out) const;
    void OnHierarchyChanged(GameObject& root);
    void RunPendingStarts();
    template <class F>
    // Over the live, enabled components (started ones only, when asked) whose class overrides callback (one of
    // Component's k...Callback bits; 0 for all).
    void ForEachLive(bool startedOnly, F&& call, std::uint8_t callback = 0);
    // The slots of the live components that override callback, when a list of them is to be had; else null.
    const CallbackList* OverridingSlots(std::uint8_t callback);
    template <class F>
    void Invoke(Component& component, const char* what, F&& call);
    void Call(Component& component, const char* what, void (*call)(Component&, const void*), const void* argument);
    void Compact();

    void DestroyTree(GameObject& root);
    void DestroyComponentNow(Component& component);
    void Bury(std::unique_ptr<GameObject> object);
    void FreeGraveyard();

    // Objects and components made between BeginBuild and the outermost
    // EndBuild are injected and woken together at that EndBuild.
    void BeginBuild() { ++building_; }
    void EndBuild();
    Scene* DefaultScene() const;
    GameObject& InstantiateImpl(std::string_view name, Transform* parent, const Vector3* position, float rotationZ);
    // A component made while building: woken (and injected) at the outermost EndBuild.
    void NoteBuilt(Component& component);
    void MoveTree(GameObject& root, Scene& to);

    const SceneEntry* FindEntry(std::string_view nameOrPath) const;
    std::unique_ptr<Scene> MakeScene(std::string name, std::string path, int buildIndex);
    Scene* FindOpenScene(std::string_view nameOrPath) const;
    Scene* FindSceneById(std::uint64_t id) const;
    bool RunOp(PendingOp& op);  // false: must wait
    void CloseScene(Scene& scene);

    void FindAll(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const;

    std::vector<SceneEntry> registry_;
    std::map<std::string, TemplateBuilder, std::less<>> templates_;
    ComponentHook injectionHook_;

    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> persistent_;
    Scene* active_ = nullptr;

    // By execution order, then creation order; nullptr for removed entries, which keep their order in
    // liveOrders_ (the order of each entry, side by side). Holes are closed at the end of a pass, so
    // destroying many components, alone or between new ones, costs one compaction, not one each;
    // components made during a pass wait in pendingLive_, so a pass never sees its list shift under it.
    std::vector<Component*> live_;
    std::vector<int> liveOrders_;
    std::vector<Component*> pendingLive_;
    size_t holes_ = 0;
    // Grows whenever an entry of live_ moves or joins (a hole left by a destroy moves nothing until it closes),
    // so the lists below know when their slots no longer say where their components are.
    std::uint64_t liveVersion_ = 0;
    // For FixedUpdate, Update and LateUpdate (in that order), the slots in live_ of the components whose class
    // overrides it, in live order: a frame pass walks these, not every live component, most of which override none.
    std::array<CallbackList, 3> callbackLists_;
    int iterating_ = 0;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<PendingDestroy> pendingDestroy_;
    std::deque<PendingOp> ops_;
    std::vector<std::unique_ptr<GameObject>> deadObjects_;
    std::vector<std::unique_ptr<Component>> deadComponents_;
    std::vector<std::unique_ptr<Scene>> deadScenes_;
    int building_ = 0;
    Scene* buildingScene_ = nullptr;
    std::vector<Ref<Component>> built_;
    // The hook of the Instantiate being built, when it brought one, and the components made under it.
    std::shared_ptr<const ComponentHook> buildHook_;
    std::unordered_map<const Component*, std::shared_ptr<const ComponentHook>> builtHooks_;
    std::uint64_t nextSceneId_ = 1;
    int callbackDepth_ = 0;
    double time_ = 0;
    std::uint64_t endOfFramePass_ = 0;
    mutable std::vector<std::unique_ptr<Registry>> registries_;
    std::uint64_t orderVersion_ = 0;
    std::uint64_t transformStamp_ = 1;  // a transform starts at 1, older than any edit
};

// ---- template definitions -------------------------------------------------

template <class T>
T* SceneManager::FindObjectOfType(bool includeInactive) const {
    T* found = nullptr;
    FindAll(includeInactive, [&found](const GameObject& o) {
        found = o.GetComponent<T>();
        return found == nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> SceneManager::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> result;
    FindAll(includeInactive, [&result](const GameObject& o) {
        for (int i = 0; i < o.ComponentCount(); ++i) {
            if (auto* t = ComponentAs<T>(&o.GetComponentAt(i))) result.push_back(t);
        }
        return true;
    });
    return result;
}

template <class T>
std::vector<T*> SceneManager::FindEnabledObjectsOfType() const {
    Registry& registry = RegistryOf(typeid(T), [](Component& c) -> void* { return ComponentAs<T>(&c); });
    const auto& members = OrderedMembers(registry);
    std::vector<T*> result;
    result.reserve(members.size());
    for (const auto& member : members) result.push_back(static_cast<T*>(member.second));
    return result;
}

}  // namespace engine
