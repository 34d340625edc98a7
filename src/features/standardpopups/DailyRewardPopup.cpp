/*
 * Ties the claim button to the reward service. Initialize hooks the click and sets the button's
 * state once from the service; a click claims and then closes.
 */
#include "features/standardpopups/DailyRewardPopup.hpp"

#include "engine/di/Container.hpp"
#include "features/dailyreward/DailyRewardService.hpp"
#include "ui/buttons/DefaultButton.hpp"

namespace vorel {

void DailyRewardPopup::InjectFrom(engine::di::Container& container) {
    BasePopup::InjectFrom(container);
    service_ = container.TryResolve<DailyRewardService>();
}

void DailyRewardPopup::Initialize() {
    BasePopup::Initialize();
    DefaultButton* button = buttonClaim.Get();
    if (!button) return;
    engine::Ref<DailyRewardPopup> self(*this);
    claimListener_ = button->OnPointerClickEvent().AddListener([self] {
        if (DailyRewardPopup* popup = self.Get()) popup->OnClickButton();
    });
    const std::shared_ptr<DailyRewardService> service = service_.lock();
    // A service that is gone counts as nothing to claim, so the button is off.
    button->SetInteractable(service && service->IsAvailableClaim());
}

void DailyRewardPopup::OnClickButton() {
    // Turned off before the claim, so another press while the popup closes cannot claim twice.
    if (DefaultButton* button = buttonClaim.Get()) button->SetInteractable(false);
    if (const std::shared_ptr<DailyRewardService> service = service_.lock()) service->Claim();
    Disappear().Forget();
}

}  // namespace vorel
