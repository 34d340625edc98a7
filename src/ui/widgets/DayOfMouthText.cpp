#include "ui/widgets/DayOfMouthText.hpp"

#include "ui/widgets/DateText.hpp"
#include "ui/widgets/TextController.hpp"

namespace vorel {

std::string DayOfMouthText::Format(std::chrono::year_month_day date) {
    return std::to_string(static_cast<unsigned>(date.day()));
}

TextController* DayOfMouthText::Text() {
    if (!cashedText_) cashedText_ = GetComponent<TextController>();
    return cashedText_.Get();
}

void DayOfMouthText::OnEnable() {
    if (auto* text = Text()) text->SetText(Format(CurrentUtcDate()));
}

}  // namespace vorel
