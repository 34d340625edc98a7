#pragma once
// CustomToggleButtonBehaviour: the sliding-ball look of a toggle on the same
// object: the ball slides between two marks, the background changes colour,
// and the on and off texts cross-fade.

#include "engine/app/HookHandle.hpp"
#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

namespace engine {
class Transform;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace vorel {

class BaseToggleButton;

// Animates a toggle's on/off look; one animation per toggle change.
class CustomToggleButtonBehaviour final : public engine::Component {
public:
    static constexpr float kAnimDuration = 0.2f;
    static constexpr float kAnimDelay = 0.05f;
    // The texts fade over this share of the ball's duration.
    static constexpr float kTextFadeShare = 0.65f;

    struct Settings {
        engine::Ref<engine::Transform> ball;
        engine::Ref<engine::ui::Image> background;
        engine::Ref<engine::Transform> ballOnPosition;
        engine::Ref<engine::Transform> ballOffPosition;
        engine::Ref<engine::ui::Text> onText;
        engine::Ref<engine::ui::Text> offText;
        engine::Color onBackgroundColor{234 / 255.0f, 250 / 255.0f, 231 / 255.0f, 1};
        engine::Color offBackgroundColor{243 / 255.0f, 243 / 255.0f, 243 / 255.0f, 1};
    };

    Settings& GetSettings() { return settings_; }
    bool ToggleStateShown() const { return toggleState_; }

    // Shows the state at once.
    void Initialize(bool state);
    // After delay, animates to the on (off) look over duration.
    void SetOn(float duration, float delay);
    void SetOff(float duration, float delay);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void AnimateTo(bool on, float duration, float delay);

    Settings settings_;
    engine::Ref<BaseToggleButton> baseToggleButton_;
    bool toggleState_ = false;
    engine::HookHandle onListener_;
    engine::HookHandle offListener_;
};

}  // namespace vorel
