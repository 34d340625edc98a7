#include "ui/widgets/MonthName.hpp"

namespace vorel {

std::string_view MonthName::GetMonthShortName(int monthOfYear) {
    // A bad month from a corrupt date must not read past the table.
    if (monthOfYear < 1 || monthOfYear > 12) return {};
    return kMonthNames[static_cast<size_t>(monthOfYear - 1)];
}

}  // namespace vorel
