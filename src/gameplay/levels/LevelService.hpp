#pragma once
// LevelService: the level in play, a singleton of the game scene. At start it takes a working copy
// of the level setup, chooses the set (by the remote "activeGameSetup" text), injects the scene's
// services into its levels, chooses the level by the stored level number and loads it. The level's
// handler registers here: that ends the loading panel's wait (the scene service's IsSceneActivated).
// It relays the handler's level start and completion as signals, turns a completion into a win or
// a loss of the run, and may ask for an interstitial after a completed level.
//
// Choosing the level: numbers below the set's size (or any number when no level repeats) take
// levels[n mod N]; past the end, each cycle of k numbers plays the k repeatable levels once each,
// in an order shuffled from the seed 17 x cycle + 23454, the earlier half of them before the later
// half. The same number gives the same level on every run, and the global generator's sequence
// goes on afterwards as if nothing had drawn from it.

#include <memory>
#include <string>
#include <string_view>

#include "engine/app/Event.hpp"
#include "engine/app/HookHandle.hpp"
#include "engine/di/Lifecycle.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/task/CancellationToken.hpp"
#include "engine/task/Task.hpp"
#include "gameplay/levels/ILevelHandler.hpp"
#include "gameplay/levels/LevelBase.hpp"
#include "gameplay/levels/LevelSetup.hpp"

namespace engine::di {
class Container;
class SignalBus;
}  // namespace engine::di

namespace vorel {

class DataService;
class GameService;
class IMiniGameHandler;
class IUserPrefs;
class SceneService;
struct VorelFrameworkSettings;

class LevelService final : public engine::di::IInitializable, public engine::di::IDisposable {
public:
    static constexpr std::string_view SaveKeyPrefix = "Vorel.LevelService";
    static constexpr const char* kLevelCompletePlacement = "LevelStartInterstitial.LevelComplete";
    static constexpr int kReplaySeedFactor = 17;
    static constexpr int kReplaySeedBase = 23454;

    // Part of the services' settings asset, bound in the main scene.
    struct Settings {
        std::shared_ptr<LevelSetup> levelSetup;
        // The working copy made at each start.
        std::shared_ptr<LevelSetup> _levelSetupInstance;
        std::shared_ptr<LevelBase> testLevel;
    };

    // The container is the game scene's: the levels take their services from it.
    LevelService(Settings& settings, const VorelFrameworkSettings& frameworkSettings, IUserPrefs& saveService,
                 engine::di::SignalBus& signalBus, SceneService& sceneService, DataService& dataService,
                 GameService& gameService, engine::di::Container& container);
    ~LevelService() override;
    LevelService(const LevelService&) = delete;
    LevelService& operator=(const LevelService&) = delete;

    void Initialize() override;
    // Clears the test level, ends the routines and lets the levels forget this scene.
    void Dispose() override;

    // The stored number of the level in play, counted from 0.
    int CurrentLevelNumber() const;
    void SetCurrentLevelNumber(int number);

    std::shared_ptr<LevelBase> CurrentLevel;
    engine::Ref<ILevelHandler> CurrentLevelHandler;
    engine::Event<> OnInitializationComplete;

    // The cached set, else GetCurrentLevelSet() (cached when there is one).
    std::shared_ptr<LevelSet> CurrentLevelSet();
    std::shared_ptr<LevelSet> GetCurrentLevelSet();
    void SetCurrentLevel();
    std::shared_ptr<LevelSetup> LevelSetupInstance() const { return settings_._levelSetupInstance; }

    // Nothing for a missing level; the level's own result is not used.
    static engine::Task<> LoadLevel(std::shared_ptr<LevelBase> level, LevelBase::Progress progress);
    static engine::Task<> UnloadLevel(std::shared_ptr<LevelBase> level);

    // Called by a handler as it is enabled; runs on by itself (see the header comment).
    void RegisterLevelHandler(ILevelHandler* levelHandler);

    void OnLevelStarted(int levelIndex, ILevelHandler& levelHandler);
    void OnMiniGameStarted(int miniGameIndex, IMiniGameHandler& miniGameHandler);
    void OnMiniGameCompleted(int miniGameIndex, IMiniGameHandler& miniGameHandler, bool isFail);
    void OnLevelCompleted(int levelIndex, ILevelHandler& levelHandler, bool isFail);
    void LevelCompleteOperations(bool isFail);
    // Signals the current level as started, then skips the run (which moves to the next level).
    void SkipLevel();

    static bool IsLevelNull(const LevelBase* level) { return level == nullptr; }
    static bool IsLevelHandlerNull(const engine::Ref<ILevelHandler>& levelHandler) { return !levelHandler; }

private:
    engine::Task<> RegisterLevelHandlerRoutine(engine::Ref<ILevelHandler> handler, engine::CancellationToken ct);
    void ReleaseLevels();

    Settings& settings_;
    const VorelFrameworkSettings& frameworkSettings_;
    IUserPrefs& saveService_;
    engine::di::SignalBus& signalBus_;
    SceneService& sceneService_;
    DataService& dataService_;
    GameService& gameService_;
    engine::di::Container& container_;
    std::shared_ptr<LevelSet> currentLevelSet_;
    engine::HookHandle onLevelStart_;
    engine::HookHandle onMiniGameStart_;
    engine::HookHandle onMiniGameComplete_;
    engine::HookHandle onLevelComplete_;
    engine::CancellationTokenSource lifetime_;
};

}  // namespace vorel
