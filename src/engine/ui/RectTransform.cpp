#include "engine/ui/RectTransform.hpp"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"

namespace engine::ui {

Vector2 RectTransform::AnchoredPosition() const {
    Sync();
    return anchoredPosition_;
}

void RectTransform::SetAnchorMin(Vector2 v) {
    anchorMin_ = v;
    Sync();  // the Transform is current at once, for code that reads it directly
}
void RectTransform::SetAnchorMax(Vector2 v) {
    anchorMax_ = v;
    Sync();  // the Transform is current at once, for code that reads it directly
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    Sync();  // the Transform is current at once, for code that reads it directly
}
void RectTransform::SetPivot(Vector2 v) {
    pivot_ = v;
    Sync();  // the Transform is current at once, for code that reads it directly
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
    Sync();  // adopt any outside edit first, so it is not applied on top of v
    anchoredPosition_ = v;
    Sync();  // the Transform is current at once, for code that reads it directly
}
void RectTransform::SetSizeDelta(Vector2 v) {
    sizeDelta_ = v;
    Sync();  // the Transform is current at once, for code that reads it directly
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    RectTransform* parent = ParentRect();
    Vector2 parentSize = parent ? parent->Size() : Vector2{};
    if (axis == Axis::Horizontal) {
        sizeDelta_.x = size - parentSize.x * (anchorMax_.x - anchorMin_.x);
    } else {
        sizeDelta_.y = size - parentSize.y * (anchorMax_.y - anchorMin_.y);
    }
    Sync();  // the Transform is current at once, for code that reads it directly
}

void RectTransform::Stretch() {
    Sync();
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    anchoredPosition_ = {0, 0};
    sizeDelta_ = {0, 0};
    Sync();  // the Transform is current at once, for code that reads it directly
}

Vector3 RectTransform::LocalScale() const {
    return GetTransform().LocalScale();
}
void RectTransform::SetLocalScale(Vector3 scale) {
    GetTransform().SetLocalScale(scale);
}
float RectTransform::LocalRotationZ() const {
    return GetTransform().LocalRotationZ();
}
void RectTransform::SetLocalRotationZ(float degrees) {
    GetTransform().SetLocalRotationZ(degrees);
}

RectTransform* RectTransform::ParentRect() const {
    Transform* parent = GetTransform().Parent();
    return parent ? parent->GetGameObject().GetComponent<RectTransform>() : nullptr;
}

void RectTransform::Sync() const {
    // Cheap enough to run on every read: UI trees are a few levels deep, and
    // the parent's rectangle must be current before this one is.
    const RectTransform* parent = ParentRect();
    Rect pr = parent ? parent->GetRect() : Rect{};
    Transform& t = GetTransform();
    Vector3 local = t.LocalPosition();
    Vector2 span{anchorMax_.x - anchorMin_.x, anchorMax_.y - anchorMin_.y};
    Vector2 size{pr.width * span.x + sizeDelta_.x, pr.height * span.y + sizeDelta_.y};
    Rect r{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    Vector2 anchorRef{pr.x + pr.width * (anchorMin_.x + span.x * pivot_.x),
                      pr.y + pr.height * (anchorMin_.y + span.y * pivot_.y)};
    const std::uint64_t before = version_;
    if (hasWritten_ && (local.x != written_.x || local.y != written_.y)) {
        // Measured against the current parent: a re-parent changes the reference too.
        anchoredPosition_ = Vector2{local.x, local.y} - anchorRef;
        ++version_;
    }
    Vector2 want = anchorRef + anchoredPosition_;
    if (want.x != local.x || want.y != local.y) {
        t.SetLocalPosition({want.x, want.y, local.z});
        ++version_;
    }
    written_ = want;
    hasWritten_ = true;
    if (!(r == rect_)) {
        rect_ = r;
        ++version_;
    }
    // A rectangle that moved or resized may change the layout it is in.
    if (version_ != before) t.MarkSubtreeChanged();
}

Rect RectTransform::GetRect() const {
    Sync();
    return rect_;
}

std::uint64_t RectTransform::Version() const {
    Sync();
    return version_;
}

std::array<Vector2, 4> RectTransform::GetWorldCorners() const {
    Rect r = GetRect();
    const Transform& t = GetTransform();
    auto at = [&](float x, float y) {
        Vector3 p = t.TransformPoint({x, y, 0});
        return Vector2{p.x, p.y};
    };
    return {at(r.x, r.y), at(r.x, r.y + r.height), at(r.x + r.width, r.y + r.height), at(r.x + r.width, r.y)};
}

Rect RectTransform::ScreenRect() const {
    auto c = GetWorldCorners();
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const auto& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

bool RectTransform::ScreenPointToLocalPoint(Vector2 screenPoint, Vector2& localPoint) const {
    Sync();
    Vector3 s = GetTransform().LossyScale();
    if (std::fabs(s.x) < 1e-6f || std::fabs(s.y) < 1e-6f) return false;
    Vector3 p = GetTransform().InverseTransformPoint({screenPoint.x, screenPoint.y, 0});
    localPoint = {p.x, p.y};
    return std::isfinite(p.x) && std::isfinite(p.y);
}

bool RectTransform::RectangleContainsScreenPoint(Vector2 screenPoint) const {
    Vector2 local;
    return ScreenPointToLocalPoint(screenPoint, local) && GetRect().Contains(local);
}

}  // namespace engine::ui
