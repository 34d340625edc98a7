#pragma once
// Vector2Extensions: swizzles, angles, rotation and random directions of 2D vectors.

#include "engine/core/Math.hpp"

namespace vorel {

class Vector2Extensions {
public:
    // (x, y, 0) and (x, 0, y).
    static constexpr engine::Vector3 xy0(engine::Vector2 v) { return {v.x, v.y, 0}; }
    static constexpr engine::Vector3 x0y(engine::Vector2 v) { return {v.x, 0, v.y}; }
    static engine::Vector2 Abs(engine::Vector2 v);
    // Direction angle in degrees in (-90, 270]: the right half gives -90..90, the left half 90..270; the zero
    // vector gives 180.
    static float ToAngle(engine::Vector2 v);
    // ToAngle(second) - ToAngle(first), not wrapped.
    static float AngleTo(engine::Vector2 first, engine::Vector2 second);
    // Counter-clockwise for positive degrees.
    static engine::Vector2 Rotate(engine::Vector2 v, float degrees);
    // Components drawn from [-1, 1] by the global generator, then normalised (zero when too short).
    static engine::Vector2 RandomVector2();
};

}  // namespace vorel
