#pragma once
// Internal: the two abbreviation algorithms shared by the number extensions.

#include <string>

namespace vorel::detail {

// num >= 1000, finite: power chosen before rounding, mantissa cut to four characters.
std::string AbbreviateLong(double num);
// num >= 1000, finite, whole: single-precision mantissa with two decimals.
std::string AbbreviateSingle(float num);

}  // namespace vorel::detail
