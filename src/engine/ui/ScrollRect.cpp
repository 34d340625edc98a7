/*
 * Moves a content rectangle under a view by dragging, inertia and spring-back, and reports each
 * change. Geometry is compared in the view's local space, while movement is written to the
 * content's anchored position. The drag handlers place the content from where the drag began; once
 * a frame Step measures the drag's velocity or, with no drag, spends that velocity and corrects
 * any overshoot. Step ends by comparing against the last stored boxes and position, which serve
 * both the change event and the next velocity sample.
 */
#include "engine/ui/ScrollRect.hpp"

#include <algorithm>
#include <cmath>

#include "engine/app/Application.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectMask2D.hpp"
#include "engine/ui/UiFactory.hpp"

namespace engine::ui {

namespace {

// Lets one loop serve both axes: 0 is x, any other value is y.
float& At(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float At(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// How far content pulled over by overStretching shows: less and less of each
// further unit, never more than the view's size.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    float sign = overStretching < 0 ? -1.0f : 1.0f;
    // For a view of 100, a pull of 100 shows as (1 - 1 / 1.55) * 100, about 35.5; the result tends
    // to 100 but does not reach it.
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * sign;
}

// A critically damped spring towards target that takes about smoothTime.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    // A polynomial approximation of exp(-x), which keeps the spring stable when a frame is long.
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = 0;
    }
    return output;
}

}  // namespace

// With no viewport set, this object must have a RectTransform of its own, since the result is
// dereferenced.
RectTransform& ScrollRect::ViewRect() const {
    if (RectTransform* v = viewport_.Get()) return *v;
    return *GetComponent<RectTransform>();
}

ScrollRect::Bounds ScrollRect::ViewBox() const {
    Rect r = ViewRect().GetRect();
    return {{r.x, r.y}, {r.x + r.width, r.y + r.height}};
}

// Takes the content's corners through screen space into the view's local space. Without content,
// or when the view cannot be inverted, the box is empty at the origin.
ScrollRect::Bounds ScrollRect::ContentBox() const {
    RectTransform* content = content_.Get();
    if (content == nullptr) return {};
    const RectTransform& view = ViewRect();
    Bounds b{{1e30f, 1e30f}, {-1e30f, -1e30f}};
    for (Vector2 corner : content->GetWorldCorners()) {
        Vector2 local;
        if (!view.ScreenPointToLocalPoint(corner, local)) return {};
        b.min = {std::min(b.min.x, local.x), std::min(b.min.y, local.y)};
        b.max = {std::max(b.max.x, local.x), std::max(b.max.y, local.y)};
    }
    // Content smaller than the view behaves as if it filled it, held at its
    // pivot: a short list pinned to the top stays at the top.
    Bounds v = ViewBox();
    Vector2 pivot = content->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        float size = At(b.max, axis) - At(b.min, axis);
        float excess = (At(v.max, axis) - At(v.min, axis)) - size;
        if (excess <= 0) continue;
        // Shifts the centre so that the growth goes to the side away from the pivot. With a view
        // 100 tall and content from -40 to 0 with pivot 1, excess is 60, the centre moves from -20
        // to -50, and the box becomes -100 to 0: the top has not moved.
        float centre = (At(b.min, axis) + At(b.max, axis)) / 2 - excess * (At(pivot, axis) - 0.5f);
        float half = (size + excess) / 2;
        At(b.min, axis) = centre - half;
        At(b.max, axis) = centre + half;
    }
    return b;
}

Rect ScrollRect::ViewBounds() const {
    Bounds b = ViewBox();
    return {b.min.x, b.min.y, b.Size().x, b.Size().y};
}

Rect ScrollRect::ContentBounds() const {
    Bounds b = ContentBox();
    return {b.min.x, b.min.y, b.Size().x, b.Size().y};
}

// The result is zero on a locked axis and where the content covers the view. With a view from 0 to
// 100 and content from 0 to 300, a delta of 20 opens a gap on the left and gives -20. The small
// tolerance keeps rounding from counting as a gap.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType_ == MovementType::Unrestricted || content_.Get() == nullptr) return offset;
    Bounds c = ContentBox();
    Bounds v = ViewBox();
    if (horizontal_) {
        float minOffset = v.min.x - (c.min.x + delta.x);
        float maxOffset = v.max.x - (c.max.x + delta.x);
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical_) {
        float minOffset = v.min.y - (c.min.y + delta.y);
        float maxOffset = v.max.y - (c.max.y + delta.y);
        // The top edge wins: a list pulled down past its top comes back to it.
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

// A locked axis keeps its present value, so callers may compute both axes freely.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* content = content_.Get();
    if (content == nullptr) return;
    Vector2 now = content->AnchoredPosition();
    if (!horizontal_) position.x = now.x;
    if (!vertical_) position.y = now.y;
    if (!(position == now)) content->SetAnchoredPosition(position);
}

