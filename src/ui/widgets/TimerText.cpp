/*
 * Formats a prefix and an optional time as one string and writes it through the neighbouring
 * controller, doing nothing when there is none.
 */
#include "ui/widgets/TimerText.hpp"

#include "core/helpers/StringExtensions.hpp"
#include "ui/widgets/TextController.hpp"

namespace vorel {

std::string TimerText::Format(const std::string& prefix, std::optional<float> seconds) {
    std::string time;
    if (seconds) {
        // Exactly one hour takes the hour form: 3600 goes to the first formatter, 3599.5 to the
        // second.
        time = *seconds >= kHourSeconds ? StringExtensions::FormatToHoursAndMinutesWithTag(*seconds)
                                        : StringExtensions::FormatToMinutesAndSecondsWithTag(*seconds);
    }
    return prefix + " " + time;
}

void TimerText::SetText(const std::string& prefix, std::optional<float> seconds) {
    if (auto* text = Text()) text->SetText(Format(prefix, seconds));
}

TextController* TimerText::Text() {
    // A failed lookup is repeated on the next call.
    if (!cashedText_) cashedText_ = GetComponent<TextController>();
    return cashedText_.Get();
}

}  // namespace vorel
