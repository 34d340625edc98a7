/*
 * Passes the first click on to the game flow's retry and swallows the rest until the button is
 * disabled.
 */
#include "features/buttons/RetryButton.hpp"

#include "gameplay/flow/GameService.hpp"

namespace vorel {

void RetryButton::OnRetryButtonClick() {
    if (isClicked_) return;
    isClicked_ = true;
    if (const auto flow = Flow()) flow->RetryGame();
}

void RetryButton::OnDisable() {
    GameFlowButton::OnDisable();
    isClicked_ = false;
}

}  // namespace vorel
