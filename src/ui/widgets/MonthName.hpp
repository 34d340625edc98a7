#pragma once
// MonthName: the English short names of the months.

#include <array>
#include <string_view>

namespace vorel {

// Short month names for date labels.
class MonthName {
public:
    static constexpr std::array<std::string_view, 12> kMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

    // 1 is "Jan", 12 "Dec"; any other month gives an empty name.
    static std::string_view GetMonthShortName(int monthOfYear);
};

}  // namespace vorel
