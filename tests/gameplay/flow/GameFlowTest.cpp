// The run's state machine on the real scenes: the straight-into-Classic start,
// state and mode signals, pause and resume, the end-of-run panels by mode, and
// retry and quit reloading the game scene.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/save/IUserPrefs.hpp"
#include "core/save/SaveKeys.hpp"
#include "engine/core/Log.hpp"
#include "engine/scene/GameObject.hpp"
#include "gameplay/contracts/GameModeSignal.hpp"
#include "gameplay/contracts/GameStateSignal.hpp"
#include "gameplay/player/DataService.hpp"
#include "support/HeadlessGame.hpp"
#include "ui/panels/PanelService.hpp"

namespace vorel {
// The panels serve only as template arguments of WasShown, so these declarations are enough and no
// panel header is needed. They must sit in vorel, not in the testing namespace below, or they
// would declare different types.
class GamePlayMenu;
class PausePopup;
class WinPopup;
class PvPWinPopup;
class FailPopupClassic;
class FailPopupDaily;
class PvPFailPopup;
}  // namespace vorel

namespace vorel::testing {
namespace {

// A save that exists but holds no pieces; it has to count as a new run, just like no save at all.
const char* kEmptyBoard = R"({"GamePieceSaveData":[],"Score":0})";
// A single stored piece is enough to make the start type Continue.
const char* kOnePieceBoard = R"({"GamePieceSaveData":[{"Item1":2,"Item2":{"X":0.5,"Y":-3.0,"Z":0.0}}],"Score":4})";

// Constructing HeadlessGame already goes through the home menu's Play, so the test only inspects
// the result.
TEST(GameFlow, PlayFromTheHomeMenuStartsADeployedClassicRun) {
    HeadlessGame game;
    GameService& flow = game.Flow();
    EXPECT_EQ(flow.CurrentGameState(), GameState::Playing);
    EXPECT_EQ(flow.CurrentGameMode(), GameMode::Classic);
    EXPECT_TRUE(game.Resolve<PanelService>().WasShown<GamePlayMenu>());

    IUserPrefs& prefs = game.Resolve<IUserPrefs>();
    // The fallbacks here and on the play count are the opposite of what is expected, so a value
    // that was never stored fails the check.
    EXPECT_FALSE(prefs.Get(SaveKeys::kIsFirstTimePlayer, true));
    EXPECT_EQ(prefs.Get(SaveKeys::kTotalGamePlayCount, 0), 1);
    EXPECT_FALSE(game.Resolve<DataService>().IsNewUser());

    // Deployed: the spawn loop hands the player a piece.
    EXPECT_TRUE(game.RunUntil([&] { return static_cast<bool>(game.Board().SpawnedGamePiece); }, 3.0));
}

TEST(GameFlow, EverySetSignalsNewAndPreviousStateAndPauseResumeShowTheirPanels) {
    HeadlessGame game;
    GameService& flow = game.Flow();
    // Recording begins with the run already in Playing, so the first entry is the pause and the
    // start's own signals are not among them.
    const auto& states = game.Record<GameStateSignal>();
    const auto& modes = game.Record<GameModeSignal>();

    flow.PauseGame();
    flow.ResumeGame();
    flow.SetCurrentGameState(GameState::Playing);  // same value: still signalled
    flow.SetCurrentGameMode(GameMode::Classic);

    ASSERT_EQ(states.size(), 3u);
    EXPECT_EQ(states[0].GameState, GameState::Paused);
    EXPECT_EQ(states[0].PrevGameState, GameState::Playing);
    EXPECT_EQ(states[1].GameState, GameState::Playing);
    EXPECT_EQ(states[1].PrevGameState, GameState::Paused);
    EXPECT_EQ(states[2].GameState, GameState::Playing);
    EXPECT_EQ(states[2].PrevGameState, GameState::Playing);
    ASSERT_EQ(modes.size(), 1u);
    EXPECT_EQ(modes[0].CurrentMode, GameMode::Classic);
    EXPECT_TRUE(game.Resolve<PanelService>().WasShown<PausePopup>());
}

TEST(GameFlow, WinAndFailShowThePanelOfTheMode) {
    // Each row carries its panels as pointers to instantiated WasShown members, which lets one
    // loop check different panel types.
    struct Case {
        GameMode mode;
        bool (PanelService::*winShown)() const;
        bool (PanelService::*failShown)() const;
    };
    const Case cases[] = {
        {GameMode::Classic, &PanelService::WasShown<WinPopup>, &PanelService::WasShown<FailPopupClassic>},
        {GameMode::DailyChallenge, &PanelService::WasShown<WinPopup>, &PanelService::WasShown<FailPopupDaily>},
        {GameMode::Pvp, &PanelService::WasShown<PvPWinPopup>, &PanelService::WasShown<PvPFailPopup>},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.mode));
        // Each mode gets a new game because Classic and DailyChallenge share WinPopup; in a shared
        // game the first row's win would already satisfy the second row's check.
        HeadlessGame game;
        GameService& flow = game.Flow();
        PanelService& panels = game.Resolve<PanelService>();
        flow.SetCurrentGameMode(c.mode);
        flow.FailGame();
        EXPECT_EQ(flow.CurrentGameState(), GameState::Failed);
        EXPECT_TRUE((panels.*c.failShown)());
        // The win is called straight from Failed with no reset, so one game covers both panels of
        // the mode.
        flow.WinGame();
        EXPECT_EQ(flow.CurrentGameState(), GameState::Won);
        EXPECT_TRUE((panels.*c.winShown)());
    }
}

