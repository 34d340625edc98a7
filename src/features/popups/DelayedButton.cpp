/*
 * Hides the button on Awake, then lets a coroutine wait, fade it in and finally accept clicks.
 * SetShown is the one place that changes the group's alpha and raycast blocking, so the two stay
 * in step.
 */
#include "features/popups/DelayedButton.hpp"

#include <algorithm>

#include "engine/app/Time.hpp"
#include "engine/di/Container.hpp"
#include "engine/task/Waits.hpp"
#include "engine/ui/CanvasGroup.hpp"

namespace vorel {

void DelayedButton::Awake() {
    BaseButton::Awake();
    SetInteractable(false);
    SetShown(0.0f);
}

void DelayedButton::SetShown(float alpha) {
    if (auto* group = GetComponent<engine::ui::CanvasGroup>()) {
        group->SetAlpha(alpha);
        // While hidden it lets taps through to what is under it.
        group->SetBlocksRaycasts(alpha > 0.0f);
    }
}

void DelayedButton::Construct(engine::Time& time) {
    time_ = &time;
}

void DelayedButton::InjectFrom(engine::di::Container& container) {
    BaseButton::InjectFrom(container);
    container.Inject(*this);
}

engine::Task<> DelayedButton::OpenAsync(float delaySeconds) {
    // The coroutine touches members after each wait, so it runs under the button's own destroy
    // token.
    return OpenRoutine(delaySeconds, DestroyToken());
}

engine::Task<> DelayedButton::OpenRoutine(float delaySeconds, engine::CancellationToken ct) {
    co_await engine::Delay(delaySeconds, engine::Clock::Scaled, ct);
    double shown = 0.0;
    while (shown < kFadeSeconds) {
        co_await engine::NextFrame(engine::FramePoint::Update, ct);
        // A button nobody injected has no clock: it opens at the next frame.
        shown += time_ ? time_->DeltaTime() : kFadeSeconds;
        // Two frames of 0.3 s give 0.6, then 1.2 cut to 1, so a long last frame still ends at full
        // alpha.
        SetShown(static_cast<float>(std::min(1.0, shown / kFadeSeconds)));
    }
    SetInteractable(true);
    isOpen_ = true;
}

}  // namespace vorel
