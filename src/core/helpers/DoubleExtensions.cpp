#include "core/helpers/DoubleExtensions.hpp"

#include <cmath>

#include "core/helpers/Culture.hpp"
#include "core/helpers/NumberAbbreviation.hpp"

namespace vorel {

std::string DoubleExtensions::AbbrivateNum(double num) {
    // Infinity has no power of 1000 in the table; it is written in full like NaN.
    if (!(num >= 1000.0) || std::isinf(num)) return Culture::FormatNumber(num, 0, true);
    return detail::AbbreviateLong(num);
}

std::string DoubleExtensions::ToIntString(double num) {
    if (std::isfinite(num) && std::fabs(num) < 0.5) return "0";
    return Culture::FormatNumber(num, 0, false);
}

double DoubleExtensions::Pow(double val, int pow) {
    double result = 1.0;
    for (int i = 0; i < pow; ++i) result *= val;
    return result;
}

double DoubleExtensions::Clamp(double val, double min, double max) {
    if (val < min) return min;
    if (val > max) return max;
    return val;
}

}  // namespace vorel
