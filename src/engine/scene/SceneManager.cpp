/*
 * Runs the life of scenes, objects and components: builds them, wakes them, calls them each frame
 * and takes them down. Loads, unloads and delayed destroys are queued for EndOfFrame, and a build
 * holds back Awake and OnEnable until the outermost EndBuild has run the injection hooks. A
 * component enters the live list through Register, is switched on and off by Refresh and
 * SetNotified, and leaves through Unregister. What is destroyed waits in a graveyard until
 * EndOfFrame or the destructor frees it, so pointers further up the call stack stay valid
 * meanwhile.
 */
#include "engine/scene/SceneManager.hpp"

// Index: scene list - loading - open scenes - templates - lookup - frame calls
//        - destroy - lifecycle internals.

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/Log.hpp"

namespace engine {

namespace {

// A delay due within this much of the clock counts as due: delays and frame
// steps arrive as floats, whose sums drift from the float delay by far less.
constexpr double kTimeEpsilon = 1e-6;
// Callbacks of a closing scene may keep making objects in it; past this many
// sweeps the rest is dropped without callbacks rather than looping forever.
constexpr int kMaxCloseSweeps = 16;

// Only the last dot of the file part counts: "Scenes/v1.2/Game.scene" gives "Game". A leading dot
// belongs to the name, so ".scene" stays whole.
std::string SceneNameOf(std::string_view path) {
    size_t slash = path.find_last_of("/\\");
    std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
    size_t dot = file.find_last_of('.');
    if (dot != std::string_view::npos && dot > 0) file = file.substr(0, dot);
    return std::string(file);
}

std::string Describe(const Component& c) {
    return c.ClassName() + " on '" + c.GetGameObject().Name() + "'";
}

// A reference whose component is gone counts as order 0; the loops over a batch skip it anyway.
int OrderOf(const Ref<Component>& ref) {
    const Component* c = ref.Get();
    return c ? c->ExecutionOrder() : 0;
}

// What wakes or starts together goes by execution order; equal orders keep the batch's order.
void SortByExecutionOrder(std::vector<Ref<Component>>& batch) {
    auto before = [](const Ref<Component>& a, const Ref<Component>& b) { return OrderOf(a) < OrderOf(b); };
    // Almost every batch is all order 0: checking is cheaper than sorting.
    if (std::is_sorted(batch.begin(), batch.end(), before)) return;
    std::stable_sort(batch.begin(), batch.end(), before);
}

}  // namespace

SceneManager::SceneManager() = default;

// Scenes close from the last opened to the first and the persistent one after them, so callbacks
// of ordinary scenes can still reach persistent objects. CloseScene leaves the persistent scene to
// its owner, hence the hand-over to the graveyard here.
SceneManager::~SceneManager() {
    ops_.clear();
    while (!scenes_.empty()) CloseScene(*scenes_.back());
    if (persistent_) {
        CloseScene(*persistent_);
        deadScenes_.push_back(std::move(persistent_));
    }
    FreeGraveyard();
}

// ---- scene list -------------------------------------------------------------

void SceneManager::RegisterScene(std::string path, SceneBuilder builder) {
    for (const auto& e : registry_) {
        if (e.path == path) throw std::logic_error("SceneManager::RegisterScene: '" + path + "' is registered twice");
    }
    std::string name = SceneNameOf(path);
    registry_.push_back({std::move(path), std::move(name), std::move(builder)});
}

// A path match anywhere in the list beats a name match. Names may repeat: with "A/Game.scene" and
// "B/Game.scene" registered, "Game" finds whichever came first.
const SceneManager::SceneEntry* SceneManager::FindEntry(std::string_view nameOrPath) const {
    for (const auto& e : registry_) {
        if (e.path == nameOrPath) return &e;
    }
    for (const auto& e : registry_) {
        if (e.name == nameOrPath) return &e;
    }
    return nullptr;
}

bool SceneManager::IsSceneRegistered(std::string_view nameOrPath) const {
    return FindEntry(nameOrPath) != nullptr;
}

std::unique_ptr<Scene> SceneManager::MakeScene(std::string name, std::string path, int buildIndex) {
    std::unique_ptr<Scene> scene(new Scene(*this, std::move(name), std::move(path), buildIndex));
    // Ids count up and are not reused, so a queued unload cannot hit a later scene that happens to
    // get the same address.
    scene->id_ = nextSceneId_++;
    return scene;
}

// ---- loading ----------------------------------------------------------------

AsyncOperation SceneManager::LoadSceneAsync(std::string_view nameOrPath, LoadSceneMode mode) {
    const SceneEntry* entry = FindEntry(nameOrPath);
    if (!entry) {
        Log::Error("SceneManager: '" + std::string(nameOrPath) + "' is not a registered scene");
        AsyncOperation op;
        // True is the failed flag, as in RunOp: the caller gets an operation that has already
        // ended in failure, not an exception.
        op.Complete(true);
        return op;
    }
    // The index is queued rather than the pointer, since registering more scenes may move the
    // entries before the load runs.
    return QueueLoad(static_cast<size_t>(entry - registry_.data()), mode);
}

AsyncOperation SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    if (buildIndex < 0 || buildIndex >= RegisteredSceneCount()) {
        Log::Error("SceneManager: no scene has build index " + std::to_string(buildIndex) + " (" +
                   std::to_string(RegisteredSceneCount()) + " registered)");
        AsyncOperation op;
        op.Complete(true);
        return op;
    }
    return QueueLoad(static_cast<size_t>(buildIndex), mode);
}

