#pragma once
// EventSystem: sends the fingers' pointer events to the UI. It listens to
// Input before the game (Input::kGuiOrder) and marks a finger that goes down
// over a raycast target IsOverGui, so the game leaves that gesture alone.
//
// The target is the top-most raycast target under the finger: the root
// canvas of the highest sort order first, then the last drawn in hierarchy
// order. Targets under an inactive object, a disabled canvas, a group that
// does not block raycasts, or outside an enclosing RectMask2D are not hit.
// Each event goes to the first object from the target up to the root that
// has an enabled handler for it (every such handler on that object).
//   down   pointer-down; the press belongs to that object (or the click handler's).
//   move   past the drag threshold: begin-drag, then drag on every move. A drag
//          taken by another object than the press ends the press (pointer-up,
//          no click), as a scroll view takes a gesture from its buttons.
//   up     pointer-up to the press; a click when the finger is still over the
//          object that took the press; end-drag when dragging.
// Handlers are called whatever the interactable flags say (a button answers a
// click while not interactable in its own way); Selectables check them.

#include <map>
#include <vector>

#include "engine/app/HookHandle.hpp"
#include "engine/core/Math.hpp"
#include "engine/ui/PointerEventData.hpp"

namespace engine {
class Input;
struct Finger;
class SceneManager;
}  // namespace engine

namespace engine::ui {

class Graphic;

// A graphic hit by a raycast, in the order of the hits (top-most first).
struct RaycastResult {
    Graphic* graphic = nullptr;
    GameObject* gameObject = nullptr;
    int sortOrder = 0;
    int depth = 0;  // draw index within its root canvas
};

// Routes fingers to the UI's pointer handlers.
class EventSystem {
public:
    // Pixels a finger moves from its press before a drag begins.
    static constexpr float kDefaultDragThreshold = 10;

    // Both must outlive this object; it listens to input until it is destroyed.
    EventSystem(SceneManager& scenes, Input& input);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // Every raycast target under the point, top-most first.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
    // Whether a raycast target is under the point.
    bool IsPointerOverGui(Vector2 screenPoint) const;
    // The object a tap at the point would click: the first with an enabled
    // click handler from the top-most target up; null when none takes it.
    GameObject* ClickTargetAt(Vector2 screenPoint) const;

    float DragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(float pixels) { dragThreshold_ = pixels; }

private:
    void OnDown(const Finger& finger);
    void OnUpdate(const Finger& finger);
    void OnUp(const Finger& finger);
    GameObject* TopTarget(Vector2 screenPoint) const;

    SceneManager& scenes_;
    float dragThreshold_ = kDefaultDragThreshold;
    std::map<int, PointerEventData> pointers_;
    std::vector<HookHandle> hooks_;
};

}  // namespace engine::ui
