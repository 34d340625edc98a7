/*
 * Moves content scenes through three lists: those found open at the start, those being loaded, and
 * those loaded, whose position is their slot. A load may show the panel, clears the slots in its
 * way, starts or adopts the scene, records it, then makes it active and drops unused assets.
 * Initialize has to come before other loads, because it notes which scenes are already open. Waits
 * on frames, delays and engine operations share one lifetime token, which Dispose or the
 * destructor cancels.
 */
#include "core/appservices/SceneService.hpp"

#include <algorithm>
#include <exception>
#include <memory>
#include <utility>

#include "core/appservices/IApplicationPlatform.hpp"
#include "core/appservices/ILoadingScreen.hpp"
#include "core/appservices/ISceneInterstitial.hpp"
#include "engine/core/Log.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/task/Waits.hpp"

namespace vorel {

namespace {

// Compares exact text, so a scene listed by its path is not found by its short name.
bool Contains(const std::vector<std::string>& list, std::string_view scene) {
    return std::find(list.begin(), list.end(), scene) != list.end();
}

void Remove(std::vector<std::string>& list, std::string_view scene) {
    if (auto it = std::find(list.begin(), list.end(), scene); it != list.end()) list.erase(it);
}

}  // namespace

SceneService::SceneService(Settings settings, engine::SceneManager& scenes, ILoadingScreen& loadingScreen,
                           ISceneInterstitial& interstitial, IApplicationPlatform& platform)
    : settings_(std::move(settings)),
      scenes_(scenes),
      loadingScreen_(loadingScreen),
      interstitial_(interstitial),
      platform_(platform) {}

SceneService::~SceneService() {
    lifetime_.Cancel();
}

void SceneService::Initialize() {
    // Filled before the first load, so that a game scene already open is adopted instead of being
    // loaded a second time.
    for (int i = 0; i < scenes_.SceneCount(); ++i) readyScenes_.push_back(scenes_.GetSceneAt(i).Path());
    LoadInitialScene().Forget();
}

void SceneService::Dispose() {
    lifetime_.Cancel();
}

engine::Task<> SceneService::LoadInitialScene() {
    co_await LoadScene(InitialScene(), 0, true);
}

engine::Task<> SceneService::LoadScene(std::string scene, int slot, bool showLoading) {
    if (showLoading) {
        co_await LoadSceneAsyncWithLoading(std::move(scene), slot);
    } else {
        co_await LoadSceneAsync(std::move(scene), slot, 0);
    }
}

engine::Task<> SceneService::LoadGameScene(bool showAds) {
    if (showAds && interstitial_.HasAdOnGameSceneReload()) {
        // Whatever the ad reports, the reload follows it; this task does not wait for either.
        interstitial_.ShowInterstitial(kGameSceneReloadPlacement, [this, alive = lifetime_.Token()] {
            // The ad may end after the service is gone, so the token, held by value, is asked
            // before anything is reached through this.
            if (!alive.IsCancellationRequested()) LoadScene(settings_.GameScene.m_ScenePath, 0, true).Forget();
        });
        co_return;
    }
    co_await LoadScene(settings_.GameScene.m_ScenePath, 0, true);
}

engine::Task<> SceneService::LoadMetaScene(bool withGameScene) {
    if (withGameScene) {
        // Raised before the load starts, so it is already set for code that runs while the game
        // scene comes up.
        ShouldLoadMetaScene = true;
        co_await LoadGameScene(false);
    } else {
        co_await LoadScene(settings_.MetaScene.m_ScenePath, 1, true);
    }
}

// If the lifetime ends during the delay, callback does not run.
engine::Task<> SceneService::WaitUntilAsync(float seconds, std::function<void()> callback) {
    co_await engine::Delay(seconds, engine::Clock::Scaled, lifetime_.Token());
    if (callback) callback();
}

engine::Task<> SceneService::LoadSceneAsyncWithLoading(std::string scene, int slot) {
    const engine::CancellationToken ct = lifetime_.Token();
    std::unique_ptr<ILoadingScreen::Panel> panel = loadingScreen_.Show();
    if (panel) co_await engine::WaitUntil([&panel] { return panel->IsVisible(); }, engine::FramePoint::Update, ct);

    const std::uint64_t load = ++latestLoad_;
    IsSceneActivated = false;
    // Started only after the panel has appeared, so the minimum time does not include its
    // entrance. The timer carries its load number for MarkActivated to check.
    WaitUntilAsync(static_cast<float>(kMinimumLoadingSeconds), [this, load] { MarkActivated(load); }).Forget();

    std::exception_ptr failure;
    try {
        co_await LoadSceneAsync(std::move(scene), slot, load);
        // A load done in 0.1 s waits here for about 0.15 s more; one that took 2 s finds the flag
        // already set.
        co_await engine::WaitUntil([this] { return IsSceneActivated; }, engine::FramePoint::Update, ct);
    } catch (const engine::OperationCanceled&) {
        throw;  // the service is going, and its scene with the panel
    } catch (...) {
        failure = std::current_exception();
    }
    // A failed load must not leave the screen covered: the panel goes, the task still fails.
    if (panel) panel->Disappear();
    if (failure) std::rethrow_exception(failure);
    if (panel) co_await engine::WaitWhile([&panel] { return panel->IsVisible(); }, engine::FramePoint::Update, ct);
}

engine::Task<> SceneService::LoadSceneAsync(std::string scene, int slot, std::uint64_t load) {
    const engine::CancellationToken ct = lifetime_.Token();
    const auto slotIndex = static_cast<std::size_t>(std::max(slot, 0));
    // With two scenes loaded, slot 0 unloads both, slot 1 only the upper one, and slot 2 none. A
    // ready scene is adopted without unloading. A negative slot counts as 0.
    if (!Contains(readyScenes_, scene) && slotIndex < activeScenes_.size() && IsSceneOpen(activeScenes_[slotIndex])) {
        // From the top slot down to this one, each unload done before the next starts.
        while (activeScenes_.size() > slotIndex) {
            const std::string top = activeScenes_.back();
            engine::AsyncOperation unload = scenes_.UnloadSceneAsync(top);
            // Dropped from the list before the wait, so ActiveScenes does not report a scene that
            // is on its way out; top is a copy because this destroys the entry.
            activeScenes_.pop_back();
            co_await unload.AsTask(ct);
        }
    }
    // The engine loads between frames: a loading priority has nothing to change here.
    AsyncOperationData data = LoadSceneExternal(scene);
    if (data.Null) {
        // With nothing to load, the panel need not stay for its minimum time.
        MarkActivated(load);
        // Named first: g++ mishandles a conditional's temporary inside a co_await.
        std::string last;
        // The topmost scene still loaded becomes the active one again; with none left, the empty
        // name skips that step.
        if (!activeScenes_.empty()) last = activeScenes_.back();
        co_await AllScenesLoaded(std::move(last));
        co_return;
    }
    if (!data.FakeDone) co_await data.AsyncOperation.AsTask(ct);
    // Takes this load's own entry off the running list, so the wait below is for other loads still
    // under way.
    SceneLoaded(scene);
    co_await engine::WaitUntil([this] { return AllOperationsDone(); }, engine::FramePoint::Update, ct);
    co_await AllScenesLoaded(std::move(scene));
}

SceneService::AsyncOperationData SceneService::LoadSceneExternal(const std::string& scene) {
    AsyncOperationData data;
    if (!IsSceneValid(scene)) {
        engine::Log::Warning(scene + kNotValid);
        data.Null = true;
    } else if (Contains(readyScenes_, scene)) {
        // A ready entry is used up by one load; a later load of the same scene goes through the
        // engine.
        Remove(readyScenes_, scene);
        loadingScenes_.push_back(scene);
        data.FakeDone = true;
    } else if (Contains(loadingScenes_, scene)) {
        engine::Log::Warning(scene + kAlreadyLoading);
        data.Null = true;
    } else {
        loadingScenes_.push_back(scene);
        data.AsyncOperation = scenes_.LoadSceneAsync(scene, engine::LoadSceneMode::Additive);
        loadingOperations_.push_back({scene, data.AsyncOperation});
    }
    return data;
}

void SceneService::SceneLoaded(const std::string& scene) {
    // Appending is what gives a scene its slot: the first one loaded gets slot 0, the next slot 1.
    std::erase_if(loadingOperations_, [&scene](const RunningLoad& running) { return running.scene == scene; });
    Remove(loadingScenes_, scene);
    activeScenes_.push_back(scene);
}

engine::Task<> SceneService::AllScenesLoaded(std::string scene) {
    // The text may be a name or a path, so both lookups are tried; when neither finds a scene, the
    // active scene stays and assets are still dropped.
    engine::Scene* loaded = scene.empty() ? nullptr : scenes_.GetSceneByName(scene);
    if (!loaded && !scene.empty()) loaded = scenes_.GetSceneByPath(scene);
    if (loaded) scenes_.SetActiveScene(*loaded);
    // No collector to run here; dropping what no live object uses is the platform's.
    co_await platform_.UnloadUnusedAssets();
    engine::Log::Info(kUnloadedAssets);
}

void SceneService::MarkActivated(std::uint64_t load) {
    // If load 1's timer fires when latestLoad_ is already 2, it is ignored; 0 marks a load without
    // a panel and passes.
    if (load == 0 || load == latestLoad_) IsSceneActivated = true;
}

// True when no load is running, so a lone load passes at once.
bool SceneService::AllOperationsDone() const {
    return std::all_of(loadingOperations_.begin(), loadingOperations_.end(),
                       [](const RunningLoad& running) { return running.operation.IsDone(); });
}

bool SceneService::IsSceneLoading(std::string_view scene) const {
    return Contains(loadingScenes_, scene);
}

bool SceneService::IsSceneOpen(std::string_view scene) const {
    return !scene.empty() && (scenes_.GetSceneByName(scene) || scenes_.GetSceneByPath(scene));
}

bool SceneService::IsSceneValid(std::string_view scene) const {
    return !scene.empty() && scenes_.IsSceneRegistered(scene);
}

// Returns a separate list, so loads started later do not appear in it.
std::vector<engine::AsyncOperation> SceneService::LoadingOperations() const {
    std::vector<engine::AsyncOperation> operations;
    for (const RunningLoad& running : loadingOperations_) operations.push_back(running.operation);
    return operations;
}

}  // namespace vorel
