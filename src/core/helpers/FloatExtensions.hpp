#pragma once
// FloatExtensions: angles, ranges, interpolation, chance and number texts on floats.

#include <string>

#include "engine/core/Math.hpp"

namespace vorel {

class FloatExtensions {
public:
    // The 32-bit abbreviation of num rounded down.
    static std::string AbbrivateNum(float num);
    static std::string ToIntString(float num);
    static float Pow(float val, int pow);
    // Bounds are put in order first.
    static bool Between(float x, float min, float max, bool inclusive = false);
    // Into [-180, 180] and [0, 360]; NaN for a non-finite angle.
    static float ToAngle180(float angle);
    static float ToAngle360(float angle);
    // True when turning from angle1 to angle2 the short way is positive.
    static bool IsClockwise(float angle1, float angle2);
    static engine::Vector2 DegreeToDirection(float deg);
    // t clamped to [0, 1], computed in double precision.
    static double Lerp(float t, double start, double end);
    // A uniform draw from [0, denominator] (global generator) is at most numerator.
    static bool RandomChance(float numerator, float denominator = 100.0f);
};

}  // namespace vorel
