#pragma once
// Saturating: int sums and conversions that stop at the limits of int rather
// than overflow (undefined behaviour, and in a release build a wrapped sign:
// a best score of -2147483639). Scores and counts start from a store that a
// player can edit, so any of them may already stand at a limit.

#include <cmath>
#include <limits>

namespace vorel {

// a + b, or the limit it passes.
constexpr int SaturatingAdd(int a, int b) {
    int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

// The whole part of value (rounded toward zero), or the limit it passes; 0 for NaN.
inline int SaturatingToInt(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

}  // namespace vorel
