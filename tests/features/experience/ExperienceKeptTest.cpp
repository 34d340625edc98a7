// The player's experience through the whole game: it is stored with every Classic board save, but
// the board itself is often missing (a launch after a give-up, a first run), and the record must
// come through all of that untouched.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/save/IUserPrefs.hpp"
#include "engine/json/Json.hpp"
#include "features/experience/ExperienceService.hpp"
#include "features/popups/LostRun.hpp"
#include "features/popups/WinPopup.hpp"
#include "gameplay/board/GameManager.hpp"
#include "support/HeadlessGame.hpp"
#include "ui/panels/UIState.hpp"

namespace vorel {
namespace {

using testing::HeadlessGame;
using testing::TempFolder;
constexpr auto kHeldPiece = HeadlessGame::Until::HeldPiece;

ExperienceSaveData StoredExperience(HeadlessGame& game) {
    ExperienceSaveData record{-1, -1};
    const std::string text = game.Resolve<IUserPrefs>().GetText(ExperienceService::ExperienceSaveKey);
    EXPECT_TRUE(engine::json::TryFromJsonText(text, record)) << text;
    return record;
}

// A player of level 3 with 2453 points and no stored board, as after a give-up.
void StorePlayer(const std::filesystem::path& folder) {
    HeadlessGame game{40, kHeldPiece, folder};
    IUserPrefs& prefs = game.Resolve<IUserPrefs>();
    prefs.Set(ExperienceService::ExperienceSaveKey, ExperienceSaveData{3, 2453});
    prefs.Delete(GameManager::ClassicSaveKey);
}

// The first board save of a launch without a board stores the record as it was.
TEST(ExperienceKept, ALaunchWithNoStoredBoardKeepsTheExperience) {
    const TempFolder folder;
    StorePlayer(folder.Path());
    HeadlessGame game{41, kHeldPiece, folder.Path()};  // up to the first held piece: the first board save is done
    ASSERT_TRUE(game.Resolve<IUserPrefs>().Has(GameManager::ClassicSaveKey));
    const ExperienceSaveData stored = StoredExperience(game);
    EXPECT_EQ(stored.Level, 3);
    EXPECT_EQ(stored.Progress, 2453);
    ASSERT_TRUE(game.Resolve<ExperienceService>().Data());
    EXPECT_EQ(game.Resolve<ExperienceService>().Data()->Progress, 2453);
}

// A lost run given up, Play again, the new run's first saves, and a relaunch: the record only grows.
TEST(ExperienceKept, GivingUpAndPlayingAgainKeepTheExperience) {
    const TempFolder folder;
    StorePlayer(folder.Path());
    int progress = 0;
    {
        HeadlessGame game{42, kHeldPiece, folder.Path()};
        testing::LoseTheRun(game);
        FailPopupClassic* fail = testing::OpenFailPopup(game);
        ASSERT_NE(fail, nullptr);
        testing::Tap(game, *fail->buttonGiveUp);
        ASSERT_FALSE(game.Resolve<IUserPrefs>().Has(GameManager::ClassicSaveKey)) << "the board went with the give-up";
        WinPopup* win = testing::Panels(game).Get<WinPopup>();
        ASSERT_NE(win, nullptr);
        ASSERT_TRUE(game.RunUntil([&] { return win->State() == UIState::IsVisible; }, 2));
        ASSERT_TRUE(testing::PlayAgain(game, *win)) << "no new run after play again";
        ASSERT_TRUE(game.Resolve<IUserPrefs>().Has(GameManager::ClassicSaveKey)) << "the new run saved its board";
        const ExperienceSaveData stored = StoredExperience(game);
        EXPECT_EQ(stored.Level, 3);
        EXPECT_GE(stored.Progress, 2453);
        progress = stored.Progress;
        game.DropAt(1.0f, 0);
        game.RunFor(1.0);  // the next cycle saves again
        EXPECT_GE(StoredExperience(game).Progress, progress);
        progress = StoredExperience(game).Progress;
    }
    HeadlessGame again{43, kHeldPiece, folder.Path()};
    EXPECT_EQ(StoredExperience(again).Level, 3);
    EXPECT_GE(StoredExperience(again).Progress, progress);
}

}  // namespace
}  // namespace vorel
