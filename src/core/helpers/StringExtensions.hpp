#pragma once
// StringExtensions: rich-text wrappers, clock texts, trimming and cleaning,
// URL escaping, title case, tolerant date parsing, currency symbols and a
// JSON pretty-printer.

#include <chrono>
#include <string>
#include <string_view>

#include "engine/core/Math.hpp"

namespace vorel {

class StringExtensions {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    // Rich text of the UI text renderer.
    static std::string ToBold(std::string_view str);
    static std::string ToItalic(std::string_view str);
    static std::string ToColor(std::string_view str, std::string_view clr);  // clr written as given
    static std::string ToColor(std::string_view str, engine::Color clr);     // <color=#RRGGBBAA>
    static std::string ToSize(std::string_view str, int size);

    // Clock texts; the minute-and-second forms drop whole hours (3725 -> 02:05),
    // the hour forms do not wrap at 24.
    static std::string FormatToMinutesAndSeconds(float totalSeconds);
    static std::string FormatToMinutesAndSeconds(int totalSeconds);
    static std::string FormatToMinutesAndSecondsWithTag(float totalSeconds);  // 02m:05s
    static std::string FormatToHoursAndMinutes(float totalSeconds);
    static std::string FormatToHoursAndMinutesWithTag(float totalSeconds);  // 25h:00m
    static std::string FormatToHoursAndMinutesAndSecond(float totalSeconds);

    static std::string RemoveFirstInstanceOfString(std::string_view value, std::string_view removeString);
    // The first maxLength characters (code points) when longer; a negative length gives "".
    static std::string Truncate(std::string_view value, int maxLength);
    static std::string ShortenString(std::string_view input, int maxLength = 7);
    static std::string RemoveAllWhiteSpaces(std::string_view str);
    // UTF-8 percent-encoding with spaces as %20 (a "+" of the input stays %2B).
    static std::string EscapeURL(std::string_view url);
    // Invariant title case; words written wholly in capitals are kept (acronyms).
    static std::string ToTitleCase(std::string_view value);
    // Invariant forms first (ISO 8601, M/d/yyyy [H:mm[:ss]]), then the current
    // culture's date forms; defaultValue when nothing parses. Times without a
    // zone are taken as UTC.
    static TimePoint StringToDateTime(std::string_view value, TimePoint defaultValue);
    // The symbol of the first region (in ICU's order) whose currency is isoCode
    // (case-insensitive); isoCode itself when none uses it.
    static std::string ToCurrencySymbol(std::string_view isoCode);
    // Re-indents JSON text (never fails; malformed input only changes the layout).
    static std::string FormatJson(std::string_view json, std::string_view indent = "  ");
};

}  // namespace vorel
