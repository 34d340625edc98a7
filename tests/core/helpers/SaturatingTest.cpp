/*
 * Checks that integer addition and double-to-int conversion stop at the limits of int instead of
 * overflowing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/helpers/Saturating.hpp"

namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

TEST(Saturating, SumsAndConversionsStopAtTheLimitsOfInt) {
    struct Sum {
        int a, b, sum;
    };
    // kMax - 4 plus 4 lands exactly on the limit, and plus 5 would pass it by one. Opposite signs
    // cannot overflow, so kMax + kMin is -1.
    for (const Sum c : {Sum{2, 3, 5}, Sum{kMax - 4, 4, kMax}, Sum{kMax - 4, 5, kMax}, Sum{kMax, kMax, kMax},
                        Sum{kMin + 1, -1, kMin}, Sum{kMin, -1, kMin}, Sum{kMin, kMin, kMin}, Sum{kMax, kMin, -1}}) {
        EXPECT_EQ(vorel::SaturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
    }
    struct Conversion {
        double value;
        int result;
    };
    // Fractions are cut toward zero, and NaN becomes 0.
    for (const Conversion c : {Conversion{12.9, 12}, Conversion{-12.9, -12}, Conversion{2147483647.0, kMax},
                               Conversion{1e20, kMax}, Conversion{HUGE_VAL, kMax}, Conversion{-1e20, kMin},
                               Conversion{-HUGE_VAL, kMin}, Conversion{std::nan(""), 0}}) {
        EXPECT_EQ(vorel::SaturatingToInt(c.value), c.result) << c.value;
    }
}

}  // namespace
