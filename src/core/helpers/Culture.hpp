#pragma once
// Culture: the device's current culture (ICU's default locale) and the number
// forms the helpers write with it. Digits are always ASCII; separators and the
// minus sign follow the culture.

#include <cstdint>
#include <string>

namespace vorel {

class Culture {
public:
    // Locale name such as "en_US" or "de_DE"; the game sets none of its own,
    // tests do. An empty name restores the device's culture.
    static void SetCurrent(const std::string& localeName);
    static std::string CurrentName();

    // value rounded half away from zero to fractionDigits decimals, with or
    // without the culture's group separators ("N0" is (v, 0, true), "0.00"
    // is (v, 2, false)).
    static std::string FormatNumber(double value, int fractionDigits, bool grouping);
    // The shortest text that reads back as the same float (25, 2.5, 0.1).
    static std::string FormatShortest(float value);
    // Plain integer text (no group separators).
    static std::string FormatInteger(std::int64_t value);
    // At least `digits` digits, zero-padded, the minus sign before them ("D2").
    static std::string FormatPadded(std::int64_t value, int digits);

    static std::string DecimalSeparator();
    static std::string MinusSign();
};

}  // namespace vorel
