/*
 * Keeps one claimed flag per reward index in the preferences. The check and the claim both build
 * their key from the index stored at that moment, so a changed index leads to another flag.
 */
#include "features/dailyreward/DailyRewardService.hpp"

#include "core/save/IUserPrefs.hpp"
#include "core/save/SaveKeys.hpp"
#include "engine/di/Container.hpp"
#include "features/dailyreward/DailyRewardInstaller.hpp"

namespace vorel {

DailyRewardService::DailyRewardService(IUserPrefs& saveService) : saveService_(saveService) {}

std::string DailyRewardService::ClaimedKey() const {
    const int index = saveService_.Get(SaveKeys::kDailyRewardIndex, 0);
    // Index 3 gives the prefix followed by "3"; a missing index counts as 0.
    return std::string(SaveKeys::kDailyRewardClaimedPrefix) + std::to_string(index);
}

bool DailyRewardService::IsAvailableClaim() const {
    return !saveService_.Get(ClaimedKey(), false);
}

void DailyRewardService::Claim() {
    saveService_.Set(ClaimedKey(), true);
}

void DailyRewardInstaller::InstallBindings(engine::di::Container& container) {
    container.Bind<DailyRewardService>().FromNew<IUserPrefs>().AsSingle();
}

}  // namespace vorel