std::string_view SceneManager::ScenePathByBuildIndex(int buildIndex) const {
    if (buildIndex < 0 || buildIndex >= RegisteredSceneCount()) return {};
    return registry_[static_cast<size_t>(buildIndex)].path;
}

AsyncOperation SceneManager::QueueLoad(size_t entry, LoadSceneMode mode) {
    AsyncOperation op;
    PendingOp pending{OpKind::Load, op};
    pending.entry = entry;
    pending.mode = mode;
    // RunOp waits for a pass number above this one. Queued in the frame after pass 7, the load may
    // run in pass 8; queued from a callback inside pass 8, it waits for pass 9.
    pending.queuedAtPass = endOfFramePass_;
    ops_.push_back(std::move(pending));
    return op;
}

AsyncOperation SceneManager::UnloadSceneAsync(std::string_view nameOrPath) {
    if (Scene* scene = FindOpenScene(nameOrPath)) return UnloadSceneAsync(*scene);
    Log::Error("SceneManager: cannot unload '" + std::string(nameOrPath) + "', no such scene is open");
    AsyncOperation op;
    op.Complete(true);
    return op;
}

AsyncOperation SceneManager::UnloadSceneAsync(Scene& scene) {
    AsyncOperation op;
    if (!FindSceneById(scene.id_) || &scene == persistent_.get()) {
        Log::Error("SceneManager: cannot unload '" + scene.Name() + "', it is not an open scene");
        op.Complete(true);
        return op;
    }
    PendingOp pending{OpKind::Unload, op};
    // Kept by id because an earlier operation may close the scene first; RunOp then finds nothing
    // to close and completes the unload as a success.
    pending.sceneId = scene.id_;
    pending.queuedAtPass = endOfFramePass_;
    ops_.push_back(std::move(pending));
    return op;
}

// Returns true when the operation is finished and may leave the queue. False keeps it at the
// front, and everything behind it waits too, so a load held back by its caller also delays later
// loads and unloads.
bool SceneManager::RunOp(PendingOp& pending) {
    // An operation queued during this end of frame waits for the next, so its
    // caller always gets a chance to hold back activation.
    if (pending.queuedAtPass >= endOfFramePass_) return false;
    if (pending.kind == OpKind::Unload) {
        if (Scene* scene = FindSceneById(pending.sceneId)) CloseScene(*scene);
        pending.op.Complete(false);
        return true;
    }
    if (!pending.op.AllowSceneActivation()) {
        pending.op.SetProgress(AsyncOperation::kReadyProgress);
        return false;
    }
    const SceneEntry& entry = registry_[pending.entry];
    if (pending.mode == LoadSceneMode::Single) {
        while (!scenes_.empty()) CloseScene(*scenes_.back());
    }
    // The scene is listed as open before its builder runs, so lookups made while building already
    // find it.
    scenes_.push_back(MakeScene(entry.name, entry.path, static_cast<int>(pending.entry)));
    Scene& scene = *scenes_.back();
    if (pending.mode == LoadSceneMode::Single || !active_) active_ = &scene;

    bool failed = false;
    // While this is set, templates instantiated without a parent go into the scene being built,
    // even if another scene is active (see DefaultScene).
    Scene* outerScene = std::exchange(buildingScene_, &scene);
    BeginBuild();
    try {
        entry.builder(scene);
    } catch (const std::exception& e) {
        Log::Error("SceneManager: building scene '" + entry.name + "' failed: " + e.what());
        failed = true;
    }
    buildingScene_ = outerScene;
    try {
        // Runs after a failed builder as well, to bring the build count back down. The injection
        // hooks are called in here and may throw, which is why it has its own try.
        EndBuild();
    } catch (const std::exception& e) {
        Log::Error("SceneManager: preparing scene '" + entry.name + "' failed: " + e.what());
        failed = true;
    }
    // A half-built scene is not left open. When a Single load fails, the scenes it closed earlier
    // do not come back.
    if (failed && FindSceneById(scene.id_)) CloseScene(scene);
    pending.op.Complete(failed);
    return true;
}

// Destroys the roots with their callbacks and reads the root list again until it is empty, because
// OnDisable and OnDestroy may add new roots. Sweeps 0 to 15 run callbacks; sweep 16 only marks
// what is left, and the code after the loop drops it.
void SceneManager::CloseScene(Scene& scene) {
    for (int sweep = 0; !scene.roots_.empty(); ++sweep) {
        // Held as Refs because the callbacks of one root may destroy another before its turn.
        std::vector<Ref<GameObject>> roots;
        for (Transform* t : scene.roots_) roots.emplace_back(&t->GetGameObject());
        for (auto& root : roots) {
            if (GameObject* o = root.Get()) {
                if (sweep < kMaxCloseSweeps) {
                    DestroyTree(*o);
                } else {
                    Log::Error("SceneManager: objects keep appearing while closing '" + scene.Name() + "'");
                    o->destroying_ = true;  // dropped below without callbacks
                }
            }
        }
        if (sweep >= kMaxCloseSweeps) break;
    }
    scene.loaded_ = false;
    // Whatever is still owned (only after the sweep limit) goes without callbacks.
    for (auto& o : scene.objects_) {
        for (auto& c : o->components_) {
            // The type registries and the live list hold plain pointers, so the component must
            // leave both before its owner moves to the graveyard.
            SetNotified(*c, false);
            Unregister(*c);
            c->MarkDestroyed();
        }
        o->MarkDestroyed();
        deadObjects_.push_back(std::move(o));
    }
    scene.objects_.clear();
    scene.roots_.clear();

    if (&scene == persistent_.get()) return;  // the caller owns it
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.get() == &scene; });
    if (it == scenes_.end()) return;
    deadScenes_.push_back(std::move(*it));
    scenes_.erase(it);
    // The scene that has been open longest takes over as the active one, or none if this was the
    // last.
    if (active_ == &scene) active_ = scenes_.empty() ? nullptr : scenes_.front().get();
}

