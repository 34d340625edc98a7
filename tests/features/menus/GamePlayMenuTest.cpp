// What the game-play menu asks for as it shows: the information popup of the mode once, the
// daily run's start, and the head start for a returning Classic player; the level indicator.
// The popups of the modes belong to later features: the panel service's record tells.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/save/IUserPrefs.hpp"
#include "core/save/SaveKeys.hpp"
#include "engine/ui/Text.hpp"
#include "features/buttons/LevelIndicatorHandler.hpp"
#include "features/menus/GamePlayMenu.hpp"
#include "gameplay/data/GameDataSO.hpp"
#include "gameplay/player/DataService.hpp"
#include "support/HeadlessGame.hpp"

namespace vorel {
namespace {

using testing::HeadlessGame;

constexpr const char* kOnePieceBoard =
    R"({"GamePieceSaveData":[{"Item1":2,"Item2":{"X":0.5,"Y":-3.0,"Z":0.0}}],"Score":4})";

struct MenuCase {
    const char* name;
    GameMode mode;
    bool infoSeen;     // the mode's information was shown before
    int playCount;     // "total_game_play_count"
    bool storedBoard;  // a saved board of the mode with a piece
    bool headStartActive;
    // What the menu asks for.
    bool info;
    bool countDown;
    bool headStart;
    bool playing;  // the state it leaves
};

const MenuCase kCases[] = {
    {"first classic game", GameMode::Classic, false, 1, false, true, true, false, false, false},
    {"classic, count 4", GameMode::Classic, true, 4, false, true, false, false, false, false},
    {"classic, count 5", GameMode::Classic, true, 5, false, true, false, false, true, false},
    {"classic, count 5, a stored board", GameMode::Classic, true, 5, true, true, false, false, false, false},
    {"classic, count 5, head start off", GameMode::Classic, true, 5, false, false, false, false, false, false},
    {"first daily game", GameMode::DailyChallenge, false, 5, false, true, true, false, false, false},
    {"daily with a stored board", GameMode::DailyChallenge, true, 5, true, true, false, false, false, true},
    {"daily without one", GameMode::DailyChallenge, true, 5, false, true, false, true, false, false},
    {"pvp", GameMode::Pvp, false, 5, false, true, false, false, false, false},
};

bool Asked(const PanelService& panels, std::size_t from, const std::string& request) {
    const auto& all = panels.Requests();
    return std::find(all.begin() + static_cast<std::ptrdiff_t>(from), all.end(), request) != all.end();
}

TEST(GamePlayMenu, InfoCountDownAndHeadStartFollowTheModeTheCountAndTheStoredBoard) {
    for (const MenuCase& c : kCases) {
        SCOPED_TRACE(c.name);
        HeadlessGame game{21, HeadlessGame::Until::HomeMenu};
        auto& data = game.Resolve<DataService>();
        auto& prefs = game.Resolve<IUserPrefs>();
        data.SetInfoTutorialCompleted(c.mode != GameMode::Classic || c.infoSeen);
        data.SetTimeModeInfoTutorialCompleted(c.mode != GameMode::DailyChallenge || c.infoSeen);
        prefs.Set(SaveKeys::kTotalGamePlayCount, c.playCount);
        if (c.storedBoard) {
            prefs.SetText(c.mode == GameMode::DailyChallenge ? SaveKeys::kDailyLevelContentSaveData
                                                             : SaveKeys::kLevelContentSaveData,
                          kOnePieceBoard);
        }
        game.Resolve<GameDataSO>().HeadStartSettings().Data().IsActive = c.headStartActive;
        game.Flow().SetCurrentGameMode(c.mode);

        PanelService& panels = game.Panels();
        const std::size_t from = panels.Requests().size();
        ASSERT_NE(panels.Show<GamePlayMenu>(), nullptr);
        EXPECT_EQ(Asked(panels, from, "Show InfoPopup"), c.info);
        EXPECT_EQ(Asked(panels, from, "Show CountDownPopup"), c.countDown);
        EXPECT_EQ(Asked(panels, from, "Show HeadStartPopUp"), c.headStart);
        EXPECT_EQ(game.Flow().IsGamePlaying(), c.playing);
        if (c.info) {
            // Once: the flag is stored, and the next showing asks for nothing.
            panels.Hide<GamePlayMenu>();
            game.RunFor(0.5);
            const std::size_t again = panels.Requests().size();
            panels.Show<GamePlayMenu>();
            EXPECT_FALSE(Asked(panels, again, "Show InfoPopup"));
        }
    }
}

// The stored level number counts from 0; the indicator counts from 1.
TEST(LevelIndicatorHandler, ShowsTheStoredLevelNumberPlusOne) {
    const std::pair<int, std::string> cases[] = {{0, "Level 1"}, {4, "Level 5"}};
    for (const auto& [stored, shown] : cases) {
        SCOPED_TRACE(stored);
        HeadlessGame game{22, HeadlessGame::Until::HomeMenu};
        game.Resolve<IUserPrefs>().Set(SaveKeys::kCurrentLevelNumber, stored);
        game.StartClassic();
        ASSERT_TRUE(game.RunUntil(
            [&] {
                auto* level = game.Engine().Scenes().FindObjectOfType<LevelIndicatorHandler>();
                auto* text = level ? level->GetComponentInChildren<engine::ui::Text>() : nullptr;
                return text && text->GetText() == shown;
            },
            1.0));
    }
}

}  // namespace
}  // namespace vorel
