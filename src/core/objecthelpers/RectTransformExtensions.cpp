/*
 * Answers on-screen questions about UI rectangles and measures them in other spaces. Both
 * visibility tests are thresholds on a single corner count, so they share its idea of the screen.
 * The bounds are the running minimum and maximum of the same world corners after conversion to the
 * target's space.
 */
#include "core/objecthelpers/RectTransformExtensions.hpp"

#include <algorithm>

#include "core/objecthelpers/detail/RootCanvas.hpp"
#include "engine/render/components/Camera.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"

namespace vorel {

using engine::Vector2;
using engine::Vector3;

int RectTransformExtensions::CountCornersVisibleFrom(const engine::ui::RectTransform& rectTransform) {
    engine::Rect screen{0, 0, engine::Camera::ScreenSize().x, engine::Camera::ScreenSize().y};
    if (const auto* canvas = rectTransform.GetGameObject().GetComponentInParent<engine::ui::Canvas>(true)) {
        // The root canvas is used rather than the nearest one, since a nested canvas may cover
        // only part of the screen.
        screen = detail::RootCanvasOf(*canvas).ScreenRect();
    }
    int visible = 0;
    for (Vector2 corner : rectTransform.GetWorldCorners()) {
        // Half-open, as pixel ranges are: the right and top edges are the first pixels off the screen.
        const bool inX = corner.x >= screen.x && corner.x < screen.x + screen.width;
        // On a screen 600 high starting at y 0, a corner at 599 is inside and one at 600 is
        // outside.
        const bool inY = corner.y >= screen.y && corner.y < screen.y + screen.height;
        if (inX && inY) ++visible;
    }
    return visible;
}

bool RectTransformExtensions::IsFullyVisibleFrom(const engine::ui::RectTransform& rectTransform) {
    return CountCornersVisibleFrom(rectTransform) == 4;
}

bool RectTransformExtensions::IsVisibleFrom(const engine::ui::RectTransform& rectTransform) {
    return CountCornersVisibleFrom(rectTransform) > 0;
}

Bounds RectTransformExtensions::TransformBoundsTo(const engine::ui::RectTransform* source,
                                                  const engine::Transform& target) {
    if (source == nullptr) return {};
    const auto corners = source->GetWorldCorners();
    // Starts from a real corner instead of zero; otherwise a rectangle lying wholly to one side of
    // the target's origin would get a box stretched to reach that origin.
    Vector3 lo = target.InverseTransformPoint(corners[0]);
    Vector3 hi = lo;
    for (Vector2 corner : corners) {
        // All four corners are converted because rotation can make any of them the extreme. A 2 by
        // 2 square centred on a target turned by 45 degrees has its corners about 1.414 out along
        // the axes, so the box's half-extents are 1.414.
        const Vector3 p = target.InverseTransformPoint(corner);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    return Bounds::FromMinMax(lo, hi);
}

engine::Rect RectTransformExtensions::SimpleRect(const engine::ui::RectTransform& t) {
    // Combines two sources: the transform's world position and the size from GetRect, whose own x
    // and y are dropped. The size is not converted to world space here.
    const Vector3 p = t.GetTransform().Position();
    const engine::Rect r = t.GetRect();
    return {p.x, p.y, r.width, r.height};
}

}  // namespace vorel
