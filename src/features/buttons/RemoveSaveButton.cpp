/*
 * Restarts a playing Classic run from the settings popup. OnEnable decides whether the button
 * shows at all, and OnAction reports, hides the popup, leaves the direct-start request and
 * retries, in that order. The flow is required, while each other service is skipped when absent.
 */
#include "features/buttons/RemoveSaveButton.hpp"

#include "core/helpers/StringExtensions.hpp"
#include "engine/core/Log.hpp"
#include "engine/di/Container.hpp"
#include "gameplay/analytics/AnalyticService.hpp"
#include "gameplay/board/GameManager.hpp"
#include "gameplay/flow/GameService.hpp"
#include "gameplay/player/DataService.hpp"
#include "gameplay/scores/ClassicModeTimer.hpp"
#include "ui/menus/SettingsPopup.hpp"
#include "ui/panels/PanelService.hpp"

namespace vorel {

void RemoveSaveButton::InjectFrom(engine::di::Container& container) {
    GameFlowButton::InjectFrom(container);
    dataService_ = container.TryResolve<DataService>();
    panelService_ = container.TryResolve<PanelService>();
    analyticService_ = container.TryResolve<AnalyticService>();
    if (auto board = container.TryResolve<GameManager>()) gameManager_ = board.get();
    classicModeTimer_ = container.TryResolve<ClassicModeTimer>();
}

void RemoveSaveButton::OnEnable() {
    GameFlowButton::OnEnable();
    const auto flow = Flow();
    // A missing flow counts as not playing, so the button turns itself inactive then too.
    SetActive(flow && flow->IsGamePlaying() && flow->IsClassicMode());
}

void RemoveSaveButton::OnAction() {
    const auto flow = Flow();
    if (!flow) return;
    if (const auto analytics = analyticService_.lock()) {
        // Score and time are read while the old run still stands, before RetryGame; either falls
        // back to 0 when its source is gone.
        const GameManager* board = gameManager_.Get();
        const auto timer = classicModeTimer_.lock();
        analytics->TrackLevelEnd(LevelEndType::Restart, board ? static_cast<int>(board->GetCurrentScore()) : 0,
                                 timer ? timer->Second() : 0);
    }
    if (const auto panels = panelService_.lock()) panels->Hide<SettingsPopup>();
    // Must be set before RetryGame, so the request is already in place when the run restarts.
    if (const auto data = dataService_.lock()) data->OpenDirectGameData() = {true, GameMode::Classic};
    flow->RetryGame();
    engine::Log::Debug(StringExtensions::ToColor(StringExtensions::ToBold("Removed"), "green"));
}

}  // namespace vorel
