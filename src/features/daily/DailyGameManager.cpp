/*
 * Keeps the daily life count in the preferences and clears the stored daily results when a life is
 * spent. A missing count reads as 1 in each place, so a player with nothing stored starts with a
 * life.
 */
#include "features/daily/DailyGameManager.hpp"

#include <algorithm>

#include "core/helpers/Saturating.hpp"
#include "core/injection/ContextService.hpp"
#include "core/save/IUserPrefs.hpp"
#include "engine/di/Container.hpp"
#include "engine/di/SignalBus.hpp"
#include "features/daily/DailyModeTimer.hpp"
#include "gameplay/contracts/AddDailyLifeSignal.hpp"
#include "gameplay/player/DataService.hpp"

namespace vorel {

DailyGameManager::DailyGameManager(IUserPrefs& saveService, engine::di::SignalBus& signalBus, DataService& dataService,
                                   ContextService& contextService)
    : saveService_(saveService), signalBus_(signalBus), dataService_(dataService), contextService_(contextService) {}

bool DailyGameManager::HasLife() const {
    return saveService_.Get(LifeKey, 1) > 0;
}

void DailyGameManager::DeleteScoreAndProgress(bool init) {
    // From the default 1 this stores 0, after which HasLife is false.
    saveService_.Set(LifeKey, SaturatingAdd(saveService_.Get(LifeKey, 1), -1));
    dataService_.DeleteDailyScore();
    dataService_.DeleteDailyModeProgress();
    if (init) return;
    // Looked up at each call, because this object holds no timer; without a container or a timer
    // the reset is skipped.
    if (engine::di::Container* container = contextService_.GetContainer()) {
        if (auto timer = container->TryResolve<DailyModeTimer>()) timer->ResetSave();
    }
}

void DailyGameManager::AddLife() {
    dataService_.DeleteDailyScore();
    // A stored 0 becomes 1; a stored 1 gives 2, which the cap brings back to 1.
    saveService_.Set(LifeKey, std::min(SaturatingAdd(saveService_.Get(LifeKey, 1), 1), 1));
    signalBus_.Fire(AddDailyLifeSignal{});
}

}  // namespace vorel
