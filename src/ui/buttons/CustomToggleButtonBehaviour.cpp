/*
 * Draws a toggle's state as a sliding ball without ever changing the toggle itself. Awake finds
 * the toggle, Start snaps the look to its current state, and while the component is enabled the
 * toggle's on and off events start the animations through AnimateTo. Each visual reference is
 * checked before use, so a template may leave parts out and the rest still work.
 */
#include "ui/buttons/CustomToggleButtonBehaviour.hpp"

#include "engine/scene/Transform.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiTweens.hpp"
#include "ui/buttons/BaseToggleButton.hpp"

namespace vorel {

namespace {
void SetAlpha(engine::ui::Text* text, float alpha) {
    if (!text) return;
    engine::Color c = text->GetColor();
    c.a = alpha;
    text->SetColor(c);
}
}  // namespace

void CustomToggleButtonBehaviour::Awake() {
    baseToggleButton_ = GetComponent<BaseToggleButton>();
}

void CustomToggleButtonBehaviour::OnEnable() {
    auto* toggle = baseToggleButton_.Get();
    if (!toggle) return;
    // Handles, not persistent listeners: a re-enable replaces them, so each change animates once.
    onListener_ = toggle->OnToggleOnEvent().AddListener([this] { SetOn(kAnimDuration, kAnimDelay); });
    offListener_ = toggle->OnToggleOffEvent().AddListener([this] { SetOff(kAnimDuration, kAnimDelay); });
}

void CustomToggleButtonBehaviour::OnDisable() {
    // The callbacks capture this, so the subscriptions must not outlast the enabled time of the
    // component.
    onListener_.Reset();
    offListener_.Reset();
}

void CustomToggleButtonBehaviour::Start() {
    if (auto* toggle = baseToggleButton_.Get()) Initialize(toggle->ToggleState());
}

void CustomToggleButtonBehaviour::Initialize(bool state) {
    toggleState_ = state;
    auto& s = settings_;
    auto* mark = (state ? s.ballOnPosition : s.ballOffPosition).Get();
    // The mark's local position is copied as it is, so ball and marks need the same parent space
    // to line up.
    if (auto* ball = s.ball.Get(); ball && mark) ball->SetLocalPosition(mark->LocalPosition());
    if (auto* background = s.background.Get()) {
        background->SetColor(state ? s.onBackgroundColor : s.offBackgroundColor);
    }
    SetAlpha(s.onText.Get(), state ? 1.0f : 0.0f);
    SetAlpha(s.offText.Get(), state ? 0.0f : 1.0f);
}

void CustomToggleButtonBehaviour::SetOn(float duration, float delay) {
    AnimateTo(true, duration, delay);
}
void CustomToggleButtonBehaviour::SetOff(float duration, float delay) {
    AnimateTo(false, duration, delay);
}

// Every tween here counts unscaled time: the switches sit in the pause popup, over a game held at time scale 0.
void CustomToggleButtonBehaviour::AnimateTo(bool on, float duration, float delay) {
    // Set before the delay has passed, so ToggleStateShown reports the look being aimed at, not
    // the one on screen.
    toggleState_ = on;
    auto& s = settings_;
    if (auto* background = s.background.Get()) {
        engine::ui::DOColor(*background, on ? s.onBackgroundColor : s.offBackgroundColor, duration)
            .SetDelay(delay)
            .SetUpdate(true);
    }
    auto* mark = (on ? s.ballOnPosition : s.ballOffPosition).Get();
    if (auto* ball = s.ball.Get(); ball && mark) {
        engine::tween::DOLocalMove(*ball, mark->LocalPosition(), duration)
            .SetEase(engine::tween::Ease::OutCubic)
            .SetDelay(delay)
            .SetUpdate(true);
    }
    // With the default timing the texts fade for 0.65 * 0.2 = 0.13 s and finish at 0.05 + 0.13 =
    // 0.18 s, before the ball arrives at 0.25 s.
    const float fade = kTextFadeShare * duration;
    if (auto* text = s.onText.Get()) engine::ui::DOFade(*text, on ? 1.0f : 0.0f, fade).SetDelay(delay).SetUpdate(true);
    if (auto* text = s.offText.Get()) engine::ui::DOFade(*text, on ? 0.0f : 1.0f, fade).SetDelay(delay).SetUpdate(true);
}

}  // namespace vorel
