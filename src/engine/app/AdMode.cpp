/*
 * Converts between AdMode and its command-line words through one table.
 */
#include "engine/app/AdMode.hpp"

#include <array>

namespace engine {

namespace {
// The order must follow the enum's numbers: "fail" at index 2 is AdMode::Fail.
constexpr std::array<std::string_view, 5> kWords = {"fill", "nofill", "fail", "timeout", "late"};
}  // namespace

std::string_view ToString(AdMode mode) {
    const auto index = static_cast<std::size_t>(mode);
    // Covers values cast from outside the enum.
    return index < kWords.size() ? kWords[index] : "?";
}

std::optional<AdMode> ParseAdMode(std::string_view word) {
    for (std::size_t i = 0; i < kWords.size(); ++i) {
        if (kWords[i] == word) return static_cast<AdMode>(i);
    }
    return std::nullopt;
}

}  // namespace engine
