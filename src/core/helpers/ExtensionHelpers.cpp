/*
 * Builds the suffix table on the first call and returns that same array from then on.
 */
#include "core/helpers/ExtensionHelpers.hpp"

namespace vorel {

const std::array<std::string, ExtensionHelpers::kSuffixCount>& ExtensionHelpers::CURRENCY_ABBREVATIONS() {
    static const auto table = [] {
        std::array<std::string, kSuffixCount> t;
        const char* named[] = {"k", "m", "b", "t", "q"};
        std::size_t i = 0;
        for (const char* n : named) t[i++] = n;
        // The 26 x 26 = 676 letter pairs follow the 5 named suffixes and fill all 681 entries
        // exactly.
        for (char a = 'a'; a <= 'z'; ++a) {
            for (char b = 'a'; b <= 'z'; ++b) t[i++] = std::string{a, b};
        }
        return t;
    }();
    return table;
}

}  // namespace vorel