bool ScrollRect::LocalCursor(const PointerEventData& eventData, Vector2& local) const {
    return ViewRect().ScreenPointToLocalPoint(eventData.position, local);
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    // A second pointer is ignored while one is dragging, so it cannot reset the start points.
    if (!IsActiveAndEnabled() || content_.Get() == nullptr || dragging_) return;
    Vector2 local;
    if (!LocalCursor(eventData, local)) return;
    pointerStartLocal_ = local;
    contentStartPosition_ = content_->AnchoredPosition();
    // Taking hold of moving content stops it.
    velocity_ = {};
    dragging_ = true;
    dragPointer_ = eventData.pointerId;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || eventData.pointerId != dragPointer_ || content_.Get() == nullptr) return;
    Vector2 local;
    if (!LocalCursor(eventData, local)) return;
    // Measured from the start of the drag, not from the last event, so the rubber resistance
    // applies to the whole pull and does not compound.
    Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
    Vector2 offset = CalculateOffset(position - content_->AnchoredPosition());
    position += offset;
    if (movementType_ == MovementType::Elastic) {
        Vector2 viewSize = ViewBox().Size();
        for (int axis = 0; axis < 2; ++axis) {
            // The offset has already put the content on its edge; this lets part of the pull show
            // again. Pulled 100 too far in a view of 100, the offset is -100 and the content ends
            // about 35.5 past the edge.
            if (At(offset, axis) != 0) At(position, axis) -= RubberDelta(At(offset, axis), At(viewSize, axis));
        }
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    // Only the pointer that began the drag can end it. The velocity is kept, for Step to carry on
    // with.
    if (eventData.pointerId != dragPointer_) return;
    dragging_ = false;
    dragPointer_ = -1;
}

void ScrollRect::OnDisable() {
    // A drag left open here would make OnBeginDrag refuse later ones.
    dragging_ = false;
    dragPointer_ = -1;
    velocity_ = {};
}

void ScrollRect::LateUpdate() {
    Application* app = Application::TryCurrent();
    Step(app != nullptr ? static_cast<float>(app->GetTime().UnscaledDeltaTime()) : 0.0f);
}

void ScrollRect::Step(float dt) {
    RectTransform* content = content_.Get();
    if (content == nullptr) return;
    // Seeds the comparison values, so the first velocity sample is not measured from zero.
    if (!hasPrev_) {
        prevPosition_ = content->AnchoredPosition();
        prevContent_ = ContentBox();
        prevView_ = ViewBox();
        hasPrev_ = true;
    }
    if (dt > 0) {
        Vector2 offset = CalculateOffset({0, 0});
        if (!dragging_ && (!(offset == Vector2{}) || !(velocity_ == Vector2{}))) {
            Vector2 position = content->AnchoredPosition();
            for (int axis = 0; axis < 2; ++axis) {
                float& v = At(velocity_, axis);
                if (movementType_ == MovementType::Elastic && At(offset, axis) != 0) {
                    float now = At(position, axis);
                    // The target is where the content would touch its edge; v carries the fling's
                    // speed into the spring.
                    At(position, axis) = SmoothDamp(now, now + At(offset, axis), v, elasticity_, dt);
                    if (std::fabs(v) < 1) v = 0;
                } else if (inertia_) {
                    // The power makes the decay independent of frame rate: at a rate of 0.135, a
                    // speed of 1000 falls to 135 after one second, however it is divided into
                    // frames.
                    v *= std::pow(decelerationRate_, dt);
                    if (std::fabs(v) < 1) v = 0;
                    At(position, axis) += v * dt;
                } else {
                    v = 0;
                }
            }
            if (movementType_ == MovementType::Clamped) {
                // Tests the position before it is written, so clamped content is not placed
                // outside even for a frame.
                Vector2 clampOffset = CalculateOffset(position - content->AnchoredPosition());
                position += clampOffset;
                // Against the stop, the way out is closed.
                if (clampOffset.x != 0) velocity_.x = 0;
                if (clampOffset.y != 0) velocity_.y = 0;
            }
            SetContentAnchoredPosition(position);
        }
        if (dragging_ && inertia_) {
            // prevPosition_ still holds the last frame's position, so this must come before
            // NotifyIfChanged. The blend smooths uneven pointer movement (a fifth of the way at
            // 0.02 s), and holding still lets the velocity fade before release.
            Vector2 fresh = (content->AnchoredPosition() - prevPosition_) / dt;
            velocity_ = Vector2::Lerp(velocity_, fresh, std::min(1.0f, dt * 10));
        }
    }
    NotifyIfChanged();
}

