#pragma once
// EndOfRunText: how the end-of-run popups write their numbers.

#include <string>

namespace vorel {

struct EndOfRunText {
    // 12480 -> "12,480", as the score panel of the run writes it.
    static std::string Grouped(int value);
};

}  // namespace vorel
