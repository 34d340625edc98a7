/*
 * Converts between text and numbers or booleans with the standard from_chars and to_chars, which
 * ignore the locale. The public parsers are thin wrappers over one template for whole numbers and
 * one for reals; both trim, drop a plus sign and then demand that the whole rest be consumed.
 * Nothing here keeps state, and a text that does not fit gives an empty optional instead of an
 * exception.
 */
#include "framework/settings/ConfigText.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

namespace vorel::config_text {

namespace {

constexpr std::string_view kWhiteSpace = " \t\n\r\f\v";

// from_chars takes no leading '+', which the invariant culture accepts.
std::string_view DropPlus(std::string_view text) {
    // "+5" becomes "5". "+-5" keeps its plus and so is refused later; dropping it would let the
    // text read as -5. A lone "+" is kept and refused as well.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
    return text;
}

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    text = DropPlus(TrimWhiteSpace(text));
    if (text.empty()) return std::nullopt;
    T value{};
    const auto* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops quietly at the first character it cannot use, so the end check is what
    // refuses "12.5" or "12abc". A number too big for T, such as 3000000000 for 32 bits, comes
    // back as an error code.
    if (ec != std::errc{} || ptr != end) return std::nullopt;
    return value;
}

template <class T>
std::optional<T> ParseReal(std::string_view text) {
    text = DropPlus(TrimWhiteSpace(text));
    if (text.empty()) return std::nullopt;
    T value{};
    const auto* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::general);
    // The general format takes "1.5" and "1e3", but from_chars also accepts "inf" and "nan", which
    // only the finite check turns away.
    if (ec != std::errc{} || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

char Lower(char c) {
    // Folds ASCII letters only, so the result does not depend on the device's locale.
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) return false;
    }
    return true;
}

template <class T>
std::string FormatReal(T value) {
    // The shortest form of a float or double fits well within 64 characters.
    std::array<char, 64> buffer{};
    const auto [ptr, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    if (ec != std::errc{}) return {};
    return std::string(buffer.data(), ptr);
}

}  // namespace

// The result is a view into the caller's characters and must not outlive them. For "  12 " first
// is 2 and last is 3, which gives a length of 2.
std::string_view TrimWhiteSpace(std::string_view text) {
    const auto first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(kWhiteSpace);
    return text.substr(first, last - first + 1);
}

std::optional<std::int32_t> ParseInt32(std::string_view text) {
    return ParseWhole<std::int32_t>(text);
}
std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseWhole<std::int64_t>(text);
}
std::optional<float> ParseFloat(std::string_view text) {
    return ParseReal<float>(text);
}
std::optional<double> ParseDouble(std::string_view text) {
    return ParseReal<double>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    for (std::string_view word : {"1", "true", "t", "yes", "y", "on"}) {
        if (EqualsIgnoringCase(text, word)) return true;
    }
    for (std::string_view word : {"0", "false", "f", "no", "n", "off", ""}) {
        if (EqualsIgnoringCase(text, word)) return false;
    }
    return std::nullopt;
}

std::string CommaAsPoint(std::string_view text) {
    std::string out(text);
    // Every comma is replaced, so "1,234.5" turns into "1.234.5", which the real parsers then
    // refuse.
    for (auto& c : out) {
        if (c == ',') c = '.';
    }
    return out;
}

std::string FormatFloat(float value) {
    return FormatReal(value);
}
std::string FormatDouble(double value) {
    return FormatReal(value);
}

}  // namespace vorel::config_text
