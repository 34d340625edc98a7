/*
 * Merges the world boxes of an object's renderers into one and derives a uniform scale factor from
 * the result. Both bounds queries run the same loop and differ only in whether disabled renderers
 * count. Scaling measures the enabled ones afresh on each call.
 */
#include "core/objecthelpers/SceneObjectExtensions.hpp"

#include <algorithm>
#include <limits>

#include "core/objecthelpers/detail/RendererBounds.hpp"
#include "engine/render/components/Renderer.hpp"

namespace vorel {

namespace {

Bounds Enclose(const engine::GameObject& object, bool enabledOnly) {
    Bounds box;
    bool any = false;
    for (const engine::Renderer* r : object.GetComponentsInChildren<engine::Renderer>()) {
        if (enabledOnly && !r->Enabled()) continue;
        const Bounds b = detail::RendererBounds(*r);
        if (any) {
            box.Encapsulate(b);
        } else {
            box = b;  // starts from the first renderer, not from the origin
            any = true;
        }
    }
    return box;
}

}  // namespace

Bounds SceneObjectExtensions::GetVisibleBounds(const engine::GameObject& object) {
    return Enclose(object, true);
}

Bounds SceneObjectExtensions::GetBounds(const engine::GameObject& object) {
    return Enclose(object, false);
}

void SceneObjectExtensions::ScaleToBounds(engine::GameObject& object, const Bounds& targetBounds) {
    const engine::Vector3 visible = GetVisibleBounds(object).Size();
    const engine::Vector3 target = targetBounds.Size();
    float factor = std::numeric_limits<float>::infinity();
    const float visibleAxes[] = {visible.x, visible.y, visible.z};
    const float targetAxes[] = {target.x, target.y, target.z};
    // A visible size of 4 x 2 x 0 against a target of 2 x 2 x 5 gives 0.5 on x and 1 on y, skips
    // z, and ends with 0.5.
    for (int i = 0; i < 3; ++i) {
        // A flat axis (always z for sprites) would divide by zero; it says nothing about the fit.
        if (visibleAxes[i] != 0) factor = std::min(factor, targetAxes[i] / visibleAxes[i]);
    }
    // Still infinite when the visible box is flat on all three axes, as with no enabled renderer;
    // multiplying by it would ruin the scale.
    if (factor == std::numeric_limits<float>::infinity()) return;
    engine::Transform& t = object.GetTransform();
    // Multiplied into the existing scale, because the measured size already includes it.
    t.SetLocalScale(t.LocalScale() * factor);
}

}  // namespace vorel
