/*
 * Turns integers into abbreviated or ordinal text and offers wrapping powers, range checks, list
 * joining and colour conversion. Both abbreviations handle values below 1000 themselves, because
 * the shared algorithms take a logarithm and require at least 1000. Nothing is kept between calls.
 */
#include "core/helpers/IntegerExtensions.hpp"

#include "core/helpers/Culture.hpp"
#include "core/helpers/NumberAbbreviation.hpp"

namespace vorel {

std::string IntegerExtensions::AbbrivateNum(std::uint64_t num) {
    if (num < 1000u) return std::to_string(num);
    return detail::AbbreviateLong(static_cast<double>(num));
}

std::string IntegerExtensions::AbbrivateNum(std::int32_t num) {
    // Negative numbers also leave here, written in full, so the logarithm never sees one.
    if (num < 1000) return Culture::FormatInteger(num);
    return detail::AbbreviateSingle(static_cast<float>(num));
}

std::int32_t IntegerExtensions::Pow(std::int32_t val, int pow) {
    // Unsigned arithmetic wraps by definition, where signed overflow is undefined.
    std::uint32_t result = 1u;
    const auto base = static_cast<std::uint32_t>(val);
    // A pow of zero or less skips the loop and gives 1; Pow(3, 4) runs through 3, 9, 27 and 81.
    for (int i = 0; i < pow; ++i) result *= base;
    return static_cast<std::int32_t>(result);
}

bool IntegerExtensions::Between(std::int32_t x, std::int32_t min, std::int32_t max, bool inclusive) {
    return inclusive ? (min <= x && x <= max) : (min < x && x < max);
}

std::string IntegerExtensions::GetOrderText(std::int32_t index) {
    const std::string number = Culture::FormatInteger(index);
    const int lastTwo = index % 100;
    // The teens must be tested before the last digit: 111 leaves 11 and becomes 111th, while 121
    // leaves 21 and goes on to 121st.
    if (lastTwo >= 11 && lastTwo <= 19) return number + "th";
    switch (index % 10) {
        case 1:
            return number + "st";
        case 2:
            return number + "nd";
        case 3:
            return number + "rd";
        default:
            return number + "th";
    }
}

std::vector<std::int32_t> IntegerExtensions::AddRange(const std::vector<std::int32_t>& a,
                                                      const std::vector<std::int32_t>& b) {
    std::vector<std::int32_t> result;
    result.reserve(a.size() + b.size());
    result.insert(result.end(), a.begin(), a.end());
    result.insert(result.end(), b.begin(), b.end());
    return result;
}

engine::Color IntegerExtensions::ToColor(std::uint32_t colorCode) {
    return engine::Color::FromHex(colorCode, true);
}

engine::Color IntegerExtensions::ToColor(std::int32_t colorCode) {
    // The cast keeps the bits, so a code with a high red byte, which is negative as an int, gives
    // the same colour: -16776961 is 0xFF0000FF.
    return ToColor(static_cast<std::uint32_t>(colorCode));
}

}  // namespace vorel
