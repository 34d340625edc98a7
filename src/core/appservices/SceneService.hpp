#pragma once
// SceneService: keeps the content scenes above the main scene in slots (0: the game scene,
// 1: the meta scene or a level's scene), loaded additively. Loading into a slot first unloads
// what sits at it and above; the loading panel hides the work for at least 0.25 s of game time
// (unless a level handler marks the scene activated earlier); before a game-scene reload an
// interstitial may run; the new scene becomes the active one and unused assets are dropped.
// At the main scene's start it loads the game scene.
//
// Every routine ends with the service (Dispose). A failure inside a load still hides that load's
// panel and fails the task; each load's minimum time belongs to it, so an earlier load's timer
// never takes a later load's panel away early.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/di/Lifecycle.hpp"
#include "engine/scene/AsyncOperation.hpp"
#include "engine/task/CancellationToken.hpp"
#include "engine/task/Task.hpp"

namespace engine {
class SceneManager;
}

namespace vorel {

class IApplicationPlatform;
class ILoadingScreen;
class ISceneInterstitial;

class SceneService final : public engine::di::IInitializable, public engine::di::IDisposable {
public:
    static constexpr const char* kGameSceneReloadPlacement = "LevelStartInterstitial.GameSceneReload";
    static constexpr double kMinimumLoadingSeconds = 0.25;
    static constexpr const char* kNotValid = " is not a valid scene!";
    static constexpr const char* kAlreadyLoading = " is already loading!";
    static constexpr const char* kUnloadedAssets = "SceneService: UnloadUnusedAssets";

    // One scene of the build by its path ("Scenes/GameScene").
    struct SceneReference {
        std::string m_ScenePath;
    };
    // The service reads GameScene and MetaScene; the others are carried for their readers.
    struct Settings {
        std::vector<SceneReference> PermanentScenes;
        SceneReference VorelMainScene;
        SceneReference MainScene;
        SceneReference MetaScene;
        SceneReference GameScene;
    };
    // What starting one load gave: an operation to wait for, a scene that was open already, or nothing.
    struct AsyncOperationData {
        engine::AsyncOperation AsyncOperation;
        bool FakeDone = false;
        bool Null = false;
    };

    // Every reference outlives the service.
    SceneService(Settings settings, engine::SceneManager& scenes, ILoadingScreen& loadingScreen,
                 ISceneInterstitial& interstitial, IApplicationPlatform& platform);
    ~SceneService() override;
    SceneService(const SceneService&) = delete;
    SceneService& operator=(const SceneService&) = delete;

    // The meta scene is to follow the game scene (read by the level service).
    bool ShouldLoadMetaScene = false;
    // The loading panel may go once this is set and the load is complete; set by the load's own
    // timer and by the level service when a level handler registers.
    bool IsSceneActivated = false;

    // Takes the scenes open now as ready, then loads the initial scene (not awaited).
    void Initialize() override;
    // Ends every routine of the service where it waits.
    void Dispose() override;

    const std::string& InitialScene() const { return settings_.GameScene.m_ScenePath; }
    engine::Task<> LoadInitialScene();
    // scene: a name or path; an empty or unknown one loads nothing (and so unloads the slot).
    engine::Task<> LoadScene(std::string scene, int slot, bool showLoading);
    // The game scene into slot 0 behind the loading panel. With showAds and the setting on, an
    // interstitial runs first and the task completes at once; the load starts when the ad ends.
    engine::Task<> LoadGameScene(bool showAds);
    engine::Task<> LoadMetaScene(bool withGameScene);
    // Waits seconds of scaled game time, then calls callback when one is given.
    engine::Task<> WaitUntilAsync(float seconds, std::function<void()> callback);

    bool IsSceneLoading(std::string_view scene) const;
    bool IsAnySceneLoading() const { return !loadingScenes_.empty(); }
    // An open scene of the engine has that name or path.
    bool IsSceneOpen(std::string_view scene) const;
    // A scene of the build list has that path, or that name (file name without folder and extension).
    bool IsSceneValid(std::string_view scene) const;
    std::vector<engine::AsyncOperation> LoadingOperations() const;
    // The scenes this service loaded, by slot.
    const std::vector<std::string>& ActiveScenes() const { return activeScenes_; }

private:
    struct RunningLoad {
        std::string scene;
        engine::AsyncOperation operation;
    };

    engine::Task<> LoadSceneAsyncWithLoading(std::string scene, int slot);
    // load: the loading-panel load this belongs to (0 for none).
    engine::Task<> LoadSceneAsync(std::string scene, int slot, std::uint64_t load);
    AsyncOperationData LoadSceneExternal(const std::string& scene);
    void SceneLoaded(const std::string& scene);
    engine::Task<> AllScenesLoaded(std::string scene);
    // Marks the scene activated for the latest loading-panel load only (or for a load without one).
    void MarkActivated(std::uint64_t load);
    bool AllOperationsDone() const;

    Settings settings_;
    engine::SceneManager& scenes_;
    ILoadingScreen& loadingScreen_;
    ISceneInterstitial& interstitial_;
    IApplicationPlatform& platform_;
    std::vector<RunningLoad> loadingOperations_;
    std::vector<std::string> loadingScenes_;
    std::vector<std::string> activeScenes_;
    std::vector<std::string> readyScenes_;
    std::uint64_t latestLoad_ = 0;
    engine::CancellationTokenSource lifetime_;
};

}  // namespace vorel
