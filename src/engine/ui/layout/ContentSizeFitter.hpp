#pragma once
// ContentSizeFitter: sizes its own rectangle to what the layout elements of
// its object ask for (a text's preferred size, a group's total), per axis,
// keeping the anchors. It runs before the group on the same object places
// the children, so they are laid out in the fitted size.

#include "engine/scene/Component.hpp"
#include "engine/ui/layout/ILayoutController.hpp"
#include "engine/ui/layout/LayoutRebuilder.hpp"

namespace engine::ui {

class RectTransform;

// Fits its UI object's size to its content.
class ContentSizeFitter final : public Component, public ILayoutController {
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    FitMode HorizontalFit() const { return horizontal_; }
    void SetHorizontalFit(FitMode m) { SetLayoutProperty(*this, horizontal_, m); }
    FitMode VerticalFit() const { return vertical_; }
    void SetVerticalFit(FitMode m) { SetLayoutProperty(*this, vertical_, m); }

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

private:
    void Fit(int axis);

    FitMode horizontal_ = FitMode::Unconstrained;
    FitMode vertical_ = FitMode::Unconstrained;
};

}  // namespace engine::ui
