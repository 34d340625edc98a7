#include "features/buttons/ActionButton.hpp"

#include "engine/ui/Button.hpp"

namespace vorel {

void ActionButton::Awake() {
    BaseButton::Awake();
    if (attach_ == Attach::AtCreation) AttachAction();
}

void ActionButton::Start() {
    BaseButton::Start();
    if (attach_ == Attach::AtFirstRun) AttachAction();
}

void ActionButton::AttachAction() {
    auto* button = GetComponent<engine::ui::Button>();
    if (!button) return;
    // The handle ends the listener with the component, so a destroyed button is never called.
    listener_ = button->OnClick().AddListener([this] { OnAction(); });
}

}  // namespace vorel