Scene& SceneManager::CreateScene(std::string name) {
    scenes_.push_back(MakeScene(name, "", -1));
    Scene& scene = *scenes_.back();
    if (!active_) active_ = &scene;
    return scene;
}

// ---- open scenes ------------------------------------------------------------

Scene* SceneManager::GetSceneByName(std::string_view name) const {
    for (const auto& s : scenes_) {
        if (s->Name() == name) return s.get();
    }
    return nullptr;
}

Scene* SceneManager::GetSceneByPath(std::string_view path) const {
    for (const auto& s : scenes_) {
        if (!s->Path().empty() && s->Path() == path) return s.get();
    }
    return nullptr;
}

// Same precedence as FindEntry: a path match in any open scene comes before a name match.
Scene* SceneManager::FindOpenScene(std::string_view nameOrPath) const {
    if (Scene* s = GetSceneByPath(nameOrPath)) return s;
    return GetSceneByName(nameOrPath);
}

// Searches the open list only, so the persistent scene is not found; that is how SetActiveScene
// comes to refuse it.
Scene* SceneManager::FindSceneById(std::uint64_t id) const {
    for (const auto& s : scenes_) {
        if (s->id_ == id) return s.get();
    }
    return nullptr;
}

bool SceneManager::SetActiveScene(Scene& scene) {
    if (!FindSceneById(scene.id_)) return false;
    active_ = &scene;
    return true;
}

// Made on first use and kept outside scenes_, so a Single load, which closes everything in
// scenes_, leaves it alone.
Scene& SceneManager::PersistentScene() {
    if (!persistent_) persistent_ = MakeScene(std::string(kPersistentSceneName), "", -1);
    return *persistent_;
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
    if (object.destroying_) return;
    Transform& root = object.GetTransform().Root();
    if (&root != &object.GetTransform()) {
        Log::Warning("DontDestroyOnLoad: '" + object.Name() + "' is not a root; its root '" +
                     root.GetGameObject().Name() + "' is kept instead");
    }
    Scene& target = PersistentScene();
    GameObject& rootObject = root.GetGameObject();
    Scene& from = rootObject.GetScene();
    // The tree is already there; going on would only take the root out and put it back at the end
    // of the sibling order.
    if (&from == &target) return;
    from.roots_.erase(std::find(from.roots_.begin(), from.roots_.end(), &root));
    MoveTree(rootObject, target);
    target.roots_.push_back(&root);
    // HierarchyKey includes the rank of the scene, so member lists sorted before the move are out
    // of date.
    NoteOrderChanged();
}

// Moves ownership of a whole subtree and leaves parent links and root lists as they are; the
// caller updates roots_ on both sides. The source scene is read up front because Adopt changes it
// on each object.
void SceneManager::MoveTree(GameObject& root, Scene& to) {
    Scene& from = root.GetScene();
    if (&from == &to) return;
    std::vector<GameObject*> objects;
    CollectTree(root, objects);
    for (GameObject* o : objects) to.Adopt(from.Release(*o));
}

// ---- templates --------------------------------------------------------------

void SceneManager::RegisterTemplate(std::string name, TemplateBuilder builder) {
    if (templates_.contains(name)) throw std::logic_error("SceneManager::RegisterTemplate: '" + name + "' twice");
    templates_.emplace(std::move(name), std::move(builder));
}

bool SceneManager::HasTemplate(std::string_view name) const {
    return templates_.find(name) != templates_.end();
}

GameObject& SceneManager::Instantiate(std::string_view name, Transform* parent) {
    return InstantiateImpl(name, parent, nullptr, 0);
}

GameObject& SceneManager::Instantiate(std::string_view name, Vector3 position, float rotationZ, Transform* parent) {
    return InstantiateImpl(name, parent, &position, rotationZ);
}

// Components built here get inject instead of the general injection hook; an empty inject means
// they get none. The hook is shared because in a nested build it runs only when the outermost
// build ends, after this call has returned. When this call is the outermost build, objects
// instantiated from the Awake calls it triggers inherit the hook too, unless they bring their own.
GameObject& SceneManager::Instantiate(std::string_view name, Transform* parent, ComponentHook inject) {
    auto outer = std::exchange(buildHook_, std::make_shared<const ComponentHook>(std::move(inject)));
    try {
        GameObject& root = InstantiateImpl(name, parent, nullptr, 0);
        buildHook_ = std::move(outer);
        return root;
    } catch (...) {
        buildHook_ = std::move(outer);
        throw;
    }
}

Scene* SceneManager::DefaultScene() const {
    return buildingScene_ ? buildingScene_ : active_;
}

