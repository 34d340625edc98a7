#pragma once
// ILayoutElement: the sizes a widget asks for, read by layout groups and
// content-size fitters. Values are canvas units; -1 means "no opinion".

namespace engine::ui {

// Size wishes of a UI component (Text and Image give their preferred size).
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual float MinWidth() { return 0; }
    virtual float MinHeight() { return 0; }
    virtual float PreferredWidth() = 0;
    virtual float PreferredHeight() = 0;
    virtual float FlexibleWidth() { return -1; }
    virtual float FlexibleHeight() { return -1; }
    // The highest priority among the elements of an object wins.
    virtual int LayoutPriority() { return 0; }
};

}  // namespace engine::ui
