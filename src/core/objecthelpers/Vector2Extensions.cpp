/*
 * Computes on vectors passed by value, with angles in degrees outside and radians inside the
 * trigonometric calls. AngleTo is built on ToAngle and inherits its range and its jump at straight
 * down.
 */
#include "core/objecthelpers/Vector2Extensions.hpp"

#include <algorithm>
#include <cmath>

#include "engine/app/Random.hpp"

namespace vorel {

using engine::Vector2;
using engine::math::kDeg2Rad;
using engine::math::kRad2Deg;

Vector2 Vector2Extensions::Abs(Vector2 v) {
    return {std::fabs(v.x), std::fabs(v.y)};
}

float Vector2Extensions::ToAngle(Vector2 v) {
    const Vector2 n = v.Normalized();
    // Clamped: a normalised component may land a rounding step beyond +-1, where asin and acos give NaN.
    if (n.x > 0) return std::asin(std::clamp(n.y, -1.0f, 1.0f)) * kRad2Deg;
    // Reached with x at or left of zero: (-1, 1) gives acos(-0.707) = 135.
    if (n.y > 0) return std::acos(std::clamp(n.x, -1.0f, 1.0f)) * kRad2Deg;
    // (-1, -1) gives 45 + 180 = 225, and straight down gives 90 + 180 = 270.
    return std::asin(std::clamp(-n.y, -1.0f, 1.0f)) * kRad2Deg + 180.0f;
}

float Vector2Extensions::AngleTo(Vector2 first, Vector2 second) {
    // From (1, -1) at -45 to (-1, -1) at 225 the result is 270, not -90.
    return ToAngle(second) - ToAngle(first);
}

Vector2 Vector2Extensions::Rotate(Vector2 v, float degrees) {
    const float r = degrees * kDeg2Rad;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

Vector2 Vector2Extensions::RandomVector2() {
    auto& random = engine::Random::Global();
    const float x = random.Range(-1.0f, 1.0f);
    const float y = random.Range(-1.0f, 1.0f);
    return Vector2{x, y}.Normalized();
}

}  // namespace vorel