void ScrollRect::NotifyIfChanged() {
    RectTransform* content = content_.Get();
    if (content == nullptr) return;
    Bounds c = ContentBox(), v = ViewBox();
    Vector2 position = content->AnchoredPosition();
    auto same = [](const Bounds& a, const Bounds& b) { return a.min == b.min && a.max == b.max; };
    if (same(c, prevContent_) && same(v, prevView_) && position == prevPosition_) return;
    // Stored before the event is raised, so a listener that scrolls the content is noticed on the
    // next Step.
    prevContent_ = c;
    prevView_ = v;
    prevPosition_ = position;
    onValueChanged_.Invoke(NormalizedPosition());
}

float ScrollRect::HorizontalNormalizedPosition() const {
    Bounds c = ContentBox(), v = ViewBox();
    float hidden = c.Size().x - v.Size().x;
    if (hidden <= 0.001f) return v.min.x > c.min.x ? 1.0f : 0.0f;
    // With 300 of content in a view of 100, hidden is 200; a left edge 50 before the view's gives
    // 0.25. Overpulled content gives values outside 0 to 1.
    return (v.min.x - c.min.x) / hidden;
}

float ScrollRect::VerticalNormalizedPosition() const {
    Bounds c = ContentBox(), v = ViewBox();
    float hidden = c.Size().y - v.Size().y;
    if (hidden <= 0.001f) return v.min.y > c.min.y ? 1.0f : 0.0f;
    return (v.min.y - c.min.y) / hidden;
}

void ScrollRect::SetNormalizedPosition(Vector2 v) {
    SetNormalizedOnAxis(v.x, 0);
    SetNormalizedOnAxis(v.y, 1);
}

void ScrollRect::SetNormalizedOnAxis(float value, int axis) {
    RectTransform* content = content_.Get();
    if (content == nullptr) return;
    Bounds c = ContentBox(), v = ViewBox();
    float hidden = At(c.Size(), axis) - At(v.Size(), axis);
    if (hidden <= 0.001f) return;  // it all shows: there is nowhere to scroll to
    // The reverse of the normalised getters: finds where the content's lower edge must lie, then
    // moves the anchored position by the difference. The value is not clamped, and the axis locks
    // do not apply.
    float contentMin = At(v.min, axis) - value * hidden;
    Vector2 position = content->AnchoredPosition();
    float want = At(position, axis) + contentMin - At(c.min, axis);
    if (std::fabs(want - At(position, axis)) <= 0.01f) return;
    At(position, axis) = want;
    content->SetAnchoredPosition(position);
    // Otherwise leftover inertia would carry the content away from the requested place.
    At(velocity_, axis) = 0;
}

ScrollRect& CreateScrollView(std::string name, Transform& parent, Vector2 size) {
    GameObject& root = CreateUiObject(std::move(name), parent);
    auto& rootRect = *root.GetComponent<RectTransform>();
    rootRect.SetSizeDelta(size);
    // Transparent, but a raycast target: a drag over an empty part of the list still scrolls it.
    root.AddComponent<Image>().SetColor(Color::Clear());

    GameObject& viewport = CreateUiObject("Viewport", root.GetTransform());
    auto& viewRect = *viewport.GetComponent<RectTransform>();
    viewRect.Stretch();
    viewport.AddComponent<RectMask2D>();

    GameObject& content = CreateUiObject("Content", viewport.GetTransform());
    auto& contentRect = *content.GetComponent<RectTransform>();
    // The vertical anchors coincide, so the size delta's y is the height itself, while its x of 0
    // means the viewport's full width. With the pivot at the top, added height extends downwards.
    contentRect.SetAnchors({0, 1}, {1, 1});
    contentRect.SetPivot({0.5f, 1});
    contentRect.SetAnchoredPosition({0, 0});
    contentRect.SetSizeDelta({0, size.y});

    auto& scroll = root.AddComponent<ScrollRect>();
    scroll.SetViewport(&viewRect);
    scroll.SetContent(&contentRect);
    return scroll;
}

}  // namespace engine::ui
