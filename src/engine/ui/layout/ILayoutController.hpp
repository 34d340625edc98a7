#pragma once
// ILayoutController: a component that places or sizes rectangles when the
// layout is rebuilt (layout groups place their children, a content size
// fitter sizes its own rectangle). The rebuilder calls the horizontal pass of
// every controller before any vertical one, because a wrapped text's height
// depends on the width it was given.

namespace engine::ui {

// Writes rectangles during a layout rebuild.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

}  // namespace engine::ui
