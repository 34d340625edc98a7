/*
 * Decides what opens over a run's screen as it begins to appear. InjectFrom collects the services,
 * most of them as weak handles; PreAppear locks three for the length of the call and passes them
 * by reference to the information step, then to the head-start step. The stored tutorial flags,
 * the saved boards and the play count choose the popup.
 */
#include "features/menus/GamePlayMenu.hpp"

#include "core/save/IUserPrefs.hpp"
#include "core/save/SaveKeys.hpp"
#include "engine/di/Container.hpp"
#include "gameplay/data/GameDataSO.hpp"
#include "gameplay/flow/GameService.hpp"
#include "gameplay/player/DataService.hpp"
#include "ui/panels/PanelService.hpp"

namespace vorel {

void GamePlayMenu::InjectFrom(engine::di::Container& container) {
    BaseMenu::InjectFrom(container);
    gameService_ = container.TryResolve<GameService>();
    dataService_ = container.TryResolve<DataService>();
    panelService_ = container.TryResolve<PanelService>();
    gameData_ = container.TryResolve<GameDataSO>();
    saveService_ = container.TryResolve<IUserPrefs>();
}

void GamePlayMenu::PreAppear() {
    BaseMenu::PreAppear();
    const auto flow = gameService_.lock();
    const auto data = dataService_.lock();
    const auto panels = panelService_.lock();
    // The three are needed together: with one gone, neither step runs.
    if (!flow || !data || !panels) return;
    ShowInfoPopups(*flow, *data, *panels);
    OfferHeadStart(*flow, *data, *panels);
}

void GamePlayMenu::ShowInfoPopups(GameService& flow, DataService& data, PanelService& panels) {
    switch (flow.CurrentGameMode()) {
        case GameMode::Classic:
            if (!data.InfoTutorialCompleted()) {
                // Stored before the popup is requested, so the request is made once whatever
                // becomes of the popup.
                data.SetInfoTutorialCompleted(true);
                panels.Show(kInfoPopup);
            }
            break;
        case GameMode::DailyChallenge:
            if (!data.TimeModeInfoTutorialCompleted()) {
                data.SetTimeModeInfoTutorialCompleted(true);
                panels.Show(kInfoPopup);
            } else if (data.HasDailyModeLevelProgress()) {
                // Playing is also the state in which DailyModeTimer counts, so the time runs on
                // from here.
                flow.SetCurrentGameState(GameState::Playing);
            } else {
                panels.Show(kCountDownPopup);
            }
            break;
        case GameMode::Pvp:
            break;
    }
}

void GamePlayMenu::OfferHeadStart(GameService& flow, DataService& data, PanelService& panels) {
    if (!flow.IsClassicMode()) return;
    const auto& gameData = gameData_;
    const auto save = saveService_.lock();
    // Checked here and not in PreAppear, so that missing game data or preferences cost only the
    // offer.
    if (!gameData || !save || !gameData->HeadStartSettings().Data().IsActive) return;
    const int playCount = save->Get(SaveKeys::kTotalGamePlayCount, 0);
    // A count of 4 gets no offer; 5 does, unless a Classic board is saved.
    if (playCount >= kHeadStartFromPlayCount && !data.HasClassicModeLevelProgress()) panels.Show(kHeadStartPopUp);
}

}  // namespace vorel
