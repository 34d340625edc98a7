#include "core/helpers/FloatExtensions.hpp"

#include <cmath>

#include "core/helpers/Culture.hpp"
#include "core/helpers/DoubleExtensions.hpp"
#include "core/helpers/NumberAbbreviation.hpp"
#include "engine/app/Random.hpp"

namespace vorel {
namespace {

// Angles far from the range would take millions of 360 steps, or never leave
// it once a step no longer changes the float; reduce them exactly first.
float Reduce(float angle) {
    return std::fabs(angle) > 720.0f ? std::fmod(angle, 360.0f) : angle;
}

}  // namespace

std::string FloatExtensions::AbbrivateNum(float num) {
    // Rounded down and kept as a float: the same value an int would hold for
    // everything in int range, without the undefined conversion beyond it.
    const float whole = std::floor(num);
    if (!std::isfinite(whole)) return Culture::FormatNumber(static_cast<double>(whole), 0, false);
    if (whole < 1000.0f) return Culture::FormatInteger(static_cast<std::int64_t>(whole));
    return detail::AbbreviateSingle(whole);
}

std::string FloatExtensions::ToIntString(float num) {
    return DoubleExtensions::ToIntString(static_cast<double>(num));
}

float FloatExtensions::Pow(float val, int pow) {
    float result = 1.0f;
    for (int i = 0; i < pow; ++i) result *= val;
    return result;
}

bool FloatExtensions::Between(float x, float min, float max, bool inclusive) {
    if (min > max) std::swap(min, max);
    return inclusive ? (min <= x && x <= max) : (min < x && x < max);
}

float FloatExtensions::ToAngle180(float angle) {
    if (!std::isfinite(angle)) return std::nanf("");
    angle = Reduce(angle);
    while (angle < -180.0f) angle += 360.0f;
    while (angle > 180.0f) angle -= 360.0f;
    return angle;
}

float FloatExtensions::ToAngle360(float angle) {
    if (!std::isfinite(angle)) return std::nanf("");
    angle = Reduce(angle);
    while (angle < 0.0f) angle += 360.0f;
    while (angle > 360.0f) angle -= 360.0f;
    return angle;
}

bool FloatExtensions::IsClockwise(float angle1, float angle2) {
    float d = angle2 - angle1;
    if (!std::isfinite(d)) return false;
    d = Reduce(d);
    while (d > 180.0f) d -= 360.0f;
    while (d < -180.0f) d += 360.0f;
    return d > 0.0f;
}

engine::Vector2 FloatExtensions::DegreeToDirection(float deg) {
    const float r = deg * 0.017453292f;
    return {std::cos(r), std::sin(r)};
}

double FloatExtensions::Lerp(float t, double start, double end) {
    const double clamped = t < 0.0f ? 0.0 : (t > 1.0f ? 1.0 : static_cast<double>(t));
    return start + (end - start) * clamped;
}

bool FloatExtensions::RandomChance(float numerator, float denominator) {
    return engine::Random::Global().Range(0.0f, denominator) <= numerator;
}

}  // namespace vorel
