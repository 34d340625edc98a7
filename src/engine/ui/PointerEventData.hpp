#pragma once
// PointerEventData and the pointer handler interfaces the EventSystem calls
// on UI components (a component may implement several).

#include "engine/core/Math.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Ref.hpp"

namespace engine::ui {

// One finger's gesture as the UI sees it; valid during the handler call.
struct PointerEventData {
    int pointerId = 0;                      // the finger's index
    Vector2 position;                       // screen pixels, y up
    Vector2 delta;                          // since the last event of this finger
    Vector2 pressPosition;                  // where it went down
    Ref<GameObject> pointerPress;           // the object that took the press (down or click handler)
    Ref<GameObject> pointerDrag;            // the object that takes the drag
    Ref<GameObject> pointerCurrentRaycast;  // the top-most raycast target under the finger, if any
    Ref<GameObject> pointerPressRaycast;    // the one under it when it went down
    bool dragging = false;
    bool eligibleForClick = false;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine::ui
