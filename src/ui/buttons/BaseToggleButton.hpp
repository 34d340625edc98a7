#pragma once
// BaseToggleButton: a button with an on/off state that it shows through an
// icon colour, an icon picture, a text and a pair of objects.

#include <string>

#include "engine/core/Math.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/ui/Sprite.hpp"
#include "ui/buttons/BaseButton.hpp"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace vorel {

// Abstract base of two-state buttons.
class BaseToggleButton : public BaseButton {
public:
    static constexpr std::string_view kInactiveSound = "ButtonInactive";
    static constexpr std::string_view kEnabledSound = "ButtonEnabled";
    static constexpr std::string_view kDisabledSound = "ButtonDisabled";

    // How the state is shown; set after creating the toggle, before it is shown.
    struct ToggleSettings {
        engine::Ref<engine::ui::Image> buttonIcon;
        engine::Ref<engine::ui::Text> buttonText;
        bool useColor = false;
        engine::Color enabledColor{1, 1, 1, 1};
        engine::Color disabledColor{1, 1, 1, 0.2f};
        bool useIcon = false;
        engine::ui::Sprite enabledIcon;
        engine::ui::Sprite disabledIcon;
        bool useText = false;
        std::string enabledText = "ON";
        std::string disabledText = "OFF";
        bool useObject = false;
        engine::Ref<engine::GameObject> enabledObject;
        engine::Ref<engine::GameObject> disabledObject;
    };

    ToggleSettings& GetToggleSettings() { return toggleSettings_; }
    const ToggleSettings& GetToggleSettings() const { return toggleSettings_; }

    engine::ui::UiEvent<>& OnToggleOnEvent() { return onToggleOnEvent_; }
    engine::ui::UiEvent<>& OnToggleOffEvent() { return onToggleOffEvent_; }

    virtual bool ToggleState() const { return toggleState_; }
    virtual void SetToggleState(bool state) { toggleState_ = state; }

    // Sets the state, shows or hides the icon, text and objects by what is used, then shows the state.
    virtual void Initialize(bool toggleState);
    // Flips the state, raises the on or off event, shows the new state.
    virtual void OnToggle();
    virtual void UpdateButton();
    virtual void UpdateColor();
    virtual void UpdateIcon();
    virtual void UpdateText();
    virtual void UpdateObject();

    // The click handling of a button, then OnToggle (also when not interactable).
    void OnPointerClick(engine::ui::PointerEventData& eventData) override;
    // Ignores the clip name: the sound names the state (or the inactive button).
    void PlaySound(std::string_view clipName) override;

    // Template checks: a used icon or text that is missing.
    bool IsButtonIconRequired() const;
    bool IsButtonTextRequired() const;

protected:
    BaseToggleButton() = default;

    // The click handling of BaseButton alone, for subclasses that order the steps themselves.
    void HandleButtonClick(engine::ui::PointerEventData& eventData) { BaseButton::OnPointerClick(eventData); }

private:
    ToggleSettings toggleSettings_;
    engine::ui::UiEvent<> onToggleOnEvent_;
    engine::ui::UiEvent<> onToggleOffEvent_;
    bool toggleState_ = false;
};

}  // namespace vorel
