#pragma once
// ToggleSoundButton: switches the player's sound setting.

#include "ui/buttons/BaseToggleButton.hpp"

namespace vorel {

// A toggle showing and flipping ISoundService's enabled flag.
class ToggleSoundButton final : public BaseToggleButton {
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
