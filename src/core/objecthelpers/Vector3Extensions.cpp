/*
 * Answers geometric questions about points and directions passed by value. The line helpers rest
 * on the local dot and cross products, integer conversion on the local rounding, and the random
 * ones on the global generator, whose state they advance. Visibility is a range check on the
 * camera's viewport coordinates.
 */
#include "core/objecthelpers/Vector3Extensions.hpp"

#include <algorithm>
#include <cmath>

#include "core/helpers/Saturating.hpp"
#include "engine/app/Random.hpp"
#include "engine/render/components/Camera.hpp"

namespace vorel {

using engine::Vector3;
using engine::math::kDeg2Rad;
using engine::math::kRad2Deg;

namespace {

constexpr float Dot(Vector3 a, Vector3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// The lower neighbour's parity decides a tie: 2.5 stays at 2, 3.5 goes up to 4, and -1.5 goes to
// -2. NaN and the infinities fail both comparisons and come out unchanged, which leaves them to
// SaturatingToInt.
double RoundHalfToEven(double value) {
    const double down = std::floor(value);
    const double diff = value - down;
    if (diff < 0.5) return down;
    if (diff > 0.5) return down + 1;
    return std::fmod(down, 2.0) == 0 ? down : down + 1;
}

}  // namespace

Vector3 Vector3Extensions::Abs(Vector3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

bool Vector3Extensions::Approximately(Vector3 first, Vector3 second, float threshold) {
    const Vector3 d = first - second;
    // Comparing squares avoids a square root. With a threshold of 0 even equal vectors fail, as
    // the comparison is strict.
    return Dot(d, d) < threshold * threshold;
}

Vector3Int Vector3Extensions::ToInt(Vector3 v, bool willRound) {
    auto one = [willRound](float c) {
        const double d = c;
        return SaturatingToInt(willRound ? RoundHalfToEven(d) : std::floor(d));
    };
    return {one(v.x), one(v.y), one(v.z)};
}

float Vector3Extensions::AngleTo(Vector3 vec1, Vector3 vec2) {
    const Vector3 dir = vec2 - vec1;
    const float length = dir.Magnitude();
    float angle = 0;
    // The length includes z, so depth widens the angle: from the origin to (1, 0, 1) it is 45.
    // Coincident points keep 0 instead of dividing by zero, and the clamp keeps a rounding step
    // beyond 1 from giving NaN.
    if (length >= 1e-15f) angle = std::acos(std::clamp(dir.x / length, -1.0f, 1.0f)) * kRad2Deg;
    return vec2.y < vec1.y ? -angle : angle;
}

float Vector3Extensions::DistanceToLine(Vector3 v, Vector3 origin, Vector3 direction) {
    // Normalised so that a direction of any length measures the true distance (a unit one is unchanged).
    const Vector3 unit = direction.Normalized();
    // Without this exit the cross product with a zero vector would report distance 0 for any
    // point.
    if (unit == Vector3::Zero()) return Vector3::Distance(v, origin);
    // For a unit direction the cross product's length is the perpendicular distance: (3, 4, 0)
    // against the x axis gives 4.
    return Cross(unit, v - origin).Magnitude();
}

Vector3 Vector3Extensions::NearestPointOnLine(Vector3 v, Vector3 origin, Vector3 direction) {
    const Vector3 unit = direction.Normalized();
    // The dot product is the signed length along the line, so the point may lie on either side of
    // origin: (3, 4, 0) against the x axis gives (3, 0, 0).
    return origin + unit * Dot(v - origin, unit);
}

Vector3 Vector3Extensions::GetRandomPositionOnCircle(Vector3 center, float radius) {
    const float theta = engine::Random::Global().Range(0.0f, 1.0f) * 360.0f * kDeg2Rad;
    return {center.x + std::sin(theta) * radius, center.y + std::cos(theta) * radius, center.z};
}

Vector3 Vector3Extensions::RandomVector3() {
    auto& random = engine::Random::Global();
    const float x = random.Range(-1.0f, 1.0f);
    const float y = random.Range(-1.0f, 1.0f);
    const float z = random.Range(-1.0f, 1.0f);
    return Vector3{x, y, z}.Normalized();
}

bool Vector3Extensions::IsVisibleToCamera(Vector3 pos, const engine::Camera* camera) {
    if (camera == nullptr) return false;
    const engine::Vector2 p = camera->WorldToViewportPoint({pos.x, pos.y});
    return p.x >= 0 && p.x <= 1 && p.y >= 0 && p.y <= 1;
}

}  // namespace vorel
