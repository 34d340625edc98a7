/*
 * Turns the base feedback into an upright notice by overriding its defaults; the setters return
 * the toast for chaining.
 */
#include "ui/feedbacks/ToastFeedback.hpp"

#include "engine/ui/CanvasGroup.hpp"
#include "ui/widgets/TextController.hpp"

namespace vorel {

void ToastFeedback::SetDefaults() {
    BaseFeedback::SetDefaults();
    if (auto* group = GetCanvasGroup()) group->SetAlpha(1.0f);
    // Must follow the base defaults, which set a tilt of 30 and 5 swings.
    SetRotationAngle(0.0f);
    SetRotationRepeat(0);
}

ToastFeedback& ToastFeedback::SetText(const std::string& text) {
    if (TextController* label = notificationTMP.Get()) label->SetText(text);
    return *this;
}

ToastFeedback& ToastFeedback::SetWaitDuration(float seconds) {
    SetDuration(seconds);
    return *this;
}

}  // namespace vorel