GameObject& SceneManager::InstantiateImpl(std::string_view name, Transform* parent, const Vector3* position,
                                          float rotationZ) {
    auto it = templates_.find(name);
    if (it == templates_.end())
        throw std::invalid_argument("SceneManager::Instantiate: no template '" + std::string(name) + "'");
    Scene* scene = parent ? &parent->GetGameObject().GetScene() : DefaultScene();
    if (!scene) throw std::logic_error("SceneManager::Instantiate: no scene is open");
    BeginBuild();
    GameObject* root = nullptr;
    try {
        root = &it->second(*scene, parent);
        Transform& t = root->GetTransform();
        // Covers a template builder that did not put its root under the parent it was given.
        if (t.Parent() != parent) t.SetParent(parent, false);
        // Placed before EndBuild, so Awake and OnEnable already see the final position and
        // rotation.
        if (position) {
            t.SetPosition(*position);
            t.SetRotationZ(rotationZ);
        }
    } catch (...) {
        // A failed build must still be ended, or building_ would stay above 0 and Refresh would
        // ignore every component from then on.
        EndBuild();
        throw;
    }
    EndBuild();
    return *root;
}

// Works in two passes: first the injection hooks of the whole batch, then Refresh, so no Awake of
// the batch runs before all its components have been injected. Both lists are taken away first
// because an Awake may start a new build that fills them again. Transforms are in the batch for
// their hook only; Refresh passes over them.
void SceneManager::EndBuild() {
    if (--building_ > 0) return;  // a nested build: the outermost one finishes everything
    std::vector<Ref<Component>> built = std::exchange(built_, {});
    auto hooks = std::exchange(builtHooks_, {});
    SortByExecutionOrder(built);
    for (auto& ref : built) {
        Component* c = ref.Get();
        if (!c) continue;
        auto own = hooks.find(c);
        const ComponentHook& hook = own != hooks.end() ? *own->second : injectionHook_;
        if (hook) hook(*c);
    }
    for (auto& ref : built) {
        if (Component* c = ref.Get()) Refresh(*c);
    }
}

// ---- lookup -----------------------------------------------------------------

