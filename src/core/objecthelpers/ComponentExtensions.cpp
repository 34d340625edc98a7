/*
 * Maps a world point to a position on a canvas by way of the camera's viewport, so the result
 * depends on the canvas's size and not on where the canvas lies.
 */
#include "core/objecthelpers/ComponentExtensions.hpp"

#include "core/objecthelpers/detail/RootCanvas.hpp"
#include "engine/render/components/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"

namespace vorel {

engine::Vector2 ComponentExtensions::WorldToCanvas(const engine::ui::Canvas& canvas, engine::Vector3 worldPosition,
                                                   const engine::Camera* camera) {
    if (camera == nullptr) camera = engine::Camera::Main();
    if (camera == nullptr) return {};  // nothing sees the point; the canvas centre is the neutral answer
    const engine::Vector2 p = camera->WorldToViewportPoint({worldPosition.x, worldPosition.y});
    const engine::ui::RectTransform* rect = canvas.GetRectTransform();
    // SizeDelta is taken as the canvas's full size; without a rectangle the size is zero and every
    // point maps to zero.
    const engine::Vector2 size = rect ? rect->SizeDelta() : engine::Vector2{};
    // Moves the origin from the lower-left corner to the centre: viewport (0.75, 0.5) on an 800 by
    // 600 canvas gives (600 - 400, 300 - 300) = (200, 0).
    return {p.x * size.x - size.x / 2, p.y * size.y - size.y / 2};
}

engine::Vector2 ComponentExtensions::WorldToRootCanvas(const engine::ui::Canvas& canvas, engine::Vector3 worldPosition,
                                                       const engine::Camera* camera) {
    return WorldToCanvas(detail::RootCanvasOf(canvas), worldPosition, camera);
}

}  // namespace vorel
