/*
 * Looks up the game flow at injection and holds it weakly, without prolonging its life.
 */
#include "features/buttons/GameFlowButton.hpp"

#include "engine/di/Container.hpp"
#include "gameplay/flow/GameService.hpp"

namespace vorel {

void GameFlowButton::InjectFrom(engine::di::Container& container) {
    ActionButton::InjectFrom(container);
    gameService_ = container.TryResolve<GameService>();
}

}  // namespace vorel
