#pragma once
// ExtensionHelpers: the suffix table of abbreviated numbers, one lower-case
// suffix per power of 1000 from 1 (k) to 681 (zz).

#include <array>
#include <string>

namespace vorel {

class ExtensionHelpers {
public:
    static constexpr int kSuffixCount = 681;
    // Entry p - 1 names power p: k, m, b, t, q, then aa, ab, ..., zz.
    static const std::array<std::string, kSuffixCount>& CURRENCY_ABBREVATIONS();
};

}  // namespace vorel
