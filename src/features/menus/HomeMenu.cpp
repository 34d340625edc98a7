/*
 * Puts the game into its waiting state each time the home screen begins to appear. The two
 * services are locked one by one, so a missing one skips its own step and the rating call still
 * runs.
 */
#include "features/menus/HomeMenu.hpp"

#include "engine/di/Container.hpp"
#include "framework/facade/VorelFramework.hpp"
#include "gameplay/flow/GameService.hpp"
#include "gameplay/scores/ScoreService.hpp"

namespace vorel {

void HomeMenu::InjectFrom(engine::di::Container& container) {
    BaseMenu::InjectFrom(container);
    gameService_ = container.TryResolve<GameService>();
    scoreService_ = container.TryResolve<ScoreService>();
}

void HomeMenu::PreAppear() {
    BaseMenu::PreAppear();
    if (const auto flow = gameService_.lock()) flow->SetCurrentGameState(GameState::Ready);
    if (const auto scores = scoreService_.lock()) scores->TrySendClassicHighScoreToLeaderboard().Forget();
    VorelFramework::ReadyToShowRating(true);
}

}  // namespace vorel
