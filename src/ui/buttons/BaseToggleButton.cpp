/*
 * Gives a button two states and shows the current one through a tint, a sprite, a text or a pair
 * of objects, as the settings choose. Initialize sets the state and raises no on or off event
 * itself; OnToggle flips it, raises the matching event and redraws. The update steps only read the
 * state, so UpdateButton can be called again at any time.
 */
#include "ui/buttons/BaseToggleButton.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace vorel {

void BaseToggleButton::Initialize(bool toggleState) {
    SetToggleState(toggleState);
    auto& s = toggleSettings_;
    // Sprite and tint share this one image, so either use keeps it shown.
    if (auto* icon = s.buttonIcon.Get()) icon->GetGameObject().SetActive(s.useIcon || s.useColor);
    if (auto* text = s.buttonText.Get()) text->GetGameObject().SetActive(s.useText);
    // With useObject both go active for a moment, until UpdateButton leaves the one that matches
    // the state.
    if (auto* on = s.enabledObject.Get()) on->SetActive(s.useObject);
    if (auto* off = s.disabledObject.Get()) off->SetActive(s.useObject);
    UpdateButton();
}

void BaseToggleButton::OnPointerClick(engine::ui::PointerEventData& eventData) {
    // The click sound is chosen here, before the flip: it names the state the toggle had.
    BaseButton::OnPointerClick(eventData);
    OnToggle();
}

void BaseToggleButton::OnToggle() {
    // Flipped before the events, so their handlers read the new state; handlers of the base click
    // event, raised earlier, read the old one.
    SetToggleState(!ToggleState());
    if (ToggleState()) {
        onToggleOnEvent_.Invoke();
    } else {
        onToggleOffEvent_.Invoke();
    }
    // Reads the state afresh, so a change made by a handler is what gets shown.
    UpdateButton();
}

void BaseToggleButton::UpdateButton() {
    UpdateColor();
    UpdateIcon();
    UpdateText();
    UpdateObject();
}

void BaseToggleButton::UpdateColor() {
    auto& s = toggleSettings_;
    auto* icon = s.buttonIcon.Get();
    if (!s.useColor || !icon) return;
    icon->SetColor(ToggleState() ? s.enabledColor : s.disabledColor);
}

void BaseToggleButton::UpdateIcon() {
    auto& s = toggleSettings_;
    auto* icon = s.buttonIcon.Get();
    // Both sprites must be set; otherwise the image keeps the one it has in either state.
    if (!s.useIcon || !icon || !s.enabledIcon.IsValid() || !s.disabledIcon.IsValid()) return;
    icon->SetSprite(ToggleState() ? s.enabledIcon : s.disabledIcon);
}

void BaseToggleButton::UpdateText() {
    auto& s = toggleSettings_;
    auto* text = s.buttonText.Get();
    if (!s.useText || !text) return;
    text->SetText(ToggleState() ? s.enabledText : s.disabledText);
}

void BaseToggleButton::UpdateObject() {
    auto& s = toggleSettings_;
    auto* on = s.enabledObject.Get();
    auto* off = s.disabledObject.Get();
    if (!s.useObject || !on || !off) return;
    on->SetActive(ToggleState());
    off->SetActive(!ToggleState());
}

// The clip name passed in is ignored. On a click of a toggle that is on, kEnabledSound is chosen,
// and only then does the toggle go off.
void BaseToggleButton::PlaySound(std::string_view) {
    if (!CanClick()) {
        BaseButton::PlaySound(kInactiveSound);
    } else {
        BaseButton::PlaySound(ToggleState() ? kEnabledSound : kDisabledSound);
    }
}

// Tells whether the settings call for an image that has not been assigned.
bool BaseToggleButton::IsButtonIconRequired() const {
    const auto& s = toggleSettings_;
    return (s.useIcon || s.useColor) && !s.buttonIcon;
}

bool BaseToggleButton::IsButtonTextRequired() const {
    return toggleSettings_.useText && !toggleSettings_.buttonText;
}

}  // namespace vorel
