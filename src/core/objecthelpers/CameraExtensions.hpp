#pragma once
// CameraExtensions: visibility tests from a camera, world points over a canvas, and a field-of-view helper.

#include "engine/core/Math.hpp"

namespace engine {
class Camera;
class Transform;
}  // namespace engine
namespace engine::ui {
class Canvas;
}

namespace vorel {

class CameraExtensions {
public:
    // Vector3Extensions / TransformExtensions::IsVisibleToCamera with the arguments swapped.
    static bool CanSee(const engine::Camera* camera, const engine::Transform* transform);
    static bool CanSee(const engine::Camera* camera, engine::Vector3 pos);

    // The point of targetCanvas's plane (in UI world space, screen pixels) over which camera shows worldPos.
    static engine::Vector3 WorldToScreenSpace(const engine::Camera& camera, const engine::ui::Canvas& targetCanvas,
                                              engine::Vector3 worldPos);

    // atan(tan(angle) * proportion), both angles in degrees: an angle scaled along its tangent, as a half field
    // of view is by an aspect ratio.
    static float AngleProportion(float angle, float proportion);
};

}  // namespace vorel
