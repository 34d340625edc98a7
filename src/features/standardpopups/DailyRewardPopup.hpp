#pragma once
// DailyRewardPopup: today's reward. Its claim button is interactable only while today's reward
// is unclaimed; a claim marks it claimed (the service grants) and closes the popup.

#include <memory>

#include "engine/app/HookHandle.hpp"
#include "engine/scene/Ref.hpp"
#include "ui/panels/BasePopup.hpp"

namespace vorel {

class DailyRewardService;
class DefaultButton;

class DailyRewardPopup final : public BasePopup {
public:
    // ---- set on the template ---------------------------------------------------------------
    engine::Ref<DefaultButton> buttonClaim;

    void InjectFrom(engine::di::Container& container) override;

    void OnClickButton();

protected:
    void Initialize() override;

private:
    std::weak_ptr<DailyRewardService> service_;
    engine::HookHandle claimListener_;
};

}  // namespace vorel
