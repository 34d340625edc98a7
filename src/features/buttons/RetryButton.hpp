#pragma once
// RetryButton: restarts the run from a fresh board. It answers one click: a
// second tap before the reload takes it would reload twice; the guard clears
// when the button is deactivated (and goes with its panel).

#include "features/buttons/GameFlowButton.hpp"

namespace vorel {

class RetryButton final : public GameFlowButton {
public:
    RetryButton() : GameFlowButton(Attach::AtCreation) {}
    void OnAction() override { OnRetryButtonClick(); }
    void OnRetryButtonClick();
    bool IsClicked() const { return isClicked_; }

protected:
    void OnDisable() override;

private:
    bool isClicked_ = false;
};

}  // namespace vorel
