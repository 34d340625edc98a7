/*
 * Keeps what the extension kinds share. A kind's Initialize calls BindOwner first, which fills the
 * references the getters read, and MarkInitialized at its end.
 */
#include "ui/panels/BasePanelExtension.hpp"

#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "ui/panels/BasePanel.hpp"

namespace vorel {

BasePanel* BasePanelExtension::Panel() const {
    return panel_.Get();
}

engine::ui::CanvasGroup* BasePanelExtension::GetCanvasGroup() const {
    return canvasGroup_.Get();
}

engine::ui::RectTransform* BasePanelExtension::GetRectTransform() const {
    return rectTransform_.Get();
}

void BasePanelExtension::BindOwner(BasePanel* panel) {
    panel_ = panel ? panel : GetComponentInParent<BasePanel>(true);
    canvasGroup_ = GetComponent<engine::ui::CanvasGroup>();
    rectTransform_ = GetComponent<engine::ui::RectTransform>();
}

// The owning panel's wait compares this state, so it has to match how the extension really looks
// after set-up.
void BasePanelExtension::MarkInitialized(UIState state) {
    isInitialized_ = true;
    uiState_ = state;
}

}  // namespace vorel
