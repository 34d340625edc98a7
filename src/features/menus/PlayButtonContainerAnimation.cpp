/*
 * Starts the home screen's entrance tweens on enable, with one shared easing curve. The services
 * that decide on the optional slides are held weakly and locked at each enable, so the answer is
 * read afresh. Injection has to come before the first enable, or the optional slides are skipped.
 */
#include "features/menus/PlayButtonContainerAnimation.hpp"

#include "engine/di/Container.hpp"
#include "features/daily/DailyGameManager.hpp"
#include "gameplay/scores/ScoreService.hpp"

namespace vorel {

namespace {
constexpr engine::tween::Ease kSlideEase = engine::tween::Ease::InOutSine;
}  // namespace

void PlayButtonContainerAnimation::InjectFrom(engine::di::Container& container) {
    scoreService_ = container.TryResolve<ScoreService>();
}

void PlayButtonContainerAnimation::OnEnable() {
    leaderboardAnimation.PlayAnimation(true, kDuration, kDelay, kSlideEase);
    const auto scores = scoreService_.lock();
    // A best score of 0 counts as none yet.
    if (scores && scores->GetClassicHighScore() != 0)
        highScoreAnimation.PlayAnimation(true, kDuration, kDelay, kSlideEase);
    playButtonAnimation.PlayAnimation(true, kDuration, kDelay, kSlideEase);
}

void DailyButtonContainerAnimation::InjectFrom(engine::di::Container& container) {
    dailyGameManager_ = container.TryResolve<DailyGameManager>();
}

void DailyButtonContainerAnimation::OnEnable() {
    const auto daily = dailyGameManager_.lock();
    if (daily && !daily->HasLife()) remainingAnimation.PlayAnimation(true, kDuration, kDelay, kSlideEase);
}

}  // namespace vorel
