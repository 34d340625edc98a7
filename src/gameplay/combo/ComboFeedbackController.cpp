/*
 * Counts merges into timed windows and turns a window with enough of them into a message and a
 * bonus. Initialize subscribes to the bus; from then on signals add to the current timer and Tick
 * moves it along. When a window closes as a combo, the timer's callback starts a coroutine that
 * shows the panel, waits and pays. Dispose cancels the token which that coroutine carries.
 */
#include "gameplay/combo/ComboFeedbackController.hpp"

#include <cmath>

#include "core/helpers/Saturating.hpp"
#include "engine/app/Time.hpp"
#include "engine/di/SignalBus.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/task/Waits.hpp"
#include "gameplay/combo/ComboSignal.hpp"
#include "gameplay/combo/ComboText.hpp"
#include "gameplay/combo/FeedbackSessionFinished.hpp"
#include "gameplay/contracts/GameStateHandler.hpp"
#include "gameplay/contracts/IPvPScoreManager.hpp"
#include "gameplay/contracts/MatchHappenedSignal.hpp"
#include "gameplay/data/GameDataSO.hpp"
#include "gameplay/scores/ClassicScoreManager.hpp"
#include "gameplay/scores/ScoreService.hpp"
#include "ui/panels/PanelService.hpp"

namespace vorel {

namespace {

// The floating bonus rises from here: the middle of the board, one unit up.
constexpr engine::Vector3 kBonusTextPosition{0.0f, 1.0f, 0.0f};

}  // namespace

ComboFeedbackController::ComboFeedbackController(engine::di::SignalBus& signalBus, PanelService& panelService,
                                                 ScoreService& scoreService, GameStateHandler& gameStateHandler,
                                                 GameDataSO& gameData, const engine::Time& time)
    : signalBus_(signalBus),
      panelService_(panelService),
      scoreService_(scoreService),
      gameStateHandler_(gameStateHandler),
      gameData_(gameData),
      time_(time) {}

ComboFeedbackController::~ComboFeedbackController() {
    // Dispose may already have run; its check on lifetime_ allows for the second call from here.
    Dispose();
}

void ComboFeedbackController::Initialize() {
    lifetime_.emplace();
    onMergeHappened_ =
        signalBus_.Subscribe<MatchHappenedSignal>([this](const MatchHappenedSignal& s) { OnMergeHappened(s); });
    // Starts out finished: Update ignores such a timer, and the first merge finds IsFinished true
    // and opens a real window.
    currentFeedbackSessionTimer_ = FeedbackSessionTimer(ComboShowInterval, false);
}

void ComboFeedbackController::Dispose() {
    onMergeHappened_.End();
    if (lifetime_) lifetime_->Cancel();
    lifetime_.reset();
}

void ComboFeedbackController::Tick() {
    currentFeedbackSessionTimer_.Update(static_cast<float>(time_.DeltaTime()));
}

void ComboFeedbackController::OnMergeHappened(const MatchHappenedSignal& signal) {
    // A closed window is replaced whole, which sets its count and points back to 0 and drops its
    // callback, so the callback has to be set again.
    if (currentFeedbackSessionTimer_.IsFinished) {
        currentFeedbackSessionTimer_ = FeedbackSessionTimer(0.0f, true);
        currentFeedbackSessionTimer_.OnSessionFinished = [this](int level) {
            CurrentFeedbackSessionTimerOnOnFinished(level);
        };
    }
    // Four signals of 10 points each give MergeCount 4 and EarnedScore 20, which closes as level
    // (4 + 1) / 2 = 2.
    currentFeedbackSessionTimer_.MergeCount += 1;
    // Every piece a merge consumes brings one signal with the whole merge score:
    // two halves make one merge's points.
    currentFeedbackSessionTimer_.EarnedScore += signal.EarnedScore / 2;
}

void ComboFeedbackController::CurrentFeedbackSessionTimerOnOnFinished(int level) {
    // The points of the window that just closed, taken now: a merge during the
    // panel's pop opens a new window, whose points are not this combo's.
    ShowFeedback(level, currentFeedbackSessionTimer_.EarnedScore).Forget();
}

std::string ComboFeedbackController::ComboText(int level) {
    return std::to_string(level) + "X COMBO!";
}

int ComboFeedbackController::CalculateBonus(float comboMultiplierFactor, int earnedScore, int level) {
    // In double: the points of a long combo times its level, times the factor, may pass the int range.
    const float product = static_cast<float>(static_cast<double>(earnedScore) * level);
    // Truncated, not rounded: 25 points at level 3 with a factor of 0.5 make 37.5 and pay 37.
    return SaturatingToInt(std::trunc(comboMultiplierFactor * product));
}

engine::Task<> ComboFeedbackController::ShowFeedback(int level, int earnedScore) {
    const engine::CancellationToken ct = lifetime_ ? lifetime_->Token() : engine::CancellationToken::None();
    return RunShowFeedback(this, level, earnedScore, ct);
}

// Static, with the token passed by value, so the coroutine's own frame holds the token and can
// check it after lifetime_ is gone, before self is touched.
engine::Task<> ComboFeedbackController::RunShowFeedback(ComboFeedbackController* self, int level, int earnedScore,
                                                        engine::CancellationToken ct) {
    if (ct.IsCancellationRequested()) co_return;
    engine::Ref<vorel::ComboText> panel = self->panelService_.Show<vorel::ComboText>();
    // Without a panel the combo still fires its signal and goes on to the bonus.
    if (auto* p = panel.Get()) {
        // This picks the string overload, so the colour style is random and does not follow the
        // level.
        p->SetText(ComboText(level));
        engine::Task<> appeared = p->AppearAsync(ct);
        co_await std::move(appeared);
    }
    if (ct.IsCancellationRequested()) co_return;
    self->signalBus_.TryFire(FeedbackSessionFinished{level});
    co_await engine::Delay(kBonusDelaySeconds, engine::Clock::Scaled, ct);

    // The factor and the mode are read after the delay, so the bonus follows the mode in force
    // when it is paid.
    const int bonus = CalculateBonus(self->gameData_.GameSettings().Data().comboMultiplierFactor, earnedScore, level);
    switch (self->gameStateHandler_.CurrentGameMode()) {
        case GameMode::Classic:
            self->scoreService_.GetClassicScoreManager().UpdateScore(bonus);
            self->signalBus_.Fire(ComboSignal{level, bonus});
            break;
        case GameMode::Pvp:
            self->scoreService_.GetPvPScoreManager().UpdateScore(bonus);
            break;
        default:
            break;  // the daily challenge pays no combo points
    }
    self->scoreService_.SpawnScoreText(kBonusTextPosition, bonus);
}

}  // namespace vorel
