#pragma once
// TweenPanelExtension: the shared pattern of the fade, scale and rect-size
// extensions: one property of the extension's own object tweened to its
// appear or disappear value after a delay, the state set when it arrives.
// Every call first stops the running animation where it stands, then tweens
// from the current value, so a reversal turns back smoothly and only the
// newest call's end state is ever reported.

#include <optional>

#include "engine/tween/Ease.hpp"
#include "engine/tween/SequenceHandle.hpp"
#include "engine/tween/Tween.hpp"
#include "ui/panels/BasePanelExtension.hpp"

namespace vorel {

// Base of the extensions that tween one value of type V.
template <class V>
class TweenPanelExtension : public BasePanelExtension {
public:
    struct Settings {
        float appearDelay = 0;
        float disappearDelay = 0;
        float appearDuration = 0.25f;
        float disappearDuration = 0.25f;
        engine::tween::Ease appearEase = engine::tween::Ease::Linear;
        engine::tween::Ease disappearEase = engine::tween::Ease::Linear;
        V appearValue{};
        V disappearValue{};
        bool visibleAtStart = false;  // start at the appear value, IsVisible
    };

    Settings& GetSettings() { return settings_; }
    const Settings& GetSettings() const { return settings_; }

    float AppearDelay() const override { return settings_.appearDelay; }
    float DisappearDelay() const override { return settings_.disappearDelay; }
    float AppearDuration() const override { return settings_.appearDuration; }
    float DisappearDuration() const override { return settings_.disappearDuration; }
    void SetAppearDelay(float seconds) override { settings_.appearDelay = seconds; }
    void SetDisappearDelay(float seconds) override { settings_.disappearDelay = seconds; }
    void SetAppearDuration(float seconds) override { settings_.appearDuration = seconds; }
    void SetDisappearDuration(float seconds) override { settings_.disappearDuration = seconds; }

    void Initialize(BasePanel* panel) override {
        if (IsInitialized()) return;
        BindOwner(panel);
        Apply(settings_.visibleAtStart ? settings_.appearValue : settings_.disappearValue);
        MarkInitialized(settings_.visibleAtStart ? UIState::IsVisible : UIState::IsInvisible);
    }

    void Appear(std::optional<float> delay, std::optional<float> duration) override {
        Play(UIState::IsAppearing, UIState::IsVisible, delay.value_or(AppearDelay()),
             duration.value_or(AppearDuration()), settings_.appearValue, settings_.appearEase);
    }

    void Disappear(std::optional<float> delay, std::optional<float> duration) override {
        Play(UIState::IsDisappearing, UIState::IsInvisible, delay.value_or(DisappearDelay()),
             duration.value_or(DisappearDuration()), settings_.disappearValue, settings_.disappearEase);
    }

protected:
    explicit TweenPanelExtension(Settings defaults) : settings_(defaults) {}

    // Sets the property at once.
    virtual void Apply(V value) = 0;
    // A tween of the property to value over duration; an inert handle when the
    // animated component is missing.
    virtual engine::tween::TweenHandle MakeTween(V value, float duration) = 0;

private:
    void Play(UIState during, UIState after, float delay, float duration, V value, engine::tween::Ease ease) {
        running_.Kill();
        SetState(during);
        running_ = engine::tween::Sequence();
        engine::tween::SequenceHandle& sequence = running_;
        sequence.AppendInterval(delay);
        if (auto tween = MakeTween(value, duration); tween.IsActive()) {
            sequence.Append(tween.SetEase(ease));
        } else {
            sequence.AppendInterval(duration);  // nothing to animate: keep the timing
        }
        // OnComplete, not a callback step: a stopped sequence must not report its end state. On the
        // unscaled clock: a panel over a paused game (time scale 0) must still come and go.
        sequence.SetUpdate(true);
        sequence.SetTarget(*this).OnComplete([this, after] { SetState(after); });
    }

    Settings settings_;
    engine::tween::SequenceHandle running_;
};

}  // namespace vorel
