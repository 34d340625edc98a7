#pragma once
// IPopupPause: what a popup pauses while it is shown, the running game. The game flow
// implements it; the panels know nothing else of the game.

namespace vorel {

class IPopupPause {
public:
    virtual ~IPopupPause() = default;
    // Playing becomes Paused (any other state is left as it is).
    virtual void PauseForPopup() = 0;
    // Paused becomes Playing (any other state is left as it is).
    virtual void ResumeAfterPopup() = 0;
};

}  // namespace vorel
