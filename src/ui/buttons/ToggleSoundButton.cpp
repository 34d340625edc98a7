/*
 * Reads and flips the sound service's flag in place of the base class's own, which serves only
 * when there is no service.
 */
#include "ui/buttons/ToggleSoundButton.hpp"

#include "core/sound/ISoundService.hpp"

namespace vorel {

bool ToggleSoundButton::ToggleState() const {
    auto* service = SoundService();
    return service ? service->IsSoundEnabled() : BaseToggleButton::ToggleState();
}

void ToggleSoundButton::OnPointerClick(engine::ui::PointerEventData& eventData) {
    // Without a service the click and toggle steps below still run.
    if (auto* service = SoundService()) service->SetIsSoundEnabled(!service->IsSoundEnabled());
    HandleButtonClick(eventData);
    OnToggle();
}

void ToggleSoundButton::Start() {
    Initialize(ToggleState());
}

}  // namespace vorel
