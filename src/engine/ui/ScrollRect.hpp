#pragma once
// ScrollRect: a scroll view. The content rectangle (a child of the viewport)
// moves under the viewport's clip as a finger drags, keeps moving after the
// finger lifts while its velocity decays (inertia), and is held inside the
// viewport by springing back (elastic), by a hard stop (clamped) or not at
// all (unrestricted). Positions are the content's anchored position, in
// canvas units; the content and viewport are assumed unscaled and unrotated
// relative to each other. Time is unscaled: a paused game still scrolls.
//
// Normalised position: 0 shows the content's left (bottom) edge, 1 its right
// (top) edge; content no larger than the view answers 0 or 1 by which side
// it sticks out of, or 0.

#include <string>

#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/ui/PointerEventData.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiEvent.hpp"

namespace engine::ui {

// Drags a content rectangle around inside a viewport.
class ScrollRect final : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    RectTransform* Content() const { return content_.Get(); }
    void SetContent(RectTransform* content) { content_ = content; }
    // The clipping rectangle; this object's own when unset.
    RectTransform* Viewport() const { return viewport_.Get(); }
    void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
    RectTransform& ViewRect() const;

    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool v) { horizontal_ = v; }
    bool Vertical() const { return vertical_; }
    void SetVertical(bool v) { vertical_ = v; }
    MovementType GetMovementType() const { return movementType_; }
    void SetMovementType(MovementType m) { movementType_ = m; }
    // Seconds the elastic spring takes to settle, roughly.
    float Elasticity() const { return elasticity_; }
    void SetElasticity(float v) { elasticity_ = v; }
    bool Inertia() const { return inertia_; }
    void SetInertia(bool v) { inertia_ = v; }
    // The share of its velocity the content keeps after one second.
    float DecelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float v) { decelerationRate_ = math::Clamp01(v); }

    // Canvas units per second.
    Vector2 Velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    bool IsDragging() const { return dragging_; }

    Vector2 NormalizedPosition() const { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 v);
    float HorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedOnAxis(v, 0); }
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float v) { SetNormalizedOnAxis(v, 1); }

    // The view's and the content's boxes in the view's local space (the
    // content's grown to the view's size, kept at its pivot, when smaller).
    Rect ViewBounds() const;
    Rect ContentBounds() const;

    // Raised with the normalised position once a frame in which the content moved or resized.
    UiEvent<Vector2>& OnValueChanged() { return onValueChanged_; }

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

    // One frame of inertia and spring-back over dt unscaled seconds (LateUpdate calls it).
    void Step(float dt);

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Bounds {
        Vector2 min, max;
        Vector2 Size() const { return max - min; }
    };
    Bounds ViewBox() const;
    Bounds ContentBox() const;
    // How far the content must move to come back inside the view, had it moved by delta.
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedOnAxis(float value, int axis);
    bool LocalCursor(const PointerEventData& eventData, Vector2& local) const;
    void NotifyIfChanged();

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;

    Vector2 velocity_;
    bool dragging_ = false;
    int dragPointer_ = -1;
    Vector2 pointerStartLocal_;
    Vector2 contentStartPosition_;
    Vector2 prevPosition_;
    Bounds prevContent_, prevView_;
    bool hasPrev_ = false;
    UiEvent<Vector2> onValueChanged_;
};

// A scroll view under parent: this object (a transparent raycast target that
// takes the drags) > "Viewport" (stretched, clipped by a RectMask2D) >
// "Content" (anchored to the viewport's top edge, full width, pivot at the
// top). Size is in canvas units; fill Content and give it a layout group and
// a content size fitter as the list needs.
ScrollRect& CreateScrollView(std::string name, Transform& parent, Vector2 size);

}  // namespace engine::ui
