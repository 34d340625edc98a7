// The Classic score and its stored best across runs and relaunches; the play-time counters and pauses;
// stored numbers at and past the int limits.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "core/common/VorelProduct.hpp"
#include "core/save/IUserPrefs.hpp"
#include "core/save/SaveKeys.hpp"
#include "engine/core/Log.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/Text.hpp"
#include "gameplay/contracts/BoardSignals.hpp"
#include "gameplay/hud/ScoreText.hpp"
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

// Values put in the game's store before it starts, as a player (or another build) may have left them.
void StoreBeforeLaunch(const std::filesystem::path& folder,
                       const std::vector<std::pair<std::string_view, std::string>>& values) {
    engine::PlayerPrefsSettings settings;
    settings.folder = folder.string();
    settings.format = VorelProduct().PrefsFormat;
    engine::PlayerPrefs prefs(settings);
    for (const auto& [key, text] : values) prefs.SetString(key, text);
    ASSERT_TRUE(prefs.Save());
}

std::string Board(const std::string& score) {
    // Two pieces of type 0 on each other: they merge as soon as the run goes on.
    return R"({"GamePieceSaveData":[{"Item1":0,"Item2":{"X":-2.5,"Y":-5.4,"Z":0.0}},)"
           R"({"Item1":0,"Item2":{"X":-2.5,"Y":-4.6,"Z":0.0}}],"Score":)" +
           score + "}";
}

// The sanitizers of the test build abort on any int overflow, so each of these runs is the check that none
// happens; the stored values past the limits are read as their defaults, with a warning naming the key.
TEST(StoredNumbers, ScoresCountsAndTimesAtAndPastTheIntLimits) {
    constexpr int kMax = std::numeric_limits<int>::max();
    struct Case {
        const char* what;
        std::string best, plays, seconds, score;
        int bestRead, playsAfterStart, secondsRead, scoreRestored, scoreAfterMerge;
        std::vector<std::string_view> warned;
    };
    const Case cases[] = {
        {"at the limits",
         "2147483647",
         "2147483647",
         "2147483520.0",
         "2147483646",
         kMax,
         kMax,
         2147483520,
         kMax - 1,
         kMax,
         {}},
        {"past the limits",
         "-5",
         "2147483648",
         "1e30",
         "-7",
         0,
         1,
         0,
         0,
         4,
         {SaveKeys::kClassicHighScore, SaveKeys::kTotalGamePlayCount, SaveKeys::kClassicGameModeDuration,
          "stored score"}},
        {"not numbers",
         "1.5",
         R"("3")",
         R"("NaN")",
         "null",
         0,
         1,
         0,
         0,
         4,
         {SaveKeys::kClassicHighScore, SaveKeys::kTotalGamePlayCount, SaveKeys::kClassicGameModeDuration,
          "stored score"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        StoreBeforeLaunch(folder.Path(), {{SaveKeys::kClassicHighScore, c.best},
                                          {SaveKeys::kTotalGamePlayCount, c.plays},
                                          {SaveKeys::kClassicGameModeDuration, c.seconds},
                                          {GameManager::ClassicSaveKey, Board(c.score)}});
        std::vector<std::string> warnings;
        engine::Log::SetSink([&warnings](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
        });
        HeadlessGame run(17, HeadlessGame::Until::Deployed, folder.Path());
        ClassicScoreManager& classic = Classic(run);
        EXPECT_EQ(classic.HighScore(), c.bestRead);
        EXPECT_EQ(run.Resolve<IUserPrefs>().Get(SaveKeys::kTotalGamePlayCount, -1), c.playsAfterStart);
        EXPECT_EQ(run.Resolve<ClassicModeTimer>().Second(), c.secondsRead);
        EXPECT_EQ(classic.CurrentScore(), c.scoreRestored);
        ASSERT_TRUE(run.RunUntil([&] { return classic.CurrentScore() != c.scoreRestored; }, 3));
        EXPECT_EQ(classic.CurrentScore(), c.scoreAfterMerge);
        classic.UpdateScore(kMax);
        EXPECT_EQ(classic.CurrentScore(), kMax);
        run.Flow().FailGame();
        EXPECT_EQ(run.Resolve<IUserPrefs>().Get(SaveKeys::kClassicHighScore, -1), kMax);
        engine::Log::SetSink(nullptr);
        for (std::string_view key : c.warned) {
            EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(), [&](const std::string& line) {
                return line.find(key) != std::string::npos;
            })) << key;
        }
    }
}

TEST(StoredNumbers, TheScorePanelShowsScoresAtBothIntLimits) {
    TempFolder folder;
    HeadlessGame run(18, HeadlessGame::Until::Deployed, folder.Path());
    auto* score = run.Engine().Scenes().FindObjectOfType<ScoreText>();
    ASSERT_NE(score, nullptr);
    auto* text = score->GetComponent<engine::ui::Text>();
    run.RunFrames(1);
    Classic(run).LoadScore(std::numeric_limits<int>::max());
    EXPECT_EQ(text->GetText(), "2147483647");
    // Never what a restore gives, but no int makes the panel overflow.
    Classic(run).LoadScore(std::numeric_limits<int>::min());
    EXPECT_EQ(text->GetText(), "-2147483648");
}

}  // namespace
}  // namespace vorel
