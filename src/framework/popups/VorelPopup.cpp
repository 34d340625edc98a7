/*
 * Runs a popup's life from appearing to closing. Show starts two independent coroutines, one
 * scaling the content and one fading the background, both counting the injected clock, so
 * Construct must run before Show. Close ends both and tells the rest of the framework through the
 * signal bus. The closed_ flag makes Show, Close and OnClick do nothing afterwards.
 */
#include "framework/popups/VorelPopup.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/app/Time.hpp"
#include "engine/di/Container.hpp"
#include "engine/di/SignalBus.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/task/Waits.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "framework/popups/VorelPopupOnCloseSignal.hpp"

namespace vorel {

void VorelPopup::Construct(engine::di::SignalBus& signalBus, engine::Time& time) {
    signalBus_ = &signalBus;
    time_ = &time;
}

void VorelPopup::InjectFrom(engine::di::Container& container) {
    container.Inject(*this);
}

engine::Transform& VorelPopup::Content() {
    // The fallback is stored, so later calls use the same object.
    if (!popupContent) popupContent = GetGameObject();
    return popupContent->GetTransform();
}

void VorelPopup::Start() {
    (void)Content();
    if (background) OnFadeUpdate(0);
    Init();
}

void VorelPopup::Show(float animationDuration) {
    if (closed_) return;
    Content().SetLocalScale({kHiddenScale, kHiddenScale, kHiddenScale});
    scaling_ = ScaleAsync(this, {0, 0, 0}, {1, 1, 1}, animationDuration);
    if (engine::ui::Image* image = background.Get()) {
        // The fade's end value has to be read before the next line sets the alpha to 0.
        const float alpha = image->GetColor().a;
        OnFadeUpdate(0);
        fading_ = FadeAsync(this, 0, alpha, kFadeDuration);
    }
}

void VorelPopup::Close() {
    if (closed_) return;
    // Set before the signal goes out, so a listener that calls Close again returns at the top.
    closed_ = true;
    clickListeners_.clear();
    // Fired while the popup's object still exists, so listeners can find the popup by its pointer.
    if (signalBus_) signalBus_->Fire(VorelPopupOnCloseSignal{this});
    // The routines hold a raw pointer to this popup, so they end before its object is destroyed.
    scaling_.Reset();
    fading_.Reset();
    if (!IsDestroyed()) engine::DestroyImmediate(GetGameObject());
}

void VorelPopup::OnFadeUpdate(float newAlpha) {
    engine::ui::Image* image = background.Get();
    if (!image) return;
    engine::Color color = image->GetColor();
    color.a = newAlpha;
    image->SetColor(color);
}

void VorelPopup::OnClick(engine::ui::Button& button, std::function<void()> listener) {
    if (closed_) return;
    // The popup owns the handle, so clearing the list in Close ends the listening.
    clickListeners_.push_back(button.OnClick().AddListener(std::move(listener)));
}

// Fast at first, then slowing: halfway through, a 0 to 1 range is already at about 0.71.
float VorelPopup::EaseOutSine(float start, float end, float value) {
    return (end - start) * std::sin(value * kHalfPi) + start;
}

// Overshoots and returns: for 0 to 1, a value of 0.5 gives about 1.088, and a value of 1 gives
// exactly 1.
float VorelPopup::EaseOutBack(float start, float end, float value) {
    const float v = value - 1;
    return (end - start) * (v * v * ((kBackOvershoot + 1) * v + kBackOvershoot) + 1) + start;
}

// Both routines add the frame's time before their first value, so the first step never shows 0.
engine::Task<> VorelPopup::ScaleAsync(VorelPopup* self, engine::Vector3 from, engine::Vector3 to, float duration) {
    const engine::CancellationToken ct = self->DestroyToken();
    engine::Transform& content = self->Content();
    content.SetLocalScale(from);
    float timer = 0;
    while (timer < duration) {
        timer += static_cast<float>(self->time_->DeltaTime());
        // Not clamped: the content grows past its end value and settles back.
        const float eased = EaseOutBack(0, 1, timer / duration);
        content.SetLocalScale(from + (to - from) * eased);
        co_await engine::NextFrame(engine::FramePoint::Update, ct);
    }
    // The last step can overrun: 0.26 s of 0.25 s gives about 1.003, so the exact end is set here.
    // A duration of 0 skips the loop and lands here directly.
    content.SetLocalScale(to);
}

engine::Task<> VorelPopup::FadeAsync(VorelPopup* self, float from, float to, float duration) {
    const engine::CancellationToken ct = self->DestroyToken();
    float timer = 0;
    while (timer < duration) {
        timer += static_cast<float>(self->time_->DeltaTime());
        // A long frame can carry the value past 1, where the sine falls again; the clamp holds the
        // result within 0 to 1.
        const float eased = std::clamp(EaseOutSine(0, 1, timer / duration), 0.0f, 1.0f);
        self->OnFadeUpdate(from + (to - from) * eased);
        co_await engine::NextFrame(engine::FramePoint::Update, ct);
    }
    self->OnFadeUpdate(to);
}

}  // namespace vorel
