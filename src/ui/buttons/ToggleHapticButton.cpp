/*
 * Keeps the toggle's state in the haptic service instead of the base class, whose own flag is the
 * fallback while there is no service to ask.
 */
#include "ui/buttons/ToggleHapticButton.hpp"

#include "core/haptics/IHapticService.hpp"

namespace vorel {

bool ToggleHapticButton::ToggleState() const {
    auto* service = HapticService();
    return service ? service->IsEnabled() : BaseToggleButton::ToggleState();
}

void ToggleHapticButton::OnPointerClick(engine::ui::PointerEventData& eventData) {
    if (auto* service = HapticService()) service->SetIsEnabled(!service->IsEnabled());
    HandleButtonClick(eventData);
    OnToggle();
}

void ToggleHapticButton::Start() {
    Initialize(ToggleState());
}

}  // namespace vorel
