#pragma once
// DoubleExtensions: abbreviated and whole-number texts and small arithmetic on doubles.

#include <string>

namespace vorel {

class DoubleExtensions {
public:
    // Below 1000 in full ("N0"); else mantissa cut to four characters plus the
    // suffix of its power of 1000: 1234 -> 1.23k, 123456 -> 123k, 999999 -> 1000k.
    static std::string AbbrivateNum(double num);
    // Rounded to a whole number without group separators; "0" when it rounds to zero.
    static std::string ToIntString(double num);
    // val multiplied by itself pow times; 1 for pow <= 0.
    static double Pow(double val, int pow);
    static double Clamp(double val, double min, double max);
};

}  // namespace vorel
