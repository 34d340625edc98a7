#pragma once
// The walk over one canvas tree in draw order, shared by drawing and hit
// testing so both agree on what is visible: inactive objects, disabled
// nested canvases, canvas groups and clip masks.

#include "engine/core/Math.hpp"

namespace engine::ui {

class Canvas;
class Graphic;

namespace detail {

struct UiWalkState {
    float alpha = 1;
    bool blocksRaycasts = true;
    bool interactable = true;
    bool clipped = false;
    Rect clip{};  // screen pixels, valid when clipped
};

class UiVisitor {
public:
    virtual ~UiVisitor() = default;
    virtual void OnGraphic(Graphic& graphic, const UiWalkState& state) = 0;
    virtual void OnPushMask(Rect screenRect) { (void)screenRect; }
    virtual void OnPopMask() {}
};

// Visits every enabled graphic under the root canvas, back to front.
void WalkCanvas(Canvas& root, UiVisitor& visitor);

}  // namespace detail
}  // namespace engine::ui
