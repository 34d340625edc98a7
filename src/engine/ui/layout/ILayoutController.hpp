#pragma once
// ILayoutController: a component that places or sizes rectangles when the
// layout is rebuilt (layout groups place their children, a content size
// fitter sizes its own rectangle). The rebuilder calls the horizontal pass of
// every controller before any vertical one, because a wrapped text's height
// depends on the width it was given.

#include <cstdint>

namespace engine::ui {

class LayoutRebuilder;

// Writes rectangles during a layout rebuild.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;

private:
    friend class LayoutRebuilder;
    // What the rebuilder last saw of the layout this controller heads: its
    // object's subtree version and its rectangle's version.
    std::uint64_t seenSubtree_ = 0;
    std::uint64_t seenRect_ = 0;
};

}  // namespace engine::ui
