#pragma once
// ToggleHapticButton: switches the player's haptics setting.

#include "ui/buttons/BaseToggleButton.hpp"

namespace vorel {

// A toggle showing and flipping IHapticService's enabled flag.
class ToggleHapticButton final : public BaseToggleButton {
public:
    // Read from the service; the state of the base is never shown.
    bool ToggleState() const override;
    // Flips the setting, then the button's click handling (the sound names the new state), then OnToggle.
    void OnPointerClick(engine::ui::PointerEventData& eventData) override;

protected:
    // The look follows the stored setting from the first frame on.
    void Start() override;
};

}  // namespace vorel
