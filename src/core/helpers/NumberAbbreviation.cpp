#include "core/helpers/NumberAbbreviation.hpp"

#include <cmath>

#include "core/helpers/Culture.hpp"
#include "core/helpers/ExtensionHelpers.hpp"

namespace vorel::detail {
namespace {

constexpr double kLn1000 = 6.907755278982137;
constexpr float kLn1000f = 6.9077554f;

// The logarithm can land just below a whole power (ln 1e6 / ln 1000 may give
// 1.999...), which would name 10^6 "1000k"; step to the largest power of 1000
// not above num, which is what the quotient means to compute.
int CorrectPower(int p, double num) {
    if (p < 1) p = 1;
    while (p > 1 && std::pow(1000.0, p) > num) --p;
    while (p < ExtensionHelpers::kSuffixCount && std::pow(1000.0, p + 1) <= num) ++p;
    return p;
}

// The first n code points of a UTF-8 text.
std::string FirstCodePoints(const std::string& text, std::size_t n) {
    std::size_t i = 0;
    std::size_t count = 0;
    while (i < text.size() && count < n) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : 4;
        i += len;
        ++count;
    }
    return text.substr(0, std::min(i, text.size()));
}

}  // namespace

std::string AbbreviateLong(double num) {
    const int p = CorrectPower(static_cast<int>(std::log(num) / kLn1000), num);
    const double v = num / std::pow(1000.0, p);
    std::string piece = FirstCodePoints(Culture::FormatNumber(v, 2, false), 4);
    // Cut at "123." leaves a dangling separator; the culture's, not just ".".
    const std::string sep = Culture::DecimalSeparator();
    while (!sep.empty() && piece.size() >= sep.size() &&
           piece.compare(piece.size() - sep.size(), sep.size(), sep) == 0) {
        piece.erase(piece.size() - sep.size());
    }
    while (!sep.empty() && piece.compare(0, sep.size(), sep) == 0) piece.erase(0, sep.size());
    return piece + ExtensionHelpers::CURRENCY_ABBREVATIONS()[static_cast<std::size_t>(p - 1)];
}

std::string AbbreviateSingle(float num) {
    const int p = CorrectPower(static_cast<int>(std::log(num) / kLn1000f), static_cast<double>(num));
    const float v = num / std::pow(1000.0f, static_cast<float>(p));
    return Culture::FormatNumber(static_cast<double>(v), 2, false) +
           ExtensionHelpers::CURRENCY_ABBREVATIONS()[static_cast<std::size_t>(p - 1)];
}

}  // namespace vorel::detail
