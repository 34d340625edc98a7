// DataService: defaults on a fresh store (written back), stored values, and the board-progress tests.

#include <gtest/gtest.h>

#include <string>

#include "core/save/IUserPrefs.hpp"
#include "gameplay/data/GameDataSO.hpp"
#include "gameplay/player/DataService.hpp"
#include "support/HeadlessGame.hpp"

namespace vorel {
namespace {

using testing::HeadlessGame;
using testing::TempFolder;

// Runs a settings service inside a headless game and checks it from two sides: through its own
// getters and setters, and through the raw text its keys hold in the preference store. Both
// accessors resolve from the same running game, so a value set through one is visible through the
// other at once, with no relaunch between. The tests therefore cover key names and text format as
// well as values, which matters because saves already on disk depend on both.
class DataServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The game starts when the fixture is constructed, before this runs, so whatever its start
        // wrote is wiped here too.
        store().DeleteSave();  // as on a fresh installation
    }
    IUserPrefs& store() { return run_.Resolve<IUserPrefs>(); }
    DataService& data() { return run_.Resolve<DataService>(); }

    // Must stay declared before the game: members are built in order and destroyed in reverse, so
    // the folder exists when its path is taken and outlives the run using it.
    TempFolder folder_;
    HeadlessGame run_{21, HeadlessGame::Until::Deployed, folder_.Path()};
};

TEST_F(DataServiceTest, AFreshStoreReadsTheDefaultsAndWritesThemBack) {
    EXPECT_TRUE(data().IsNewUser());
    // Looked at only after the getter ran: the store was emptied in SetUp, so the text shows that
    // the default was written back.
    EXPECT_EQ(store().GetText("Vorel.DataService.IsNewUser"), "true");
    EXPECT_FALSE(data().DidRunFromAdBreak());
    EXPECT_FALSE(data().UnlockDailyMode());
    EXPECT_FALSE(data().DailModeUnlockAnimationShown());
    EXPECT_FALSE(data().HandTutorialCompleted());
    EXPECT_FALSE(data().InfoTutorialCompleted());
    EXPECT_FALSE(data().TimeModeInfoTutorialCompleted());
    EXPECT_FALSE(data().PowerUpTutorialCompleted());
    EXPECT_EQ(data().PlayerName(), "");
    EXPECT_EQ(store().GetText("Vorel.Profile.Player.Name"), R"("")");
    EXPECT_EQ(data().WatermelonScoreOnClassic(), 0);
    EXPECT_EQ(data().WatermelonScoreOnDaily(), 0);
    EXPECT_EQ(store().GetText("WatermelonScore_OnDaily"), "0");

    GameDataSO& gameData = run_.Resolve<GameDataSO>();
    // Taken from the game's own settings, so changing the configured number does not break the
    // test.
    const int freeRight = gameData.GameSettings().Data().freePowerUpRight;
    EXPECT_EQ(data().FreePowerUpRight(), freeRight);
    EXPECT_EQ(store().GetText("FreePowerUpRightKey__"), std::to_string(freeRight));
    EXPECT_EQ(data().LastPlayedGamePieceType(), gameData.GetThemeSettings().themeData.collectionType);
    EXPECT_TRUE(store().HasKey("_Last_Game_Piece_Type_"));
    EXPECT_FALSE(data().OpenDirectGameData().OpenDirectGame);
    EXPECT_EQ(data().OpenDirectGameData().GameMode, GameMode::Classic);
}

