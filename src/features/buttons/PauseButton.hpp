#pragma once
// PauseButton: pauses the run (the game flow shows the pause popup).

#include "features/buttons/GameFlowButton.hpp"

namespace vorel {

class PauseButton final : public GameFlowButton {
public:
    PauseButton() : GameFlowButton(Attach::AtCreation) {}
    void OnAction() override { OnPauseButtonClick(); }
    void OnPauseButtonClick();
};

}  // namespace vorel
