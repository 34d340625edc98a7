/*
 * Turns close button clicks into Disappear calls; the caller stores the returned handles.
 */
#include "ui/panels/PanelCloseButton.hpp"

#include "engine/scene/Ref.hpp"
#include "ui/buttons/PanelCloseButton.hpp"
#include "ui/panels/BasePanel.hpp"

namespace vorel {

std::vector<engine::HookHandle> WireCloseButtons(BasePanel& panel) {
    std::vector<engine::HookHandle> listeners;
    for (PanelCloseButton* button : panel.GetComponentsInChildren<PanelCloseButton>(false)) {
        engine::Ref<BasePanel> owner(panel);
        listeners.push_back(button->OnPointerClickEvent().AddListener([owner] {
            BasePanel* p = owner.Get();
            // On a double click the second click finds IsDisappearing and leaves the running
            // sequence alone.
            if (p && p->State() == UIState::IsVisible) p->Disappear().Forget();
        }));
    }
    return listeners;
}

}  // namespace vorel
