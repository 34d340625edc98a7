#pragma once
// LayoutRebuilder: runs the layout of the open scenes once per frame, before
// the UI is drawn (the runtime calls RebuildLayouts in its Render phase,
// headless frames included, so positions read by game code and hit tests
// match what is drawn).
//
// A rebuild has four passes over the enabled layout controllers on active
// objects, in hierarchy order:
//   1. groups compute their horizontal sizes, children before parents
//   2. controllers set widths and x positions, parents before children
//      (on one object the content size fitter before the group)
//   3. and 4. the same vertically, so a wrapped text's height sees its width.
// The controllers are found in a registry the scene world keeps as they are
// enabled and disabled, never by a walk of every object.
//
// A layout is a controller's object and every controller below it that no
// other controller is above. It runs only when it may come out otherwise:
// when its subtree changed (Transform::SubtreeVersion: objects added,
// removed, moved, activated or deactivated; components enabled or disabled;
// the size-affecting edits that widgets and layout components report through
// MarkLayoutForRebuild; every rectangle that changes) or its own rectangle
// moved or resized with its parent. The passes write a rectangle only when a
// value changes, so a run that changed something is followed by one more
// that confirms it settled, and a settled layout costs two compares a frame.

#include <cstdint>
#include <utility>

namespace engine {
class Component;
class SceneManager;
}  // namespace engine

namespace engine::ui {

class RectTransform;

// Entry points of the layout rebuild.
class LayoutRebuilder {
public:
    // Lays out what changed in every open scene (and the persistent one); once per frame.
    static void RebuildLayouts(const SceneManager& scenes);
    // Lays out the controllers in root's subtree now: for code that reads
    // sizes or positions in the same frame it changed what they depend on.
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    // Counts a change of what changed asks of the layout around it (a text,
    // a sprite, a group's spacing): the layout holding its object runs again.
    static void MarkLayoutForRebuild(const Component& changed);
};

// Sets a value layouts read and reports the change (an equal value is no change).
template <class T, class V>
void SetLayoutProperty(const Component& owner, T& field, V value) {
    if (field == value) return;
    field = static_cast<T>(std::move(value));
    LayoutRebuilder::MarkLayoutForRebuild(owner);
}

}  // namespace engine::ui
