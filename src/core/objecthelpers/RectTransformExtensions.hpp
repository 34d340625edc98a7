#pragma once
// RectTransformExtensions: on-screen tests, bounds in another space and a plain rectangle of a UI rectangle.

#include "core/objecthelpers/Bounds.hpp"
#include "engine/core/Math.hpp"

namespace engine {
class Transform;
}
namespace engine::ui {
class RectTransform;
}

namespace vorel {

class RectTransformExtensions {
public:
    // How many of the four world corners lie on the screen: x in [left, right) and y in [bottom, top) of the
    // screen area the root canvas fills (the whole game area when there is no canvas above). UI world space is
    // screen pixels already, so no camera takes part.
    static int CountCornersVisibleFrom(const engine::ui::RectTransform& rectTransform);
    static bool IsFullyVisibleFrom(const engine::ui::RectTransform& rectTransform);  // all four
    static bool IsVisibleFrom(const engine::ui::RectTransform& rectTransform);       // at least one

    // The box around source's four world corners in target's local space; the empty box without a source.
    static Bounds TransformBoundsTo(const engine::ui::RectTransform* source, const engine::Transform& target);
    // x, y: the world position; width, height: the rectangle's size.
    static engine::Rect SimpleRect(const engine::ui::RectTransform& t);
};

}  // namespace vorel
