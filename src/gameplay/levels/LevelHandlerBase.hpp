#pragma once
// LevelHandlerBase<T>: the scene component that drives a level of kind T. Enabled, it listens to
// the run's state and registers with the level service, which initialises it with the current
// level: it then finds the mini-game handlers under its object (inactive ones included), keeps
// those whose id the level lists, in the level's order, and deactivates the rest. The first
// Playing state starts the level (later ones do nothing) and with it the first mini-game; each
// completed mini-game starts the next, and the level completes once the level's count of
// mini-games (not of handlers) has completed, or at the first failed one. So a level with fewer
// handlers than mini-games never completes. A completed mini-game may be followed by the
// "LevelStartInterstitial.MiniGameComplete" interstitial (off on level number 0 unless
// "HasAdInFirstLevel").
//
// LevelHandlerCore holds the whole sequence; LevelHandlerBase<T> adds the level's kind. A level of
// another kind is an authoring error: Initialize throws, naming both kinds.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/FlatUIColors.hpp"
#include "core/injection/Injectable.hpp"
#include "engine/app/HookHandle.hpp"
#include "engine/di/Subscription.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "gameplay/levels/ILevelHandler.hpp"
#include "gameplay/levels/LevelBase.hpp"
#include "gameplay/levels/LevelLog.hpp"

namespace engine::di {
class SignalBus;
}

namespace vorel {

class GameService;
class LevelCanvasHandler;
class LevelService;
class MiniGameHandlerCore;
struct GameStateSignal;
struct VorelFrameworkSettings;

class LevelHandlerCore : public engine::Component, public ILevelHandler, public IInjectable {
public:
    static constexpr const char* kMiniGameCompletePlacement = "LevelStartInterstitial.MiniGameComplete";

    // ---- ILevelHandler ----
    LevelStartEvent& OnLevelStart() override { return onLevelStart_; }
    MiniGameStartEvent& OnMiniGameStart() override { return onMiniGameStart_; }
    MiniGameCompleteEvent& OnMiniGameComplete() override { return onMiniGameComplete_; }
    LevelCompleteEvent& OnLevelComplete() override { return onLevelComplete_; }
    engine::GameObject& HandlerObject() const override { return GetGameObject(); }
    LevelBase* Level() const override { return level_.get(); }
    bool HasMiniGame() const override { return currentMiniGameHandlerCountInLevel_ > 0; }
    bool IsStarted() const override { return isStarted_; }
    bool IsComplete() const override { return isComplete_; }
    void Initialize(LevelBase& level) override;
    void StartLevel() override;
    void CompleteLevel(bool isFail) override;

    // The game scene's services.
    void InjectFrom(engine::di::Container& container) override;
    void Construct(GameService& gameService, LevelService& levelService, engine::di::SignalBus& signalBus,
                   const VorelFrameworkSettings& frameworkSettings);

    // The level's mini-games (none before Initialize).
    const std::vector<std::shared_ptr<MiniGameBase>>& MiniGames() const;
    int MiniGameCountInLevel() const { return miniGameCountInLevel_; }
    int TotalMiniGameHandlerCountInLevel() const { return totalMiniGameHandlerCountInLevel_; }
    int CurrentMiniGameHandlerCountInLevel() const { return currentMiniGameHandlerCountInLevel_; }
    // Index of the running mini-game among the matched handlers.
    int MiniGameIndex() const { return miniGameIndex_; }
    // The level's own layer found under this object as the level was set, or null.
    LevelCanvasHandler* CanvasHandler() const { return canvasHandler_.Get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void Init() = 0;
    virtual void LevelStarted() = 0;
    virtual void LevelCompleted(bool isFail) = 0;

    virtual bool IsOfLevelKind(const LevelBase& level) const = 0;
    virtual std::string LevelKindName() const = 0;

    // "{type} {step}: {level id}", with " - isFail: ..." when given.
    void LogStep(std::string_view step, std::optional<bool> isFail, engine::Color colour) const;

private:
    void FetchMiniGames();
    void InitializeMiniGames();
    void InitializeCanvasHandler();
    void TryStartNextMiniGame();
    void TryResetCurrentMiniGame();
    void OnMiniGameStarted(IMiniGameHandler& handler);
    void OnMiniGameCompleted(IMiniGameHandler& handler, bool isFail);
    void MiniGameCompleteOperations(bool isFail);
    void OnGameStateChange(const GameStateSignal& signal);
    // The first mini-game of the level with that id.
    std::shared_ptr<MiniGameBase> FirstMiniGame(const std::string& id) const;

    LevelStartEvent onLevelStart_;
    MiniGameStartEvent onMiniGameStart_;
    MiniGameCompleteEvent onMiniGameComplete_;
    LevelCompleteEvent onLevelComplete_;
    std::shared_ptr<LevelBase> level_;
    bool isStarted_ = false;
    bool isComplete_ = false;
    std::vector<engine::Ref<MiniGameHandlerCore>> allMiniGameHandlers_;
    std::vector<engine::Ref<MiniGameHandlerCore>> currentMiniGameHandlers_;
    engine::Ref<MiniGameHandlerCore> currentMiniGame_;
    engine::Ref<LevelCanvasHandler> canvasHandler_;
    int miniGameIndex_ = 0;
    int miniGameCountInLevel_ = 0;
    int totalMiniGameHandlerCountInLevel_ = 0;
    int currentMiniGameHandlerCountInLevel_ = 0;

    GameService* gameService_ = nullptr;
    LevelService* levelService_ = nullptr;
    engine::di::SignalBus* signalBus_ = nullptr;
    const VorelFrameworkSettings* frameworkSettings_ = nullptr;
    engine::di::Subscription onGameState_;
    engine::HookHandle onCurrentMiniGameStart_;
    engine::HookHandle onCurrentMiniGameComplete_;
};

template <class T>
class LevelHandlerBase : public LevelHandlerCore {
public:
    T* Level() const override { return static_cast<T*>(LevelHandlerCore::Level()); }

protected:
    bool IsOfLevelKind(const LevelBase& level) const override { return dynamic_cast<const T*>(&level) != nullptr; }
    std::string LevelKindName() const override { return levellog::ShortTypeName(typeid(T)); }
};

// A level handler that adds nothing to the sequence but its log lines, in turquoise.
template <class T>
class LoggingLevelHandler : public LevelHandlerBase<T> {
protected:
    void Init() override { this->LogStep("Init", {}, FlatUIColors::Turquoise); }
    void LevelStarted() override { this->LogStep("LevelStarted", {}, FlatUIColors::Turquoise); }
    void LevelCompleted(bool isFail) override {
        this->LogStep("LevelCompleted(isFail)", isFail, FlatUIColors::Turquoise);
    }
};

}  // namespace vorel
