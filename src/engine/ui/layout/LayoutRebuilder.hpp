#pragma once
// LayoutRebuilder: runs the layout of the open scenes once per frame, before
// the UI is drawn (the runtime calls RebuildLayouts in its Render phase,
// headless frames included, so positions read by game code and hit tests
// match what is drawn).
//
// A rebuild has four passes over every enabled layout controller on an
// active object, in hierarchy order:
//   1. groups compute their horizontal sizes, children before parents
//   2. controllers set widths and x positions, parents before children
//      (on one object the content size fitter before the group)
//   3. and 4. the same vertically, so a wrapped text's height sees its width.
// The core widgets do not report their changes (a text set, an object
// activated), so every frame counts as dirty; the passes are cheap (text
// sizes are cached by the text) and write a rectangle only when a value
// changes, so a settled layout leaves every RectTransform's version alone.

namespace engine {
class SceneManager;
}

namespace engine::ui {

class RectTransform;

// Entry points of the layout rebuild.
class LayoutRebuilder {
public:
    // Lays out every open scene (and the persistent one); once per frame.
    static void RebuildLayouts(const SceneManager& scenes);
    // Lays out the controllers in root's subtree now: for code that reads
    // sizes or positions in the same frame it changed what they depend on.
    static void ForceRebuildLayoutImmediate(RectTransform& root);
};

}  // namespace engine::ui