void SceneManager::FindAll(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const {
    // A stop in one scene ends the whole search. Open scenes are walked in list order and the
    // persistent scene last, the same order HierarchyKey gives.
    auto visitScene = [&](const Scene& scene) {
        for (Transform* root : scene.roots_) {
            if (!root->GetGameObject().VisitDown(includeInactive, visit)) return false;
        }
        return true;
    };
    for (const auto& scene : scenes_) {
        if (!visitScene(*scene)) return;
    }
    if (persistent_) visitScene(*persistent_);
}

// ---- frame calls ------------------------------------------------------------

template <class F>
void SceneManager::Invoke(Component& component, const char* what, F&& call) {
    // No exception crosses the frame loop: a failing callback is logged and
    // the others still run.
    ++callbackDepth_;
    try {
        call();
    } catch (const std::exception& e) {
        // A component that destroyed itself in the callback can still be described, since the
        // graveyard keeps it in memory.
        Log::Error(std::string(what) + " of " + Describe(component) + " threw: " + e.what());
    } catch (...) {
        Log::Error(std::string(what) + " of " + Describe(component) + " threw");
    }
    --callbackDepth_;
}

// The body of Invoke is defined in this source file, so code elsewhere comes in through this plain
// function pointer form; argument is passed on untouched.
void SceneManager::Call(Component& component, const char* what, void (*call)(Component&, const void*),
                        const void* argument) {
    Invoke(component, what, [&] { call(component, argument); });
}

template <class F>
void SceneManager::ForEachLive(bool startedOnly, F&& call, std::uint8_t callback) {
    // Index loops over a list that holds still: components made during the pass wait in pendingLive_ until it ends
    // (they have not started), destroyed ones leave a hole, and holes close only once no pass runs.
    auto visit = [&](Component* c) {
        // Checked at the moment of the visit, so a component disabled earlier in the same pass is
        // no longer called. A callback of 0 skips the mask test.
        if (c && c->enabledNotified_ && (c->started_ || !startedOnly) && (!callback || (c->frameCallbacks_ & callback)))
            call(*c);
    };
    const CallbackList* overriding = OverridingSlots(callback);
    ++iterating_;
    if (overriding) {
        // Read through live_, so one destroyed during the pass is its hole there, never a pointer to what it was.
        const size_t count = overriding->slots.size();
        for (size_t i = 0; i < count; ++i) visit(live_[overriding->slots[i]]);
    } else {
        const size_t count = live_.size();
        for (size_t i = 0; i < count; ++i) visit(live_[i]);
    }
    --iterating_;
    // In a nested pass this returns at once; the outermost pass does the tidying for all of them.
    Compact();
}

// Gives the live slots whose components have this callback bit, or null when the caller must walk
// the whole list. With live_ holding A, a hole, B and C, of which A and C override Update, the
// Update list is {0, 3}.
const SceneManager::CallbackList* SceneManager::OverridingSlots(std::uint8_t callback) {
    const int which = callback == Component::kFixedUpdateCallback  ? 0
                      : callback == Component::kUpdateCallback     ? 1
                      : callback == Component::kLateUpdateCallback ? 2
                                                                   : -1;
    if (which < 0) return nullptr;
    CallbackList& list = callbackLists_[static_cast<size_t>(which)];
    // Rebuilt only outside every pass, so no pass sees the list it walks change under it. A nested pass finding
    // its list stale (the live list changed since it was made) walks the live list itself.
    if (list.builtAt != liveVersion_ && iterating_ == 0) {
        list.slots.clear();
        for (size_t i = 0; i < live_.size(); ++i) {
            // The list is renewed by liveVersion_ alone, so a component's frameCallbacks_ has to
            // be settled before it is registered.
            if (live_[i] && (live_[i]->frameCallbacks_ & callback)) list.slots.push_back(static_cast<std::uint32_t>(i));
        }
        list.builtAt = liveVersion_;
    }
    return list.builtAt == liveVersion_ ? &list : nullptr;
}

void SceneManager::Compact() {
    if (iterating_ > 0) return;
    CloseHoles();
    if (!pendingLive_.empty()) {
        // Inserted in the order they were made, so components of equal execution order keep their
        // creation order.
        for (Component* c : std::exchange(pendingLive_, {})) InsertLive(*c);
    }
}

// A Start may create or enable other components; their starts collect in a fresh batch that the
// loop takes next, still ahead of this frame's updates. Sorting is per batch: a component of order
// -10 queued by a Start runs after the rest of the current batch, whatever their orders.
void SceneManager::RunPendingStarts() {
    while (!pendingStart_.empty()) {
        std::vector<Ref<Component>> batch = std::exchange(pendingStart_, {});
        SortByExecutionOrder(batch);
        for (auto& ref : batch) {
            Component* c = ref.Get();
            if (!c) continue;
            // Cleared before the check below, so that a component passed over now can be queued
            // again by Refresh.
            c->startQueued_ = false;
            // Disabled again before its first frame: it starts when next enabled.
            if (c->started_ || c->destroying_ || !c->enabledNotified_) continue;
            // Set before the call, so a Start that throws is not tried again.
            c->started_ = true;
            Invoke(*c, "Start", [c] { c->Start(); });
        }
    }
}

// Pending starts run ahead of both FixedUpdate and Update, whichever comes first in a frame, so
// Start precedes a component's first frame call.
void SceneManager::FixedUpdate() {
    RunPendingStarts();
    ForEachLive(
        true, [this](Component& c) { Invoke(c, "FixedUpdate", [&c] { c.FixedUpdate(); }); },
        Component::kFixedUpdateCallback);
}

void SceneManager::Update(float scaledDeltaTime) {
    // This is the clock delayed destroys are measured against; a step of 0 leaves them waiting.
    time_ += scaledDeltaTime;
    RunPendingStarts();
    ForEachLive(
        true, [this](Component& c) { Invoke(c, "Update", [&c] { c.Update(); }); }, Component::kUpdateCallback);
}

void SceneManager::LateUpdate() {
    // No starts run here. A component first enabled during Update is passed over as not started
    // and gets its Start in the next frame.
    ForEachLive(
        true, [this](Component& c) { Invoke(c, "LateUpdate", [&c] { c.LateUpdate(); }); },
        Component::kLateUpdateCallback);
}

void SceneManager::ApplicationPause(bool paused) {
    // Not limited to started components: one that is enabled but still waiting for its Start hears
    // of the pause too.
    ForEachLive(false, [this, paused](Component& c) {
        Invoke(c, "OnApplicationPause", [&c, paused] { c.OnApplicationPause(paused); });
    });
}

// Due destroys come first, then scene operations up to the first that has to wait, then the
// graveyard. Raw pointers to anything destroyed during the frame are invalid after this call.
void SceneManager::EndOfFrame() {
    ++endOfFramePass_;
    // Destroys requested while this runs (from OnDestroy, say) are seen by the
    // same loop, since it reads the list by index up to its current size.
    std::vector<PendingDestroy> later;
    for (size_t i = 0; i < pendingDestroy_.size(); ++i) {
        // Copied out, because a callback may append to the list and move its storage.
        PendingDestroy entry = pendingDestroy_[i];
        Object* target = entry.target.Get();
        if (!target) continue;
        // For an entry due at 2.1, a clock of 2.0999995 is close enough and the destroy runs; at
        // 2.09 it is put off to a later frame.
        if (entry.due > time_ + kTimeEpsilon) {
            later.push_back(std::move(entry));
            continue;
        }
        // The two Destroy overloads queue game objects and components only, so whatever is not a
        // GameObject can be cast to Component without a test.
        if (auto* object = dynamic_cast<GameObject*>(target)) {
            DestroyTree(*object);
        } else {
            DestroyComponentNow(static_cast<Component&>(*target));
        }
    }
    // Destroys requested by callbacks of the scene operations below land in this new list and wait
    // for the next end of frame.
    pendingDestroy_ = std::move(later);

    while (!ops_.empty() && RunOp(ops_.front())) ops_.pop_front();
    FreeGraveyard();
}

// ---- destroy ----------------------------------------------------------------

void SceneManager::Destroy(GameObject& object, float delay) {
    if (object.destroying_) return;
    // A negative delay counts as 0. An object may be queued more than once: the first entry to
    // come due destroys it, and the others then find an empty Ref and are dropped.
    pendingDestroy_.push_back({Ref<Object>(&object), time_ + std::max(0.0f, delay)});
}

void SceneManager::Destroy(Component& component, float delay) {
    // Hierarchy walks reach an object through its transform, so the two can only go together.
    if (&component == &component.GetTransform()) {
        Log::Error("Destroy: the Transform of '" + component.Name() + "' cannot be destroyed; destroy the object");
        return;
    }
    if (component.destroying_) return;
    pendingDestroy_.push_back({Ref<Object>(&component), time_ + std::max(0.0f, delay)});
}

void SceneManager::DestroyImmediate(GameObject& object) {
    // The callbacks have run when this returns, but the memory is kept until the graveyard is
    // freed, so the caller's reference does not dangle at once.
    DestroyTree(object);
}

void SceneManager::DestroyImmediate(Component& component) {
    if (&component == &component.GetTransform()) {
        Log::Error("DestroyImmediate: the Transform of '" + component.Name() + "' cannot be destroyed");
        return;
    }
    DestroyComponentNow(component);
}

// Marks the whole tree as being destroyed before any callback, so a nested destroy of a part of it
// returns at once. Then every OnDisable runs before the first OnDestroy, with the tree still
// linked, so callbacks can reach their parents and children. Only after that is the tree unlinked,
// unregistered and buried.
void SceneManager::DestroyTree(GameObject& root) {
    if (root.destroying_) return;
    std::vector<GameObject*> objects;
    CollectTree(root, objects);
    std::vector<Ref<Component>> components;
    for (GameObject* o : objects) {
        o->destroying_ = true;
        for (auto& c : o->components_) {
            // A transform has no enable or destroy callbacks to run; it is marked with the rest in
            // the teardown below.
            if (c.get() == o->transform_) continue;
            c->destroying_ = true;
            components.emplace_back(c.get());
        }
    }
    for (auto& ref : components) {
        Component* c = ref.Get();
        if (c && c->enabledNotified_) {
            SetNotified(*c, false);
            Invoke(*c, "OnDisable", [c] { c->OnDisable(); });
        }
    }
    for (auto& ref : components) {
        Component* c = ref.Get();
        // OnDestroy pairs with Awake: components of an object that was never active go without
        // either.
        if (c && c->awoken_) Invoke(*c, "OnDestroy", [c] { c->OnDestroy(); });
    }

    // Out of the hierarchy, then everything now under root (callbacks may have
    // added objects) is marked dead and handed to the graveyard.
    Transform& t = root.GetTransform();
    if (t.parent_) t.parent_->MarkSubtreeChanged();
    // Looked up before parent_ is cleared, since the parent decides whether the siblings are its
    // children or the scene's roots.
    auto& siblings = t.Siblings();
    siblings.erase(std::find(siblings.begin(), siblings.end(), &t));
    t.parent_ = nullptr;
    // Its parent's stamps stop counting in its version; a stamp of its own keeps that version from falling back to
    // one a reader already saw.
    t.version_ = NextTransformStamp();
    objects.clear();
    // Collected afresh, so objects the callbacks added are included; they go without OnDisable or
    // OnDestroy.
    CollectTree(root, objects);
    std::vector<CancellationTokenSource*> sources;
    for (GameObject* o : objects) {
        o->destroying_ = true;
        for (auto& c : o->components_) {
            c->destroying_ = true;
            SetNotified(*c, false);
            Unregister(*c);
            c->MarkDestroyed();
            // The pointer outlives the burial below: only ownership moves to the graveyard, the
            // component stays at its address.
            if (c->destroySource_) sources.push_back(&*c->destroySource_);
        }
        o->MarkDestroyed();
    }
    for (GameObject* o : objects) Bury(o->GetScene().Release(*o));
    // Last, so routines ended by it find their component already gone.
    for (CancellationTokenSource* source : sources) {
        try {
            source->Cancel();
        } catch (const std::exception& e) {
            Log::Error(std::string("Destroy token callback threw: ") + e.what());
        }
    }
}

// The same order as in DestroyTree for a single component, whose object lives on. The mark at the
// top keeps its own callbacks from starting this again.
void SceneManager::DestroyComponentNow(Component& c) {
    if (c.destroying_) return;
    c.destroying_ = true;
    if (c.enabledNotified_) {
        SetNotified(c, false);
        Invoke(c, "OnDisable", [&c] { c.OnDisable(); });
    }
    if (c.awoken_) Invoke(c, "OnDestroy", [&c] { c.OnDestroy(); });
    Unregister(c);
    c.MarkDestroyed();
    GameObject& object = c.GetGameObject();
    object.GetTransform().MarkSubtreeChanged();
    // If a callback destroyed the whole object, the component has already gone to the graveyard
    // with it and must stay in that object's list.
    if (!object.IsDestroyed()) {
        auto& list = object.components_;
        auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
        if (it != list.end()) {
            // Moved out before the erase, so that c is still valid for the cancel below.
            deadComponents_.push_back(std::move(*it));
            list.erase(it);
        }
    }
    if (c.destroySource_) {
        try {
            c.destroySource_->Cancel();
        } catch (const std::exception& e) {
            Log::Error(std::string("Destroy token callback threw: ") + e.what());
        }
    }
}

void SceneManager::Bury(std::unique_ptr<GameObject> object) {
    deadObjects_.push_back(std::move(object));
}

void SceneManager::FreeGraveyard() {
    // Destructors of components may drop the last Refs of others; loop until quiet.
    while (!deadObjects_.empty() || !deadComponents_.empty() || !deadScenes_.empty()) {
        // Declared first so it is freed last: a dead object still points at its scene.
        auto scenes = std::exchange(deadScenes_, {});
        // Each list is swapped out before it is freed, so a destructor that buries something adds
        // to a fresh list, which the next turn picks up.
        auto objects = std::exchange(deadObjects_, {});
        auto components = std::exchange(deadComponents_, {});
    }
}

// ---- lifecycle internals ----------------------------------------------------

void SceneManager::Register(Component& component) {
    component.GetTransform().MarkSubtreeChanged();
    if (iterating_ > 0) {
        // Tells Unregister to look in pendingLive_, since the component has no place in live_ yet.
        component.slot_ = kPendingSlot;
        pendingLive_.push_back(&component);
    } else {
        InsertLive(component);
    }
    if (building_ > 0) NoteBuilt(component);
}

void SceneManager::NoteBuilt(Component& component) {
    built_.emplace_back(&component);
    if (buildHook_) builtHooks_[&component] = buildHook_;
}

void SceneManager::InsertLive(Component& component) {
    // Slots may shift and the newcomer may override a frame callback, so the callback lists have
    // to be rebuilt.
    ++liveVersion_;
    const int order = component.executionOrder_;
    // The usual case: an order no lower than the last one's, so it goes at the end. A hole keeps the order
    // of what it held, so neither test needs the list closed first.
    if (liveOrders_.empty() || liveOrders_.back() <= order) {
        component.slot_ = static_cast<int>(live_.size());
        live_.push_back(&component);
        liveOrders_.push_back(order);
        return;
    }
    // After every entry of its order, before the first of a higher one.
    const auto at = std::upper_bound(liveOrders_.begin(), liveOrders_.end(), order);
    // live_ and liveOrders_ run in parallel. Adding order 0 to orders {0, 0, 5} gives index 2 and
    // {0, 0, 0, 5}; the component of order 5 moves to slot 3, which the loop below records. This
    // shifting is why Register does not insert during a pass.
    const auto index = static_cast<size_t>(at - liveOrders_.begin());
    liveOrders_.insert(at, order);
    live_.insert(live_.begin() + static_cast<std::ptrdiff_t>(index), &component);
    for (size_t i = index; i < live_.size(); ++i) {
        if (live_[i]) live_[i]->slot_ = static_cast<int>(i);
    }
}

void SceneManager::Unregister(Component& component) {
    // Made and destroyed within one pass: taken out here, so Compact does not insert a dead
    // component later.
    if (component.slot_ == kPendingSlot) {
        std::erase(pendingLive_, &component);
        component.slot_ = -1;
        return;
    }
    // Not registered, or already removed; calling this twice does no harm.
    if (component.slot_ < 0) return;
    // liveVersion_ stays as it is: no slot shifts, so the callback lists remain usable and simply
    // read null here.
    live_[static_cast<size_t>(component.slot_)] = nullptr;
    component.slot_ = -1;
    ++holes_;
}

// Moves the survivors down in place and in order: A, hole, B becomes A, B, and the slot of B goes
// from 2 to 1. kept never passes i, so no unread entry is overwritten.
void SceneManager::CloseHoles() {
    if (holes_ == 0 || iterating_ > 0) return;
    size_t kept = 0;
    for (size_t i = 0; i < live_.size(); ++i) {
        if (!live_[i]) continue;
        live_[kept] = live_[i];
        liveOrders_[kept] = liveOrders_[i];
        live_[kept]->slot_ = static_cast<int>(kept);
        ++kept;
    }
    live_.resize(kept);
    liveOrders_.resize(kept);
    holes_ = 0;
    ++liveVersion_;
}

// Keeps everything derived from enabledNotified_ in step: the object's count of stay receivers,
// the type registries and the subtree's change mark. The early return stops a repeated call from
// counting or listing a component twice. Callers run OnEnable or OnDisable themselves, after this.
void SceneManager::SetNotified(Component& component, bool notified) {
    if (component.enabledNotified_ == notified) return;
    component.enabledNotified_ = notified;
    if (component.receivesStays_) component.GetGameObject().stayReceivers_ += notified ? 1 : -1;
    for (auto& registry : registries_) {
        if (notified) {
            if (void* as = registry->cast(component)) {
                registry->members.emplace_back(&component, as);
                // The newcomer is appended without regard to its place in the hierarchy, so the
                // list is sorted at the next read. A removal keeps the order and needs no such
                // mark.
                registry->ordered = false;
            }
        } else {
            std::erase_if(registry->members, [&component](const auto& m) { return m.first == &component; });
        }
    }
    component.GetTransform().MarkSubtreeChanged();
    component.ActiveAndEnabledChanged(notified);
}

// A registry is made at the first request for its type and filled from the live and pending lists,
// because components enabled earlier came through SetNotified before it existed. From then on
// SetNotified keeps it current. Registries are held by pointer, so a returned reference survives
// the making of others.
SceneManager::Registry& SceneManager::RegistryOf(std::type_index type, void* (*cast)(Component&)) const {
    for (auto& registry : registries_) {
        if (registry->type == type) return *registry;
    }
    auto made = std::make_unique<Registry>(Registry{type, cast, {}, false, 0});
    for (const auto* list : {&live_, &pendingLive_}) {
        for (Component* c : *list) {
            if (c == nullptr || !c->enabledNotified_) continue;
            if (void* as = cast(*c)) made->members.emplace_back(c, as);
        }
    }
    registries_.push_back(std::move(made));
    return *registries_.back();
}

// Sorts only when needed: the order is reused until a member is added or orderVersion_ moves on.
const std::vector<std::pair<Component*, void*>>& SceneManager::OrderedMembers(Registry& registry) const {
    if (registry.ordered && registry.orderedAt == orderVersion_) return registry.members;
    std::vector<std::pair<std::vector<std::uint32_t>, std::pair<Component*, void*>>> keyed;
    keyed.reserve(registry.members.size());
    // Keys are built once per member, not inside the comparison, since each one walks up to the
    // root and searches the sibling lists. No two components share a key, so a plain sort gives
    // one definite order.
    for (const auto& member : registry.members) keyed.emplace_back(HierarchyKey(*member.first), member);
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < keyed.size(); ++i) registry.members[i] = keyed[i].second;
    registry.ordered = true;
    registry.orderedAt = orderVersion_;
    return registry.members;
}

