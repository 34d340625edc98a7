/*
 * Writes the current UTC month as a capitalised short name, such as "MAR", into the text on its
 * object whenever it is enabled.
 */
#include "ui/widgets/MonthText.hpp"

#include <cctype>

#include "engine/app/WallClock.hpp"
#include "ui/widgets/DateText.hpp"
#include "ui/widgets/MonthName.hpp"
#include "ui/widgets/TextController.hpp"

VOREL_INJECTABLE_DEFINE(vorel::MonthText)

namespace vorel {

std::string MonthText::Format(std::chrono::year_month_day date) {
    // A month outside 1 to 12 gives an empty name, and the label is then blank.
    std::string name(MonthName::GetMonthShortName(static_cast<int>(static_cast<unsigned>(date.month()))));
    // toupper is undefined for negative values, hence the cast to unsigned char first.
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

TextController* MonthText::Text() {
    if (!cashedText_) cashedText_ = GetComponent<TextController>();
    return cashedText_.Get();
}

void MonthText::OnEnable() {
    if (auto* text = Text()) text->SetText(Format(CurrentUtcDate(clock_)));
}

}  // namespace vorel
