/*
 * Connects the give-up button before the popup appears, starts its delayed opening once the popup
 * has appeared, and on a click runs the virtual OnClickGiveUp, so a derived popup's override does
 * its own work there.
 */
#include "features/popups/FailPopup.hpp"

#include "engine/di/Container.hpp"
#include "features/popups/DelayedButton.hpp"
#include "gameplay/flow/GameService.hpp"
#include "ui/panels/PanelService.hpp"

namespace vorel {

void FailPopup::InjectFrom(engine::di::Container& container) {
    BasePopup::InjectFrom(container);
    game_ = container.TryResolve<GameService>();
    panels_ = container.TryResolve<PanelService>();
}

void FailPopup::PreAppear() {
    BasePopup::PreAppear();
    // The popup is made for each showing, so this connects once.
    if (DelayedButton* button = buttonGiveUp.Get()) {
        // The listener looks the popup up through the Ref at each click and does nothing once Get
        // returns null.
        engine::Ref<FailPopup> self(*this);
        giveUpListener_ = button->OnPointerClickEvent().AddListener([self] {
            if (FailPopup* popup = self.Get()) popup->OnClickGiveUp();
        });
    }
}

void FailPopup::PostAppear() {
    BasePopup::PostAppear();
    if (DelayedButton* button = buttonGiveUp.Get()) button->OpenAsync(kGiveUpDelaySeconds).Forget();
}

void FailPopup::OnClickGiveUp() {
    if (DelayedButton* button = buttonGiveUp.Get()) button->SetInteractable(false);
    Disappear().Forget();
}

}  // namespace vorel