// The component at index 2 on the second child of the first root in scene 0 pushes 2, 0, 2, 1, 0,
// which turned around is {0, 1, 2, 0, 2}. Sibling places start at 1 so that the 0 marker sorts a
// parent's own components, {0, 1, 0, ...}, before those of its children, {0, 1, 1, ...}.
std::vector<std::uint32_t> SceneManager::HierarchyKey(const Component& component) const {
    // Built from the component up, then turned around: the scene's place, each transform's sibling index
    // from the root down (plus one), then 0 and the component's index on its object, so an object's
    // components come before its children, as a walk of the hierarchy meets them.
    std::vector<std::uint32_t> key;
    const GameObject& object = component.GetGameObject();
    const auto& components = object.components_;
    const auto at = std::find_if(components.begin(), components.end(),
                                 [&component](const auto& c) { return c.get() == &component; });
    key.push_back(static_cast<std::uint32_t>(at - components.begin()));
    key.push_back(0);
    const Scene& scene = object.GetScene();
    for (const Transform* t = &object.GetTransform(); t; t = t->parent_) {
        const auto& siblings = t->parent_ ? t->parent_->children_ : scene.roots_;
        const auto place = std::find(siblings.begin(), siblings.end(), t);
        key.push_back(static_cast<std::uint32_t>(place - siblings.begin()) + 1);
    }
    std::uint32_t rank = static_cast<std::uint32_t>(scenes_.size());  // the persistent scene comes last
    for (size_t i = 0; i < scenes_.size(); ++i) {
        if (scenes_[i].get() == &scene) rank = static_cast<std::uint32_t>(i);
    }
    key.push_back(rank);
    std::reverse(key.begin(), key.end());
    return key;
}

