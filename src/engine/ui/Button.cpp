/*
 * Raises the click event, but only while the button is interactable.
 */
#include "engine/ui/Button.hpp"

namespace engine::ui {

void Button::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) onClick_.Invoke();
}

}  // namespace engine::ui
