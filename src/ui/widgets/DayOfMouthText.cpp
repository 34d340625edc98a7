/*
 * Writes the UTC day of the month into the TextController beside it each time the component is
 * enabled.
 */
#include "ui/widgets/DayOfMouthText.hpp"

#include "engine/app/WallClock.hpp"
#include "ui/widgets/DateText.hpp"
#include "ui/widgets/TextController.hpp"

VOREL_INJECTABLE_DEFINE(vorel::DayOfMouthText)

namespace vorel {

std::string DayOfMouthText::Format(std::chrono::year_month_day date) {
    // Gives no leading zero: the 5th is "5".
    return std::to_string(static_cast<unsigned>(date.day()));
}

TextController* DayOfMouthText::Text() {
    // Looked up again as long as none is found.
    if (!cashedText_) cashedText_ = GetComponent<TextController>();
    return cashedText_.Get();
}

void DayOfMouthText::OnEnable() {
    if (auto* text = Text()) text->SetText(Format(CurrentUtcDate(clock_)));
}

}  // namespace vorel