TEST_F(DataServiceTest, ValuesAreStoredUnderTheirKeys) {
    data().SetIsNewUser(false);
    data().SetDidRunFromAdBreak(true);
    data().SetHandTutorialCompleted(true);
    // The inner quotes test the escaping: the stored text gains outer quotes and backslashes, and
    // the getter must give the plain name back.
    data().SetPlayerName("Ada \"Q\"");
    data().SetStarEmojiScoreOnClassic(7);
    data().SetWatermelonScoreOnClassic(3);
    data().SetFreePowerUpRight(-3);
    const struct {
        const char* key;
        const char* text;
    } stored[] = {
        {"Vorel.DataService.IsNewUser", "false"},
        {"__AdWatchFlagPrefsKey__", "true"},
        {"Vorel.Tutorial.First.Complete", "true"},
        {"Vorel.Profile.Player.Name", R"("Ada \"Q\"")"},
        {"StarEmojiScore_OnClassic_", "7"},
        {"WatermelonScore_OnClassic", "3"},
        {"FreePowerUpRightKey__", "0"},  // a negative right is stored as none
    };
    for (const auto& s : stored) EXPECT_EQ(store().GetText(s.key), s.text) << s.key;
    EXPECT_FALSE(data().IsNewUser());
    EXPECT_EQ(data().PlayerName(), "Ada \"Q\"");
    EXPECT_EQ(data().FreePowerUpRight(), 0);
}

TEST_F(DataServiceTest, AttemptCountersJoinTheirKeysWithoutSeparators) {
    // The name and the number are simply joined to the prefix, so "Shake" and 12 end the key in
    // "Shake12"; the second call raises its count from 1 to 2.
    data().AddPowerUsedAttempt("Shake", 12);
    data().AddPowerUsedAttempt("Shake", 12);
    data().AddPowerSeenAttempt("Pop", 3);
    data().SetLevelPlayAttempt(GameMode::Pvp);
    data().SetLevelPlayAttempt(GameMode::Pvp);
    EXPECT_EQ(store().GetText("Power.Used.Attempt.Shake12"), "2");
    EXPECT_EQ(store().GetText("Power.Seen.Attempt.Pop3"), "1");
    EXPECT_EQ(store().GetText("Level.Play.Game.Mode.Attempt.Pvp"), "2");
    EXPECT_EQ(data().GetPowerUsedAttempt("Shake", 12), 2);
    // "Shake1" is the beginning of the counted "Shake12", yet it is a key of its own and reads 0.
    EXPECT_EQ(data().GetPowerUsedAttempt("Shake", 1), 0);
    EXPECT_EQ(data().GetLevelPlayAttempt(GameMode::Pvp), 2);
    EXPECT_EQ(data().GetLevelPlayAttempt(GameMode::Classic), 0);
}

TEST_F(DataServiceTest, ABoardHasProgressOnlyWhenItReadsAndHoldsAPiece) {
    // The last two texts differ only in the closing brace, so the third fails because it does not
    // parse, not for want of a piece.
    const struct {
        const char* text;
        bool progress;
    } cases[] = {
        {R"({"GamePieceSaveData":[],"Score":0})", false},
        {R"({"Score":12})", false},
        {R"({"GamePieceSaveData":[{"Item1":1,"Item2":{"X":0.0,"Y":0.0,"Z":0.0}}],"Score":4)", false},  // cut short
        {R"({"GamePieceSaveData":[{"Item1":1,"Item2":{"X":0.0,"Y":0.0,"Z":0.0}}],"Score":4})", true},
    };
    EXPECT_FALSE(data().HasClassicModeLevelProgress());  // no key
    for (const auto& c : cases) {
        store().SetText("level_content_save_data", c.text);
        EXPECT_EQ(data().HasClassicModeLevelProgress(), c.progress) << c.text;
        store().SetText("daily_level_content_save_data", c.text);
        EXPECT_EQ(data().HasDailyModeLevelProgress(), c.progress) << c.text;
    }
    // After the loop both keys hold the last case, a board with a piece, so this also shows that
    // deleting the daily board leaves the classic one alone.
    data().DeleteDailyModeProgress();
    EXPECT_FALSE(store().HasKey("daily_level_content_save_data"));
    EXPECT_TRUE(data().HasClassicModeLevelProgress());
    // Set after the daily board was deleted, so only DeleteDailyScore can account for the key
    // being gone.
    store().SetText("__Daily_Timer_Save_Key__", "12.5");
    data().DeleteDailyScore();
    EXPECT_FALSE(store().HasKey("__Daily_Timer_Save_Key__"));
}

}  // namespace
}  // namespace vorel
