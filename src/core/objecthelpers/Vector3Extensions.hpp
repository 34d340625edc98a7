#pragma once
// Vector3Extensions: swizzles, rounding, angles, lines, random points and camera visibility of 3D vectors.

#include <optional>

#include "core/objecthelpers/Vector3Int.hpp"
#include "engine/core/Math.hpp"

namespace engine {
class Camera;
}

namespace vorel {

class Vector3Extensions {
public:
    static constexpr engine::Vector2 xy(engine::Vector3 v) { return {v.x, v.y}; }
    static constexpr engine::Vector2 xz(engine::Vector3 v) { return {v.x, v.z}; }
    static constexpr engine::Vector2 yz(engine::Vector3 v) { return {v.y, v.z}; }
    static constexpr engine::Vector2 zy(engine::Vector3 v) { return {v.z, v.y}; }
    static constexpr engine::Vector3 x0z(engine::Vector3 v) { return {v.x, 0, v.z}; }
    static engine::Vector3 Abs(engine::Vector3 v);

    // Squared distance strictly below threshold squared.
    static bool Approximately(engine::Vector3 first, engine::Vector3 second, float threshold);
    // Each component rounded down, or with willRound to the nearest integer with halves to the even neighbour.
    // Values beyond the int range saturate at its ends; NaN gives 0.
    static Vector3Int ToInt(engine::Vector3 v, bool willRound = false);
    // Unsigned angle between vec2 - vec1 and +x in degrees, negative when vec2 lies below vec1: [-180, 180].
    static float AngleTo(engine::Vector3 vec1, engine::Vector3 vec2);
    // Distance from v to the line through origin along direction (any length; a zero direction leaves the
    // point origin, so the distance to it).
    static float DistanceToLine(engine::Vector3 v, engine::Vector3 origin, engine::Vector3 direction);
    // The point of that line closest to v (origin for a zero direction).
    static engine::Vector3 NearestPointOnLine(engine::Vector3 v, engine::Vector3 origin, engine::Vector3 direction);
    // A point on the circle of radius about center in the x-y plane at a random angle (global generator);
    // angle 0 is straight up, growing clockwise.
    static engine::Vector3 GetRandomPositionOnCircle(engine::Vector3 center, float radius);
    // Components drawn from [-1, 1], then normalised (zero when too short).
    static engine::Vector3 RandomVector3();
    // A copy of origin with each given component replaced.
    static constexpr engine::Vector3 With(engine::Vector3 origin, std::optional<float> x = std::nullopt,
                                          std::optional<float> y = std::nullopt,
                                          std::optional<float> z = std::nullopt) {
        return {x.value_or(origin.x), y.value_or(origin.y), z.value_or(origin.z)};
    }

    // Whether pos falls inside the camera's viewport (edges included); false without a camera. The cameras are
    // orthographic and draw at every depth, so z plays no part.
    static bool IsVisibleToCamera(engine::Vector3 pos, const engine::Camera* camera);
};

}  // namespace vorel
