#pragma once
// RectTransform: the rectangle of a UI object, placed against its parent's
// rectangle by anchors, pivot, anchored position and size delta. It sits
// beside the object's Transform: the Transform keeps the hierarchy, rotation
// and scale; the RectTransform writes the Transform's local x and y from the
// anchors when it is edited and whenever it is read, so a parent that
// resizes moves its children (their Transforms catch up when the children
// are read or drawn).
// A change made to the Transform's local position from outside (a tween, a
// re-parent keeping the world placement) is taken into the anchored position.
//
// UI world space is screen pixels (origin lower-left, y up): a root Canvas
// maps its canvas units onto the screen with its scale factor.

#include <array>
#include <cstdint>

#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"

namespace engine::ui {

enum class Axis { Horizontal = 0, Vertical = 1 };

// The rectangle of a UI object relative to its parent's.
class RectTransform final : public Component {
public:
    Vector2 AnchorMin() const { return anchorMin_; }
    Vector2 AnchorMax() const { return anchorMax_; }
    Vector2 Pivot() const { return pivot_; }
    Vector2 AnchoredPosition() const;
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    void SetSizeDelta(Vector2 v);
    // Sets the size along one axis to size, keeping the anchors (changes the size delta).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Fills the parent: anchors (0,0)-(1,1), no offsets.
    void Stretch();

    // Forwarded to the Transform.
    Vector3 LocalScale() const;
    void SetLocalScale(Vector3 scale);
    float LocalRotationZ() const;
    void SetLocalRotationZ(float degrees);

    // The rectangle in local units, relative to the pivot (x, y: lower-left).
    Rect GetRect() const;
    Vector2 Size() const { return {GetRect().width, GetRect().height}; }
    // Corners in UI world space (screen pixels): lower-left, upper-left,
    // upper-right, lower-right.
    std::array<Vector2, 4> GetWorldCorners() const;
    // The axis-aligned screen box around the world corners.
    Rect ScreenRect() const;
    // The screen point in this rectangle's local space; false when the
    // placement cannot be inverted (a zero scale).
    bool ScreenPointToLocalPoint(Vector2 screenPoint, Vector2& localPoint) const;
    bool RectangleContainsScreenPoint(Vector2 screenPoint) const;

    // The parent's RectTransform, or null (a root canvas, or a parent without one).
    RectTransform* ParentRect() const;
    // Grows whenever the computed rectangle or the anchored position changes
    // (own edits, a parent's resize); layout code compares it to what it saw.
    std::uint64_t Version() const;

private:
    void Sync() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    mutable Vector2 anchoredPosition_{0, 0};
    Vector2 sizeDelta_{100, 100};

    mutable Rect rect_{};
    mutable Vector2 written_{};  // the local x, y last written to the Transform
    mutable bool hasWritten_ = false;
    mutable std::uint64_t version_ = 1;
};

}  // namespace engine::ui
