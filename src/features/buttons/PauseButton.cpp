/*
 * Passes the click to the game flow, if still alive.
 */
#include "features/buttons/PauseButton.hpp"

#include "gameplay/flow/GameService.hpp"

namespace vorel {

void PauseButton::OnPauseButtonClick() {
    if (const auto flow = Flow()) flow->PauseGame();
}

}  // namespace vorel
