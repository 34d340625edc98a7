/*
 * Leaves the current run through the game flow, wiping the daily progress first when that run is a
 * daily one. Without a flow the click does nothing.
 */
#include "features/buttons/HomeButton.hpp"

#include "core/common/FlatUIColors.hpp"
#include "core/helpers/StringExtensions.hpp"
#include "engine/core/Log.hpp"
#include "engine/di/Container.hpp"
#include "features/daily/DailyGameManager.hpp"
#include "gameplay/flow/GameService.hpp"

namespace vorel {

void HomeButton::InjectFrom(engine::di::Container& container) {
    GameFlowButton::InjectFrom(container);
    dailyGameManager_ = container.TryResolve<DailyGameManager>();
}

void HomeButton::OnButtonClick() {
    const auto flow = Flow();
    if (!flow) return;
    if (flow->IsDailyMode()) {
        // With the daily manager gone, the deletion and its log are skipped, but the run is still
        // quit.
        if (const std::shared_ptr<DailyGameManager> daily = dailyGameManager_.lock()) {
            daily->DeleteScoreAndProgress(false);
            engine::Log::Debug(
                StringExtensions::ToColor(StringExtensions::ToBold(kDailyDeleteLog), FlatUIColors::SunFlower));
        }
    }
    flow->QuitGame();
}

}  // namespace vorel
