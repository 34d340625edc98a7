#pragma once
// RewardedAvailabilityChecker: shows one set of objects while a rewarded video can be shown and
// another while none can, following the framework's availability event while it is enabled.

#include <vector>

#include "engine/app/HookHandle.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

namespace engine {
class GameObject;
}

namespace vorel {

class RewardedAvailabilityChecker final : public engine::Component {
public:
    // ---- set on the template ---------------------------------------------------------------
    std::vector<engine::Ref<engine::GameObject>> onRewardedObjects;
    std::vector<engine::Ref<engine::GameObject>> offRewardedObjects;

    // The on-objects active exactly when hasRewarded, the off-objects exactly when not.
    void OnRewardedAvailabilityChanged(bool hasRewarded);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::HookHandle listener_;
};

}  // namespace vorel
