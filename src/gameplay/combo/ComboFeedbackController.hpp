#pragma once
// ComboFeedbackController: counts the merge signals of a 1.5 s window that
// opens at a merge; a window of three or more signals is a combo of level
// (signals + 1) / 2. The combo shows "NX COMBO!" and then pays a bonus of the
// window's points x level x comboMultiplierFactor: to the Classic score (with
// ComboSignal) or the PvP score; the daily challenge pays nothing. A floating
// "+bonus" rises from the middle of the board in every mode.

#include <optional>
#include <string>
#include <string_view>

#include "engine/di/Lifecycle.hpp"
#include "engine/di/Subscription.hpp"
#include "engine/task/CancellationToken.hpp"
#include "engine/task/Task.hpp"
#include "gameplay/combo/FeedbackSessionTimer.hpp"

namespace engine {
class Time;
namespace di {
class SignalBus;
}
}  // namespace engine

namespace vorel {

class GameDataSO;
class GameStateHandler;
class PanelService;
class ScoreService;
struct MatchHappenedSignal;

// The game scene's combo counter and rewarder; see the top of this file.
class ComboFeedbackController final : public engine::di::IInitializable,
                                      public engine::di::ITickable,
                                      public engine::di::IDisposable {
public:
    static constexpr float ComboShowInterval = FeedbackSessionTimer::kWindowSeconds;
    // Between the panel's pop and the bonus, scaled seconds.
    static constexpr double kBonusDelaySeconds = 0.25;

    ComboFeedbackController(engine::di::SignalBus& signalBus, PanelService& panelService, ScoreService& scoreService,
                            GameStateHandler& gameStateHandler, GameDataSO& gameData, const engine::Time& time);
    ~ComboFeedbackController() override;

    void Initialize() override;
    void Tick() override;
    void Dispose() override;

    void OnMergeHappened(const MatchHappenedSignal& signal);
    // Shows the panel, then grants bonus = trunc(factor x earnedScore x level).
    engine::Task<> ShowFeedback(int level, int earnedScore);

    // "2X COMBO!" for level 2.
    static std::string ComboText(int level);
    static int CalculateBonus(float comboMultiplierFactor, int earnedScore, int level);
    const FeedbackSessionTimer& CurrentSession() const { return currentFeedbackSessionTimer_; }

private:
    void CurrentFeedbackSessionTimerOnOnFinished(int level);
    static engine::Task<> RunShowFeedback(ComboFeedbackController* self, int level, int earnedScore,
                                          engine::CancellationToken ct);

    engine::di::SignalBus& signalBus_;
    PanelService& panelService_;
    ScoreService& scoreService_;
    GameStateHandler& gameStateHandler_;
    GameDataSO& gameData_;
    const engine::Time& time_;
    FeedbackSessionTimer currentFeedbackSessionTimer_{ComboShowInterval, false};
    engine::di::Subscription onMergeHappened_;
    // Ends every running ShowFeedback when the controller goes with its scene.
    std::optional<engine::CancellationTokenSource> lifetime_;
};

}  // namespace vorel
