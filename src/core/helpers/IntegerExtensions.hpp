#pragma once
// IntegerExtensions: abbreviated texts, ordinals, powers, ranges and colour codes on integers.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.hpp"

namespace vorel {

class IntegerExtensions {
public:
    // Long form, as DoubleExtensions::AbbrivateNum (plain digits below 1000).
    static std::string AbbrivateNum(std::uint64_t num);
    // Single-precision form: "0.00" mantissa without the cut: 123456 -> 123.46k.
    static std::string AbbrivateNum(std::int32_t num);
    // Wraps on overflow (two's complement).
    static std::int32_t Pow(std::int32_t val, int pow);
    // Bounds used as given (not reordered).
    static bool Between(std::int32_t x, std::int32_t min, std::int32_t max, bool inclusive = false);
    // English ordinal: 1st, 2nd, 3rd, 4th, 11th, 12th, 13th, 21st, 111th.
    static std::string GetOrderText(std::int32_t index);
    static std::vector<std::int32_t> AddRange(const std::vector<std::int32_t>& a, const std::vector<std::int32_t>& b);
    // 0xRRGGBBAA, each byte / 255.
    static engine::Color ToColor(std::uint32_t colorCode);
    static engine::Color ToColor(std::int32_t colorCode);
};

}  // namespace vorel
