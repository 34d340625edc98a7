#pragma once
// Finger: one pointer (a touch, or the mouse) from the moment it goes down
// until the frame after it goes up. Screen pixels, origin lower-left, y up.

#include "engine/core/Math.hpp"

namespace engine {

// The state of one pointer; owned by Input, valid while it is listed there.
struct Finger {
    int Index = 0;                // the platform's finger index (the runtime gives the mouse its own)
    Vector2 ScreenPosition;       // now
    Vector2 LastScreenPosition;   // at the start of this frame (where the last frame left it)
    Vector2 StartScreenPosition;  // where it went down
    // The finger went down over a raycast target of the UI: the UI owns the
    // whole gesture, so game listeners ignore it (kept until the finger goes up).
    bool IsOverGui = false;
    float Age = 0;      // unscaled seconds since it went down
    bool Down = false;  // it went down this frame
    bool Up = false;    // it went up this frame (it is dropped at the next BeginFrame)

    bool IsHeld() const { return !Up; }
    Vector2 ScreenDelta() const { return ScreenPosition - LastScreenPosition; }
};

}  // namespace engine