TEST(GameFlow, RetryDeletesOnlyTheClassicBoardAndReloadsTheGameScene) {
    HeadlessGame game;
    // Kept only to be compared by address: a different container means the game scene was
    // replaced.
    engine::di::Container* before = &game.GameContainer();
    IUserPrefs& prefs = game.Resolve<IUserPrefs>();
    prefs.SetText(SaveKeys::kLevelContentSaveData, kOnePieceBoard);
    // The daily board is stored as well, to show that the retry leaves it alone.
    prefs.SetText(SaveKeys::kDailyLevelContentSaveData, kOnePieceBoard);

    game.Flow().RetryGame();
    // Checked before any frame runs, since the reload leads to a fresh run with a state of its
    // own.
    EXPECT_EQ(game.Flow().CurrentGameState(), GameState::Quited);
    EXPECT_FALSE(prefs.Has(SaveKeys::kLevelContentSaveData));
    EXPECT_TRUE(prefs.Has(SaveKeys::kDailyLevelContentSaveData));

    // The old board may still report ready just after the call, so the wait also asks for a new
    // container.
    ASSERT_TRUE(game.RunUntil([&] { return game.IsBoardReady() && &game.GameContainer() != before; },
                              HeadlessGame::kReloadLimitSeconds));
    // The fresh scene arrives at the home screen again, whose Play starts a new Classic run.
    ASSERT_TRUE(game.PlayFromHomeMenu());
    // One run was counted at construction and one by this Play. The prefs reference is used across
    // the reload, so the store has to outlive the scene.
    EXPECT_EQ(prefs.Get(SaveKeys::kTotalGamePlayCount, 0), 2);
}

TEST(GameFlow, QuitKeepsTheBoardSaveAndADirectStartSkipsTheHomeScreen) {
    HeadlessGame game;
    engine::di::Container* before = &game.GameContainer();
    IUserPrefs& prefs = game.Resolve<IUserPrefs>();
    prefs.SetText(SaveKeys::kLevelContentSaveData, kOnePieceBoard);
    // Set before quitting, because the scene that loads next is the one that reads it.
    game.Resolve<DataService>().OpenDirectGameData() = {true, GameMode::Classic};

    game.Flow().QuitGame();
    ASSERT_TRUE(game.RunUntil([&] { return game.IsBoardReady() && &game.GameContainer() != before; },
                              HeadlessGame::kReloadLimitSeconds));
    // Nobody presses Play here; reaching Playing within two seconds is the work of the direct
    // start alone.
    ASSERT_TRUE(game.RunUntil([&] { return game.Flow().IsGamePlaying(); }, 2.0));

    // The request is used up by one start, otherwise later reloads would skip the home screen too.
    EXPECT_FALSE(game.Resolve<DataService>().OpenDirectGameData().OpenDirectGame);
    // The direct start does not count an arrival at the home screen.
    EXPECT_EQ(prefs.Get(SaveKeys::kTotalGamePlayCount, 0), 1);
    // Continue proves that the one-piece board stored above survived the quit, where a retry would
    // have deleted it.
    EXPECT_EQ(game.Flow().GetLevelStartType(GameMode::Classic), LevelStartType::Continue);
}

TEST(GameFlow, LevelStartTypeFollowsTheStoredBoards) {
    HeadlessGame game;
    GameService& flow = game.Flow();
    IUserPrefs& prefs = game.Resolve<IUserPrefs>();
    prefs.SetText(SaveKeys::kLevelContentSaveData, kEmptyBoard);
    prefs.SetText(SaveKeys::kDailyLevelContentSaveData, kOnePieceBoard);
    EXPECT_EQ(flow.GetLevelStartType(GameMode::Classic), LevelStartType::New);
    EXPECT_EQ(flow.GetLevelStartType(GameMode::DailyChallenge), LevelStartType::Continue);
    // Pvp is New although a one-piece board is stored for the daily challenge, so one mode's save
    // does not leak into another.
    EXPECT_EQ(flow.GetLevelStartType(GameMode::Pvp), LevelStartType::New);
    // A value that matches none of the modes is refused with an exception, not treated as a new
    // run.
    EXPECT_THROW(flow.GetLevelStartType(static_cast<GameMode>(3)), std::out_of_range);
}

TEST(GameFlow, StartGameGivesUpWithAnErrorWhenNoBoardComes) {
    HeadlessGame game;
    game.Board().GetGameObject().SetActive(false);  // the board reports not ready
    ASSERT_FALSE(game.Flow().IsBoardReady());

    std::vector<std::string> errors;
    // The sink captures a local vector by reference, so it must be removed before this test
    // returns.
    engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    engine::Task<> start = game.Flow().StartGame(GameMode::Classic);
    // Stops one second short of the timeout, when the start must still be waiting; the next two
    // seconds carry it one second past.
    game.RunFor(GameService::kBoardReadyTimeoutSeconds - 1.0);
    EXPECT_FALSE(start.IsDone());
    game.RunFor(2.0);
    // Removed ahead of the assertions below, as a failing ASSERT returns at once and would leave
    // the sink writing to a dead vector.
    engine::Log::SetSink(nullptr);

    // Giving up ends the task normally; the logged error is the only sign of the failure, not an
    // exception.
    EXPECT_TRUE(start.IsSucceeded());
    // Beside the menu it shows, whose template the game does not have yet (an error of its own).
    std::erase_if(errors, [](const std::string& line) { return line.find("Prefab is null") != std::string::npos; });
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("did not report ready"), std::string::npos);
}

}  // namespace
}  // namespace vorel::testing
