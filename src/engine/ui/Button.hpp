#pragma once
// Button: a Selectable that raises onClick when clicked while interactable.

#include "engine/ui/Selectable.hpp"
#include "engine/ui/UiEvent.hpp"

namespace engine::ui {

// A clickable UI widget.
class Button final : public Selectable, public IPointerClickHandler {
public:
    UiEvent<>& OnClick() { return onClick_; }
    void OnPointerClick(PointerEventData& eventData) override;

private:
    UiEvent<> onClick_;
};

}  // namespace engine::ui