void SceneManager::Refresh(Component& c) {
    // During a build nothing wakes; the outermost EndBuild comes back here for each component
    // built.
    if (building_ > 0 || c.destroying_) return;
    GameObject& object = c.GetGameObject();
    if (&c == object.transform_) return;
    // An inactive object's components are switched off but not woken, so Awake waits until the
    // object is first active.
    if (!object.activeInHierarchy_) {
        if (c.enabledNotified_) {
            SetNotified(c, false);
            Invoke(c, "OnDisable", [&c] { c.OnDisable(); });
        }
        return;
    }
    if (!c.awoken_) {
        // Set before the call, so an Awake that toggles its object and comes back through here
        // does not run a second time.
        c.awoken_ = true;
        Invoke(c, "Awake", [&c] { c.Awake(); });
    }
    // Awake may have disabled, deactivated or destroyed it: read the state again.
    const bool shouldBeEnabled = c.enabled_ && object.activeInHierarchy_ && !c.destroying_;
    // A nested Refresh from Awake may already have enabled it; the enabledNotified_ test then
    // prevents a second OnEnable.
    if (shouldBeEnabled && !c.enabledNotified_) {
        SetNotified(c, true);
        // started_ stays set, so enabling a component again later gives OnEnable without another
        // Start. startQueued_ keeps one that is switched off and on before its Start from being
        // queued twice.
        if (!c.started_ && !c.startQueued_) {
            c.startQueued_ = true;
            pendingStart_.emplace_back(&c);
        }
        Invoke(c, "OnEnable", [&c] { c.OnEnable(); });
    } else if (!shouldBeEnabled && c.enabledNotified_) {
        SetNotified(c, false);
        Invoke(c, "OnDisable", [&c] { c.OnDisable(); });
    }
}

