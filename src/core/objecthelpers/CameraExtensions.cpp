#include "core/objecthelpers/CameraExtensions.hpp"

#include <cmath>

#include "core/objecthelpers/TransformExtensions.hpp"
#include "core/objecthelpers/Vector3Extensions.hpp"
#include "core/objecthelpers/detail/RootCanvas.hpp"
#include "engine/render/components/Camera.hpp"
#include "engine/ui/Canvas.hpp"

namespace vorel {

using engine::Vector3;

bool CameraExtensions::CanSee(const engine::Camera* camera, const engine::Transform* transform) {
    return TransformExtensions::IsVisibleToCamera(transform, camera);
}

bool CameraExtensions::CanSee(const engine::Camera* camera, Vector3 pos) {
    return Vector3Extensions::IsVisibleToCamera(pos, camera);
}

Vector3 CameraExtensions::WorldToScreenSpace(const engine::Camera& camera, const engine::ui::Canvas& targetCanvas,
                                             Vector3 worldPos) {
    // Camera screen points count from the game area's lower-left corner; UI world space counts output pixels,
    // and the root canvas fills the game area, so its screen rect is the offset between the two.
    const engine::Vector2 screen = camera.WorldToScreenPoint({worldPos.x, worldPos.y});
    const engine::Rect area = detail::RootCanvasOf(targetCanvas).ScreenRect();
    const engine::Transform& plane = targetCanvas.GetTransform();
    Vector3 local = plane.InverseTransformPoint({area.x + screen.x, area.y + screen.y, 0});
    local.z = 0;
    return plane.TransformPoint(local);
}

float CameraExtensions::AngleProportion(float angle, float proportion) {
    return std::atan(std::tan(angle * engine::math::kDeg2Rad) * proportion) * engine::math::kRad2Deg;
}

}  // namespace vorel
