/*
 * Shows a lost Classic run's score with the best, and on giving up moves the player on to the
 * result popup. The services are held weakly and locked at each use, so a step is skipped when a
 * service it needs is gone. Both hooks run the base's version first, which connects the button or
 * starts closing the popup, and then add the Classic part.
 */
#include "features/popups/FailPopupClassic.hpp"

#include <algorithm>

#include "core/save/IUserPrefs.hpp"
#include "core/save/SaveKeys.hpp"
#include "engine/di/Container.hpp"
#include "features/leaderboard/LeaderboardService.hpp"
#include "features/popups/EndOfRunText.hpp"
#include "features/popups/WinPopup.hpp"
#include "gameplay/analytics/AnalyticService.hpp"
#include "gameplay/scores/ClassicModeTimer.hpp"
#include "gameplay/scores/ScoreService.hpp"
#include "ui/panels/PanelService.hpp"
#include "ui/widgets/TextController.hpp"

namespace vorel {

void FailPopupClassic::InjectFrom(engine::di::Container& container) {
    FailPopup::InjectFrom(container);
    scores_ = container.TryResolve<ScoreService>();
    prefs_ = container.TryResolve<IUserPrefs>();
    leaderboard_ = container.TryResolve<LeaderboardService>();
    analytics_ = container.TryResolve<AnalyticService>();
    classicTimer_ = container.TryResolve<ClassicModeTimer>();
}

void FailPopupClassic::PreAppear() {
    FailPopup::PreAppear();
    const std::shared_ptr<ScoreService> scores = scores_.lock();
    // Without the score service the labels keep the template's text and nothing is posted.
    if (!scores) return;
    const int score = scores->GetCurrentClassicScore();
    // The best is stored as the run is lost; the larger of the two reads right either way.
    const int best = std::max(scores->GetClassicHighScore(), score);
    if (TextController* text = textScore.Get()) text->SetText(EndOfRunText::Grouped(score));
    // A run of 1200 against a stored 900 gives 1200 for both labels; a run of 500 gives 500 and
    // 900.
    if (TextController* text = textHighScore.Get()) text->SetText(EndOfRunText::Grouped(best));
    // Every lost run is posted, whatever its score; a failed post changes nothing here.
    if (const std::shared_ptr<LeaderboardService> leaderboard = leaderboard_.lock())
        leaderboard->AddScoreOverall<ClassicModeLeaderboard>(score).Forget();
}

void FailPopupClassic::OnClickGiveUp() {
    FailPopup::OnClickGiveUp();
    if (const std::shared_ptr<PanelService> panels = Panels()) panels->Show<WinPopup>();
    const std::shared_ptr<AnalyticService> analytics = analytics_.lock();
    const std::shared_ptr<ScoreService> scores = scores_.lock();
    if (analytics && scores) {
        // A missing timer does not hold the report back; the time is then given as 0.
        const std::shared_ptr<ClassicModeTimer> timer = classicTimer_.lock();
        analytics->TrackLevelEnd(LevelEndType::Fail, scores->GetCurrentClassicScore(), timer ? timer->Second() : 0);
    }
    // Kept outside the analytics condition, so the stored board goes even when no end is reported.
    if (const std::shared_ptr<IUserPrefs> prefs = prefs_.lock()) prefs->Delete(SaveKeys::kLevelContentSaveData);
}

}  // namespace vorel