// Lists the tree parents first without recursion. Children are pushed last to first so that the
// first is popped first: a root with children A and B, where A has a child A1, gives root, A, A1,
// B.
void SceneManager::CollectTree(GameObject& root, std::vector<GameObject*>& out) const {
    std::vector<Transform*> stack{&root.GetTransform()};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        out.push_back(&t->GetGameObject());
        for (auto it = t->children_.rbegin(); it != t->children_.rend(); ++it) stack.push_back(*it);
    }
}

// All components are gathered before the first one is refreshed, because callbacks may change the
// hierarchy or the component lists. Those of equal execution order wake in hierarchy order,
// parents before children.
void SceneManager::RefreshTree(GameObject& root) {
    std::vector<GameObject*> objects;
    CollectTree(root, objects);
    std::vector<Ref<Component>> components;
    for (GameObject* o : objects) {
        for (auto& c : o->components_) {
            if (c.get() != o->transform_) components.emplace_back(c.get());
        }
    }
    SortByExecutionOrder(components);
    for (auto& ref : components) {
        if (Component* c = ref.Get()) Refresh(*c);
    }
}

// Settles activeInHierarchy_ for the whole subtree before any callback runs, so that the first
// OnEnable or OnDisable already sees the final flags everywhere. A root without a parent counts as
// having an active one.
void SceneManager::OnHierarchyChanged(GameObject& root) {
    Transform* parent = root.GetTransform().Parent();
    const bool parentActive = parent ? parent->GetGameObject().activeInHierarchy_ : true;
    bool changed = false;
    std::vector<std::pair<Transform*, bool>> stack{{&root.GetTransform(), parentActive}};
    while (!stack.empty()) {
        auto [t, above] = stack.back();
        stack.pop_back();
        GameObject& o = t->GetGameObject();
        // With the parent switched off, a child whose activeSelf_ is true still becomes inactive,
        // but it keeps activeSelf_ and so returns when the parent does.
        const bool now = o.activeSelf_ && above;
        if (now != o.activeInHierarchy_) changed = true;
        o.activeInHierarchy_ = now;
        for (Transform* child : t->children_) stack.push_back({child, now});
    }
    // Switching an object on or off under an inactive parent ends here, as no effective state has
    // changed.
    if (!changed) return;
    root.GetTransform().MarkSubtreeChanged();
    RefreshTree(root);
}

}  // namespace engine
