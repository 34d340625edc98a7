#pragma once
// GamePlayMenu: the screen of a run (scores, pause and info buttons, the level
// indicator, the banner strip). As it begins to show it asks for the mode's
// information popup once, starts a daily run (at once with a saved daily board,
// else through the countdown) and offers the head start to a returning Classic
// player without a saved board.

#include <memory>
#include <string_view>

#include "ui/panels/BaseMenu.hpp"

namespace vorel {

class DataService;
class GameDataSO;
class GameService;
class IUserPrefs;
class PanelService;

class GamePlayMenu final : public BaseMenu {
public:
    // The popups of the modes, shown by class name: they belong to the features that bring them.
    static constexpr std::string_view kInfoPopup = "InfoPopup";
    static constexpr std::string_view kCountDownPopup = "CountDownPopup";
    static constexpr std::string_view kHeadStartPopUp = "HeadStartPopUp";
    // The head start is offered from this arrival at the home screen on.
    static constexpr int kHeadStartFromPlayCount = 5;

    void InjectFrom(engine::di::Container& container) override;

protected:
    void PreAppear() override;

private:
    void ShowInfoPopups(GameService& flow, DataService& data, PanelService& panels);
    void OfferHeadStart(GameService& flow, DataService& data, PanelService& panels);

    std::weak_ptr<GameService> gameService_;
    std::weak_ptr<DataService> dataService_;
    std::weak_ptr<PanelService> panelService_;
    // The main scene's, which outlives every menu (and is served without an owner: no weak handle).
    std::shared_ptr<GameDataSO> gameData_;
    std::weak_ptr<IUserPrefs> saveService_;
};

}  // namespace vorel
