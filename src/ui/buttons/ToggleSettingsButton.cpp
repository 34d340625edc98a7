#include "ui/buttons/ToggleSettingsButton.hpp"

#include "engine/task/Waits.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiTweens.hpp"

namespace vorel {

void ToggleSettingsButton::OnPointerClick(engine::ui::PointerEventData& eventData) {
    if (ToggleState()) {
        CloseSettings();
    } else {
        OpenSettings();
    }
    // The state stays as opening or closing set it: no OnToggle here.
    HandleButtonClick(eventData);
    if (ToggleState()) {
        OnToggleOnEvent().Invoke();
    } else {
        OnToggleOffEvent().Invoke();
    }
    UpdateButton();
}

void ToggleSettingsButton::OpenSettings() {
    if (ToggleState()) return;
    SetToggleState(true);
    Animate(true);
    UpdateButton();
    // Each opening owns one automatic close; a closing in between cancels it.
    CancelAutoClose();
    autoClose_ = engine::CancellationTokenSource::CreateLinked({DestroyToken()});
    AutoCloseAsync(bar_.autoCloseWaitTime, autoClose_->Token()).Forget();
}

void ToggleSettingsButton::CloseSettings() {
    if (!ToggleState()) return;
    SetToggleState(false);
    Animate(false);
    UpdateButton();
    CancelAutoClose();
}

// The arrow turns between its closed angle and that angle - 180°. Turning by ±180° from wherever it
// stands would leave it crooked after a click during a running turn (two tweens fighting, each
// adding its half turn to a midway angle), so the running turn is stopped and the new one aims at
// the angle of the state.
void ToggleSettingsButton::Animate(bool open) {
    if (auto* icon = bar_.iconTransform.Get()) {
        if (!closedRotation_) closedRotation_ = icon->LocalRotationZ();
        turn_.Kill();
        const float target = open ? *closedRotation_ - 180 : *closedRotation_;
        // UI animations run on the unscaled clock, so the bar answers also over a paused game.
        turn_ = engine::ui::DOLocalRotateZ(*icon, target, bar_.animDuration, engine::tween::RotateMode::Beyond360)
                    .SetUpdate(true);
    }
    if (auto* parent = bar_.parentTransform.Get()) {
        resize_.Kill();
        resize_ = engine::ui::DOSizeDelta(*parent, open ? bar_.maxSize : bar_.minSize, bar_.animDuration)
                      .SetSnapping(true)
                      .SetUpdate(true);
    }
}

void ToggleSettingsButton::CancelAutoClose() {
    if (autoClose_) autoClose_->Cancel();
    autoClose_.reset();
}

engine::Task<> ToggleSettingsButton::AutoCloseAsync(float waitSeconds, engine::CancellationToken ct) {
    co_await engine::Delay(waitSeconds, engine::Clock::Scaled, ct);
    CloseSettings();
}

}  // namespace vorel
