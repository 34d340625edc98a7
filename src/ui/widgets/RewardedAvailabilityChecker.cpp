/*
 * Switches two sets of objects according to whether a rewarded video is available. Enabling
 * applies the present state and then subscribes to changes; disabling drops the subscription.
 */
#include "ui/widgets/RewardedAvailabilityChecker.hpp"

#include "engine/scene/GameObject.hpp"
#include "framework/facade/VorelFramework.hpp"

namespace vorel {

void RewardedAvailabilityChecker::OnEnable() {
    // The event reports later changes only, so the state at this moment is applied by hand.
    OnRewardedAvailabilityChanged(VorelFramework::HasRewardedVideo(""));
    engine::Ref<RewardedAvailabilityChecker> self(*this);
    listener_ = VorelFramework::OnRewardedAvailabilityChanged().AddListener([self](bool hasRewarded) {
        if (RewardedAvailabilityChecker* checker = self.Get()) checker->OnRewardedAvailabilityChanged(hasRewarded);
    });
}

void RewardedAvailabilityChecker::OnDisable() {
    listener_.Reset();
}

void RewardedAvailabilityChecker::OnRewardedAvailabilityChanged(bool hasRewarded) {
    for (auto& object : onRewardedObjects) {
        if (engine::GameObject* o = object.Get()) o->SetActive(hasRewarded);
    }
    // This loop runs last, so an object in both lists ends up as this one says.
    for (auto& object : offRewardedObjects) {
        if (engine::GameObject* o = object.Get()) o->SetActive(!hasRewarded);
    }
}

}  // namespace vorel
