#pragma once
// VorelVersionUtils: version texts compared piece by piece ("1.10" is newer than "1.9"; a
// missing piece counts 0, so "1.2" equals "1.2.0"; "_internal" is ignored; a piece that does
// not read as a number counts 0).

#include <string_view>
#include <vector>

namespace vorel {

class VorelVersionUtils {
public:
    VorelVersionUtils() = delete;

    // -1 when a is older than b, 1 when newer, 0 when equal or either text is empty.
    static int CompareVersions(std::string_view a, std::string_view b);
    // "_internal" removed, split at each "." (empty pieces kept), each piece read as a 32-bit
    // integer in the invariant culture's any-number style; a piece that does not read is 0.
    static std::vector<int> VersionStringToInts(std::string_view text);
    // The i-th number, or 0 beyond the end.
    static int VersionPiece(const std::vector<int>& pieces, std::size_t i);
    // Plain ordinal text equality.
    static bool IsEqualVersion(std::string_view a, std::string_view b) { return a == b; }
    // One piece as the any-number style reads it: blanks, a sign (leading, trailing or in
    // parentheses), a currency sign, thousands separators, a decimal point with a zero fraction
    // and an exponent are allowed; anything else, a fraction or a value outside 32 bits is none.
    static bool TryParsePiece(std::string_view piece, int& value);
};

}  // namespace vorel
