// The Classic score and its stored best across runs and relaunches; the play-time counters and pauses.

#include <gtest/gtest.h>

#include "core/save/IUserPrefs.hpp"
#include "gameplay/contracts/BoardSignals.hpp"
#include "gameplay/scores/ClassicModeTimer.hpp"
#include "gameplay/scores/ClassicScoreManager.hpp"
#include "gameplay/scores/CustomTimer.hpp"
#include "gameplay/scores/ScoreService.hpp"
#include "support/HeadlessGame.hpp"

namespace vorel {
namespace {

using testing::HeadlessGame;
using testing::TempFolder;

ClassicScoreManager& Classic(HeadlessGame& run) {
    return run.Resolve<ScoreService>().GetClassicScoreManager();
}

// Two type-0 pieces touching on the floor: one real merge, worth 4 in Classic.
void MergeTwoOfTypeZero(HeadlessGame& run) {
    int created = 0;
    engine::di::Subscription onCreated = run.GameContainer().Bus().Subscribe<PieceCreatedByMergeSignal>(
        [&created](const PieceCreatedByMergeSignal&) { ++created; });
    for (float y : {-5.4f, -4.6f}) {
        GamePiece* piece = run.Board().SpawnNewGamePiece(0, {-2.5f, y}, true);
        ASSERT_NE(piece, nullptr);
        piece->IsAlive = true;
    }
    ASSERT_TRUE(run.RunUntil([&] { return created == 1; }, 3));
}

bool Restarted(HeadlessGame& run) {
    return run.PlayFromHomeMenu(HeadlessGame::kReloadLimitSeconds);
}

TEST(ClassicScore, BestScoreIsStoredOnlyWhenARunIsLostWithAStrictlyBetterScore) {
    TempFolder folder;
    {
        HeadlessGame run(11, HeadlessGame::Until::Deployed, folder.Path());
        EXPECT_EQ(Classic(run).HighScore(), 0);  // a fresh install
        MergeTwoOfTypeZero(run);
        EXPECT_EQ(Classic(run).CurrentScore(), ScoreService::CalculateScore(1));
        run.Flow().FailGame();
        EXPECT_EQ(Classic(run).HighScore(), 4);
        EXPECT_TRUE(Classic(run).IsHighScoreBroke());

        // A new run (the scene reloads): the best is read again, the score starts at 0.
        run.Flow().RetryGame();
        ASSERT_TRUE(Restarted(run));
        EXPECT_EQ(Classic(run).CurrentScore(), 0);
        EXPECT_EQ(Classic(run).ReactiveHighScore().Value(), 4);
        EXPECT_FALSE(Classic(run).IsHighScoreBroke());

        // A tie stores nothing.
        Classic(run).LoadScore(4);
        run.Flow().FailGame();
        EXPECT_FALSE(Classic(run).IsHighScoreBroke());

        // Quitting after beating the best does not store it.
        run.Flow().RetryGame();
        ASSERT_TRUE(Restarted(run));
        Classic(run).LoadScore(50);
        run.Flow().QuitGame();
        ASSERT_TRUE(Restarted(run) || run.RunUntil([&] { return run.IsBoardReady(); }, 10));
        EXPECT_EQ(run.Resolve<IUserPrefs>().Get(ClassicScoreManager::BestScoreKey, -1), 4);

        // Played on after a loss and lost again: compared with the best read at scene start, stored again.
        run.Flow().RetryGame();
        ASSERT_TRUE(Restarted(run));
        Classic(run).LoadScore(10);
        run.Flow().FailGame();
        EXPECT_EQ(Classic(run).HighScore(), 10);
        Classic(run).UpdateScore(5);
        run.Flow().FailGame();
        EXPECT_EQ(Classic(run).HighScore(), 15);
    }
    HeadlessGame relaunch(12, HeadlessGame::Until::Deployed, folder.Path());
    EXPECT_EQ(Classic(relaunch).HighScore(), 15);
    EXPECT_EQ(relaunch.Resolve<ScoreService>().GetClassicHighScore(), 15);
}

TEST(ClassicScore, APopAddsNoPointsAndCountsAPop) {
    TempFolder folder;
    HeadlessGame run(13, HeadlessGame::Until::Deployed, folder.Path());
    const int score = Classic(run).CurrentScore();
    const int pops = Classic(run).PopCount();
    int merges = 0;
    engine::di::Subscription onMatch =
        run.GameContainer().Bus().Subscribe<MatchHappenedSignal>([&merges](const MatchHappenedSignal&) { ++merges; });
    const int largest = run.Resolve<GameDataSO>().GetPieceCount() - 1;
    for (float y : {-4.5f, -2.0f}) {
        GamePiece* piece = run.Board().SpawnNewGamePiece(largest, {0.0f, y}, true);
        ASSERT_NE(piece, nullptr);
        piece->IsAlive = true;
    }
    ASSERT_TRUE(run.RunUntil([&] { return Classic(run).PopCount() == pops + 1; }, 5));
    EXPECT_EQ(merges, 2);
    EXPECT_EQ(Classic(run).CurrentScore(), score);
}

TEST(PlayTime, TheClassicTimerStandsStillWhilePausedAndItsStoredSecondsOnlyChangeAtReset) {
    TempFolder folder;
    HeadlessGame run(14, HeadlessGame::Until::Deployed, folder.Path());
    auto& timer = run.Resolve<ClassicModeTimer>();
    timer.ResetSave();
    run.Engine().App().RunFor(3.0);
    const float played = timer.GetTime();
    EXPECT_NEAR(played, 3.0f, 0.05f);

    run.Flow().PauseGame();
    run.Engine().App().RunFor(10.0);
    EXPECT_FLOAT_EQ(timer.GetTime(), played);

    // As the pause popup's Resume does: the run plays on and the popup gives the time scale back.
    ASSERT_TRUE(run.TapWhenReady("ResumeButton"));
    run.Engine().App().RunFor(2.0);
    EXPECT_NEAR(timer.GetTime(), played + 2.0f, 0.05f);
    EXPECT_EQ(timer.Second(), 0);  // the stored time of earlier scenes only
}

TEST(PlayTime, ACustomTimerCountsPlayingSecondsOnlyAndStopsWhenDisposed) {
    TempFolder folder;
    HeadlessGame run(15, HeadlessGame::Until::Deployed, folder.Path());
    CustomTimer timer(run.Resolve<GameStateHandler>());
    timer.Initialize();
    run.Engine().App().RunFor(3.1);
    EXPECT_EQ(timer.Second(), 3);

    run.Flow().PauseGame();
    run.Engine().App().RunFor(10.0);
    EXPECT_EQ(timer.Second(), 3);

    // As the pause popup's Resume does: the run plays on and the popup gives the time scale back.
    ASSERT_TRUE(run.TapWhenReady("ResumeButton"));
    run.Engine().App().RunFor(2.0);
    EXPECT_EQ(timer.Second(), 5);

    timer.Dispose();
    run.Engine().App().RunFor(3.0);
    EXPECT_EQ(timer.Second(), 5);
}

}  // namespace
}  // namespace vorel
