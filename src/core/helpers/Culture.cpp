/*
 * Writes numbers as text through ICU in the conventions of its default locale, which SetCurrent
 * changes for the whole process. Each call reads that locale anew, so a change shows in the next
 * text. When ICU reports a failure, the formatting methods return a plain C++ form instead of
 * throwing.
 */
#include "core/helpers/Culture.hpp"

#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>
#include <unicode/numberformatter.h>

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace vorel {
namespace {

icu::Locale& DeviceLocale() {
    // Captured once, on the first call; a default locale set before that would be remembered as
    // the device's.
    static icu::Locale device = icu::Locale::getDefault();
    return device;
}

// .NET-style number texts never switch to native digits.
icu::Locale LatinDigits(icu::Locale locale) {
    UErrorCode status = U_ZERO_ERROR;
    // The parameter is a copy, so the default locale itself keeps its own digits.
    locale.setKeywordValue("numbers", "latn", status);
    return locale;
}

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

}  // namespace

void Culture::SetCurrent(const std::string& localeName) {
    (void)DeviceLocale();  // remember the device's culture before the first change
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(localeName.empty() ? DeviceLocale() : icu::Locale(localeName.c_str()), status);
}

std::string Culture::CurrentName() {
    return icu::Locale::getDefault().getName();
}

std::string Culture::FormatNumber(double value, int fractionDigits, bool grouping) {
    using namespace icu::number;
    UErrorCode status = U_ZERO_ERROR;
    // Half-up in ICU rounds by magnitude: with 0 decimals 2.5 gives 3 and -2.5 gives -3. The
    // aligned grouping also separates four-digit numbers in locales that would otherwise leave
    // them whole. A negative fractionDigits counts as 0.
    auto formatter = NumberFormatter::withLocale(LatinDigits(icu::Locale::getDefault()))
                         .precision(Precision::fixedFraction(fractionDigits < 0 ? 0 : fractionDigits))
                         .roundingMode(UNUM_ROUND_HALFUP)
                         .grouping(grouping ? UNUM_GROUPING_ON_ALIGNED : UNUM_GROUPING_OFF);
    auto text = formatter.formatDouble(value, status).toString(status);
    if (U_FAILURE(status)) return std::to_string(value);
    return ToUtf8(text);
}

std::string Culture::FormatShortest(float value) {
    // NaN and infinity have no decimal digits to pass on; FormatNumber writes them with the
    // locale's symbols.
    if (!std::isfinite(value)) return FormatNumber(static_cast<double>(value), 0, false);
    char digits[64];
    // Taken from the float itself, as widening 0.1f to double first would expose digits like
    // 0.10000000149. The buffer is not null-terminated, so its length goes along with it.
    auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    using namespace icu::number;
    UErrorCode status = U_ZERO_ERROR;
    // Unlimited precision is needed because ICU otherwise stops at six decimals, and 1e-07 would
    // be written as 0.
    auto text = NumberFormatter::withLocale(LatinDigits(icu::Locale::getDefault()))
                    .precision(Precision::unlimited())
                    .grouping(UNUM_GROUPING_OFF)
                    .formatDecimal(icu::StringPiece(digits, static_cast<int32_t>(end - digits)), status)
                    .toString(status);
    if (U_FAILURE(status)) return std::string(digits, end);
    return ToUtf8(text);
}

std::string Culture::FormatInteger(std::int64_t value) {
    using namespace icu::number;
    UErrorCode status = U_ZERO_ERROR;
    // formatInt takes the 64-bit value directly; going through double would lose digits above
    // 2^53.
    auto text = NumberFormatter::withLocale(LatinDigits(icu::Locale::getDefault()))
                    .grouping(UNUM_GROUPING_OFF)
                    .formatInt(value, status)
                    .toString(status);
    if (U_FAILURE(status)) return std::to_string(value);
    return ToUtf8(text);
}

// A negative value is raised by 1 before it is negated, and the 1 is added back unsigned: -5 gives
// 4, then 5. Negating INT64_MIN directly would overflow.
std::string Culture::FormatPadded(std::int64_t value, int digits) {
    // Built from the magnitude so INT64_MIN keeps all its digits.
    const std::uint64_t magnitude =
        value < 0 ? static_cast<std::uint64_t>(-(value + 1)) + 1u : static_cast<std::uint64_t>(value);
    std::string body = std::to_string(magnitude);
    // The width counts digits, not the sign: with 2 digits, 5 gives 05 and -5 gives the minus sign
    // and 05. A longer number is never cut.
    if (static_cast<int>(body.size()) < digits) body.insert(0, static_cast<std::size_t>(digits) - body.size(), '0');
    return value < 0 ? MinusSign() + body : body;
}

std::string Culture::DecimalSeparator() {
    UErrorCode status = U_ZERO_ERROR;
    icu::DecimalFormatSymbols symbols(LatinDigits(icu::Locale::getDefault()), status);
    if (U_FAILURE(status)) return ".";
    return ToUtf8(symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol));
}

std::string Culture::MinusSign() {
    UErrorCode status = U_ZERO_ERROR;
    icu::DecimalFormatSymbols symbols(LatinDigits(icu::Locale::getDefault()), status);
    if (U_FAILURE(status)) return "-";
    // Some locales, Swedish among them, use U+2212 here, so the sign can take more than one byte.
    return ToUtf8(symbols.getSymbol(icu::DecimalFormatSymbols::kMinusSignSymbol));
}

}  // namespace vorel
