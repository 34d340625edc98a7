#include "features/popups/EndOfRunText.hpp"

namespace vorel {

std::string EndOfRunText::Grouped(int value) {
    // Through a wider type: the negation of the smallest int does not fit an int.
    const long long wide = value;
    std::string digits = std::to_string(wide < 0 ? -wide : wide);
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<std::size_t>(i), ",");
    return wide < 0 ? "-" + digits : digits;
}

}  // namespace vorel
