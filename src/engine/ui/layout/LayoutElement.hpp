#pragma once
// LayoutElement: sizes set by hand that override what the other layout
// elements of its object say (its priority is 1, theirs 0), and the switch
// that takes its object out of its parent group's layout altogether.

#include "engine/scene/Component.hpp"
#include "engine/ui/ILayoutElement.hpp"
#include "engine/ui/layout/LayoutRebuilder.hpp"

namespace engine::ui {

// Hand-set min, preferred and flexible sizes of a UI object; -1 leaves one unset.
class LayoutElement final : public Component, public ILayoutElement {
public:
    // An ignored object is neither placed nor counted by the group above it.
    bool IgnoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool v) { SetLayoutProperty(*this, ignoreLayout_, v); }

    float MinWidth() override { return minWidth_; }
    float MinHeight() override { return minHeight_; }
    float PreferredWidth() override { return preferredWidth_; }
    float PreferredHeight() override { return preferredHeight_; }
    float FlexibleWidth() override { return flexibleWidth_; }
    float FlexibleHeight() override { return flexibleHeight_; }
    int LayoutPriority() override { return layoutPriority_; }

    void SetMinWidth(float v) { SetLayoutProperty(*this, minWidth_, v); }
    void SetMinHeight(float v) { SetLayoutProperty(*this, minHeight_, v); }
    void SetPreferredWidth(float v) { SetLayoutProperty(*this, preferredWidth_, v); }
    void SetPreferredHeight(float v) { SetLayoutProperty(*this, preferredHeight_, v); }
    void SetFlexibleWidth(float v) { SetLayoutProperty(*this, flexibleWidth_, v); }
    void SetFlexibleHeight(float v) { SetLayoutProperty(*this, flexibleHeight_, v); }
    void SetLayoutPriority(int v) { SetLayoutProperty(*this, layoutPriority_, v); }

private:
    bool ignoreLayout_ = false;
    float minWidth_ = -1, minHeight_ = -1;
    float preferredWidth_ = -1, preferredHeight_ = -1;
    float flexibleWidth_ = -1, flexibleHeight_ = -1;
    int layoutPriority_ = 1;
};

}  // namespace engine::ui
