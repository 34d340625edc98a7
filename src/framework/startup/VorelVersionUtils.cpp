/*
 * Turns dotted version strings into lists of integers and compares them piece by piece.
 * VersionStringToInts strips the internal suffix, splits at the dots and hands each piece to
 * TryParsePiece, which peels off blanks, brackets, signs and currency signs before ReadNumber
 * collects the digits and a power of ten. A piece that cannot be read counts as zero, so a
 * comparison gives a result for malformed text too.
 */
#include "framework/startup/VorelVersionUtils.hpp"

#include <algorithm>
#include <cstdint>
#include <string>

namespace vorel {

namespace {

constexpr std::string_view kInternalSuffix = "_internal";
// The invariant culture's currency sign, U+00A4, in UTF-8.
constexpr std::string_view kCurrencySign = "\xC2\xA4";

bool IsWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

void TrimWhite(std::string_view& text) {
    while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool TakePrefix(std::string_view& text, std::string_view prefix) {
    if (text.substr(0, prefix.size()) != prefix) return false;
    text.remove_prefix(prefix.size());
    return true;
}

bool TakeSuffix(std::string_view& text, std::string_view suffix) {
    // The length check must come first: the unsigned subtraction would wrap for a shorter text and
    // substr would throw.
    if (text.size() < suffix.size() || text.substr(text.size() - suffix.size()) != suffix) return false;
    text.remove_suffix(suffix.size());
    return true;
}

// A sign at the front (+ or -); true and sets negative when there is one.
bool TakeSign(std::string_view& text, bool& negative, bool atEnd) {
    if (text.empty()) return false;
    // With atEnd set the last character is tried instead, so "5-" reads as -5.
    const char c = atEnd ? text.back() : text.front();
    if (c != '+' && c != '-') return false;
    negative = c == '-';
    if (atEnd) {
        text.remove_suffix(1);
    } else {
        text.remove_prefix(1);
    }
    return true;
}

// digits, then ".digits", then "e[sign]digits": the digits (integer then fraction) and the
// power of ten to apply to them. False for anything else.
bool ReadNumber(std::string_view text, std::string& digits, std::int64_t& scale) {
    std::size_t i = 0;
    bool any = false;
    // Commas are skipped anywhere after the first digit, so "1,234" gives the digits 1234, while
    // ",1" fails.
    while (i < text.size() && (IsDigit(text[i]) || (text[i] == ',' && any))) {
        if (text[i] != ',') {
            digits += text[i];
            any = true;
        }
        ++i;
    }
    std::int64_t fraction = 0;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            digits += text[i++];
            ++fraction;
            any = true;
        }
    }
    if (!any) return false;
    std::int64_t exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        bool negative = false;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) negative = text[j++] == '-';
        if (j >= text.size() || !IsDigit(text[j])) return false;
        for (; j < text.size() && IsDigit(text[j]); ++j) {
            // Far past what a 32-bit value can hold either way; kept from overflowing.
            if (exponent < 100000) exponent = exponent * 10 + (text[j] - '0');
        }
        if (negative) exponent = -exponent;
        i = j;
    }
    // For "1.50e1" the digits are 150, the fraction 2 and the exponent 1, so the scale is -1.
    scale = exponent - fraction;
    return i == text.size();
}

}  // namespace

bool VorelVersionUtils::TryParsePiece(std::string_view piece, int& value) {
    // Set before any parsing, so a failed call leaves zero; VersionStringToInts relies on this.
    value = 0;
    std::string_view text = piece;
    TrimWhite(text);
    bool negative = false;
    bool signed_ = false;
    // Brackets mean negative, "(5)" being -5, and use up the one sign allowed, so "(-5)" fails in
    // ReadNumber.
    if (text.size() >= 2 && text.front() == '(' && text.back() == ')') {
        text = text.substr(1, text.size() - 2);
        TrimWhite(text);
        negative = true;
        signed_ = true;
    }
    // A currency sign and a sign, in either order, first at the front, then at the end.
    for (const bool atEnd : {false, true}) {
        // Each pass takes at most one mark, so two passes cover both orders.
        for (int pass = 0; pass < 2; ++pass) {
            if (atEnd ? TakeSuffix(text, kCurrencySign) : TakePrefix(text, kCurrencySign)) {
                TrimWhite(text);
            } else if (!signed_ && TakeSign(text, negative, atEnd)) {
                signed_ = true;
                TrimWhite(text);
            }
        }
    }
    std::string digits;
    std::int64_t scale = 0;
    if (!ReadNumber(text, digits, scale)) return false;
    // A fraction that stays after the exponent must be zero.
    if (scale < 0) {
        const auto drop = static_cast<std::size_t>(-scale);
        // Here "1.50e1" keeps two of its three digits and drops a zero, giving 15; "1.5" would
        // drop the 5 and fails. When the drop covers all the digits, each of them must be zero.
        const std::size_t keep = drop >= digits.size() ? 0 : digits.size() - drop;
        if (digits.find_first_not_of('0', keep) != std::string::npos) return false;
        digits.resize(keep);
        scale = 0;
    }
    const std::size_t firstNonZero = digits.find_first_not_of('0');
    if (firstNonZero == std::string::npos) return true;  // zero, whatever its exponent
    digits.erase(0, firstNonZero);
    // A 32-bit value has at most ten digits. Checking this before the zeros are appended avoids a
    // huge string for a large exponent and keeps stoll in range.
    if (static_cast<std::int64_t>(digits.size()) + scale > 10) return false;
    digits.append(static_cast<std::size_t>(scale), '0');
    const std::int64_t magnitude = std::stoll(digits);
    // The negative side reaches one further, so "-2147483648" is accepted and "2147483648" is not.
    const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
    if (magnitude > limit) return false;
    value = static_cast<int>(negative ? -magnitude : magnitude);
    return true;
}

std::vector<int> VorelVersionUtils::VersionStringToInts(std::string_view text) {
    std::string cleaned(text);
    // The suffix is removed wherever it stands, so "1_internal.2" becomes "1.2".
    for (std::size_t at = cleaned.find(kInternalSuffix); at != std::string::npos;
         at = cleaned.find(kInternalSuffix, at)) {
        cleaned.erase(at, kInternalSuffix.size());
    }
    std::vector<int> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = cleaned.find('.', start);
        int value = 0;
        // The result is ignored on purpose of the zero default: "1.x.3" gives 1, 0, 3 and "1."
        // gives 1, 0. For the last piece dot is npos, and substr cuts the oversized count to the
        // end of the text.
        TryParsePiece(std::string_view(cleaned).substr(start, dot - start), value);
        pieces.push_back(value);
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return pieces;
}

int VorelVersionUtils::VersionPiece(const std::vector<int>& pieces, std::size_t i) {
    // Missing pieces count as zero, which makes "1.2" equal to "1.2.0".
    return i < pieces.size() ? pieces[i] : 0;
}

int VorelVersionUtils::CompareVersions(std::string_view a, std::string_view b) {
    // An empty version compares equal to every other, before any parsing.
    if (a.empty() || b.empty()) return 0;
    const std::vector<int> left = VersionStringToInts(a);
    const std::vector<int> right = VersionStringToInts(b);
    const std::size_t length = std::max(left.size(), right.size());
    for (std::size_t i = 0; i < length; ++i) {
        const int x = VersionPiece(left, i);
        const int y = VersionPiece(right, i);
        // The first differing piece decides, as a number and not as text: "1.10" against "1.9"
        // compares 10 with 9 and returns 1.
        if (x < y) return -1;
        if (x > y) return 1;
    }
    return 0;
}

}  // namespace vorel
