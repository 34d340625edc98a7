#pragma once
// SessionTimer: base of the modes' play-time timers.

namespace vorel {

class SessionTimer {
public:
    virtual ~SessionTimer() = default;
    // Whether the timer grows this frame.
    virtual bool CanCount() const = 0;
    virtual float GetTime() const = 0;
    // Sets the timer and its stored value to 0.
    virtual void ResetSave() = 0;

    float Timer = 0.0f;  // seconds
};

}  // namespace vorel
