// The game analytics against the real game scene's services, with the events and the ad
// pacing caught by small doubles.

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/save/IUserPrefs.hpp"
#include "engagement/ads/StandInAdService.hpp"
#include "engine/di/SignalBus.hpp"
#include "features/pvp/PvPScoreManager.hpp"
#include "features/pvp/PvpService.hpp"
#include "framework/facade/VorelFramework.hpp"
#include "gameplay/analytics/AnalyticService.hpp"
#include "gameplay/analytics/FrameworkEventTracker.hpp"
#include "gameplay/analytics/IAdPacing.hpp"
#include "gameplay/analytics/IEventTracker.hpp"
#include "gameplay/analytics/TrackWatermelon.hpp"
#include "gameplay/contracts/GameStateSignal.hpp"
#include "gameplay/contracts/PieceCreatedByMergeSignal.hpp"
#include "gameplay/data/GameDataSO.hpp"
#include "gameplay/levels/LevelService.hpp"
#include "gameplay/player/DataService.hpp"
#include "gameplay/scores/ClassicModeTimer.hpp"
#include "gameplay/scores/ScoreService.hpp"
#include "support/HeadlessGame.hpp"

namespace vorel {
namespace {

using engine::AnalyticsEvent;
using engine::AnalyticsParameters;
using Value = std::variant<std::int64_t, std::string>;

// Keeps what it is sent, in order of arrival, so a test can compare whole events and count them.
// Nothing reaches the framework facade or a file.
class FakeTracker final : public IEventTracker {
public:
    void TrackEvent(std::string_view eventName, AnalyticsParameters parameters) override {
        // The name arrives as a view, which may not outlive the call, so it is copied into a
        // string the event owns.
        events.push_back({std::string(eventName), std::move(parameters)});
    }
    std::vector<AnalyticsEvent> events;
};

// Counts started and finished games separately. Assigning a fresh value sets both counters back to
// 0 while the object stays where it is, so the service goes on reporting to the same double.
class FakeAdPacing final : public IAdPacing {
public:
    void OnGameStarted() override { ++started; }
    void IncreaseInterstitialCounter() override { ++played; }
    int started = 0;
    int played = 0;
};

// Builds the parameters in the order given. Values are either a 64-bit integer or a string, so
// plain ints and literals can be mixed in one list.
AnalyticsParameters Params(std::vector<std::pair<std::string, Value>> list) {
    AnalyticsParameters out;
    for (auto& [name, value] : list) out.push_back({name, value});
    return out;
}

// Puts a second analytics service on the real scene's bus and services, with the doubles in place
// of ads and tracker. Member order matters: the service takes references to the members above it,
// so it must be built after them and is destroyed before them.
struct AnalyticsFixture {
    testing::HeadlessGame game{3};
    FakeTracker tracker;
    FakeAdPacing ads;
    DataService& data = game.Resolve<DataService>();
    ScoreService& scores = game.Resolve<ScoreService>();
    AnalyticService service{game.GameContainer().Bus(),
                            game.Resolve<GameStateHandler>(),
                            data,
                            scores,
                            game.Resolve<PvpService>(),
                            ads,
                            tracker,
                            game.Resolve<LevelService>()};

    AnalyticsFixture() { service.Initialize(); }
    // A destructor's body runs before the members are destroyed, so the service stops listening
    // while the game and its bus still exist.
    ~AnalyticsFixture() { service.Dispose(); }
    // Reads the counter of whichever mode is current at the moment of the call, so a test that
    // changes the mode has to do so before asking.
    int Attempt() { return data.GetLevelPlayAttempt(game.Flow().CurrentGameMode()); }
};

// Three starts are sent in a row and only the first, New, raises the attempt. With 0 attempts
// before, all three events carry attempt 1.
TEST(AnalyticService, LevelStartsCountNewAttemptsOnlyAndSendTheirParameters) {
    AnalyticsFixture f;
    f.game.Flow().SetCurrentGameMode(GameMode::DailyChallenge);
    const int before = f.Attempt();
    const int classicBefore = f.data.GetLevelPlayAttempt(GameMode::Classic);

    f.service.TrackLevelStart(LevelStartType::New);
    f.service.TrackLevelStart(LevelStartType::Continue);
    f.service.TrackLevelStart(LevelStartType::Rewarded);

    const int attempt = before + 1;
    ASSERT_EQ(f.tracker.events.size(), 3u);
    // Listed in the order of the three calls above, so index i pairs a text with its event.
    const char* texts[] = {"new", "continue", "rewarded_continue"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(f.tracker.events[i].Name, "custom_level_start");
        EXPECT_EQ(f.tracker.events[i].Parameters,
                  Params({{"type", texts[i]}, {"game_mode", "DailyChallenge"}, {"attempt", attempt}}));
    }
    // Each mode counts its own attempts.
    EXPECT_EQ(f.data.GetLevelPlayAttempt(GameMode::Classic), classicBefore);
}

TEST(AnalyticService, AStartTypeOutsideTheThreeIsRejectedBeforeAnythingChanges) {
    AnalyticsFixture f;
    const int before = f.Attempt();
    // A plain try block, because the text of the error is checked as well as its type. FAIL leaves
    // the test at once if nothing is thrown.
    try {
        f.service.TrackLevelStart(static_cast<LevelStartType>(7));
        FAIL() << "no error";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "type");
    }
    EXPECT_THROW(AnalyticService::GetLevelStartPlacement(static_cast<LevelStartType>(-1)), std::out_of_range);
    // Both checks come after the throw: the type has to be validated before the attempt is raised
    // and before an event is sent, or a bad call would leave a counted attempt behind.
    EXPECT_EQ(f.Attempt(), before);
    EXPECT_TRUE(f.tracker.events.empty());
}

// An end reports the attempt that is running and does not raise it, so the number read once at the
// top fits all four events.
TEST(AnalyticService, LevelEndSendsTheTypeNameScoreDurationAndAttempt) {
    AnalyticsFixture f;
    const int attempt = f.Attempt();
    const struct {
        LevelEndType type;
        const char* name;
    } cases[] = {{LevelEndType::Success, "Success"},
                 {LevelEndType::Fail, "Fail"},
                 {LevelEndType::Restart, "Restart"},
                 {LevelEndType::Quit, "Quit"}};
    for (const auto& c : cases) f.service.TrackLevelEnd(c.type, 250, 61);
    ASSERT_EQ(f.tracker.events.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(f.tracker.events[i].Name, "custom_level_end");
        EXPECT_EQ(f.tracker.events[i].Parameters, Params({{"type", cases[i].name},
                                                          {"game_mode", "Classic"},
                                                          {"score", 250},
                                                          {"duration", 61},
                                                          {"attempt", attempt}}));
    }
    // The rejected type leaves no partial event behind: the list still holds the four from the
    // loop.
    EXPECT_THROW(f.service.TrackLevelEnd(static_cast<LevelEndType>(9), 0, 0), std::out_of_range);
    EXPECT_EQ(f.tracker.events.size(), 4u);
}

TEST(AnalyticService, GameStatesDriveTheInterstitialPacing) {
    // Each row: the states set in turn through the game flow, then what the ad service heard.
    const struct {
        std::vector<GameState> states;
        int started;
        int played;
    } cases[] = {
        {{GameState::Paused, GameState::Playing}, 0, 0},  // a resume is the same game
        {{GameState::Ready, GameState::Playing}, 1, 0},
        {{GameState::Waiting, GameState::Playing}, 1, 0},
        {{GameState::Playing, GameState::Playing}, 2, 0},
        {{GameState::Won}, 0, 1},
        {{GameState::Failed}, 0, 1},
        {{GameState::Skipped}, 0, 1},
        {{GameState::Quited}, 0, 1},
        {{GameState::Ready, GameState::Paused, GameState::Waiting}, 0, 0},
    };
    // One fixture serves all rows, so a row begins in the state the row before it left. In the
    // fourth row both Playing states follow a Playing, and both count, giving 2. Of the rows here,
    // only a Playing straight after Paused is not a new game.
    AnalyticsFixture f;
    for (const auto& c : cases) {
        // Clears the counts of the previous row; the expected numbers are per row, not running
        // totals.
        f.ads = {};
        for (GameState state : c.states) f.game.Flow().SetCurrentGameState(state);
        SCOPED_TRACE(ToString(c.states.back()));
        EXPECT_EQ(f.ads.started, c.started);
        EXPECT_EQ(f.ads.played, c.played);
    }
    // A Classic quit is reported by whoever quit, not here.
    EXPECT_TRUE(f.tracker.events.empty());
    // An unknown state is handed straight to the handler, past the game flow, and has to throw
    // instead of being ignored.
    EXPECT_THROW(f.service.OnGameStateChanged({static_cast<GameState>(42), GameState::Playing}), std::out_of_range);
}

// In Pvp the service itself sends the level end on a quit, taking the score from the score service
// and the time from the Pvp service. The pacing counter rises as it does for other ends.
TEST(AnalyticService, APvpQuitReportsTheEndWithThePvpScoreAndOnlyOnce) {
    AnalyticsFixture f;
    f.game.Flow().SetCurrentGameMode(GameMode::Pvp);
    f.scores.GetPvPScoreManager().UpdateScore(14);
    // Read before the quit, so the expected score is the one standing when the state changes.
    const int score = f.scores.GetCurrentPvPScore();
    f.game.Flow().SetCurrentGameState(GameState::Quited);

    EXPECT_EQ(f.ads.played, 1);
    ASSERT_EQ(f.tracker.events.size(), 1u);
    EXPECT_EQ(f.tracker.events[0].Name, "custom_level_end");
    // The duration is the passed time cut to whole seconds, so 3.9 would be sent as 3. No frames
    // are run between the quit and this read.
    EXPECT_EQ(f.tracker.events[0].Parameters,
              Params({{"type", "Quit"},
                      {"game_mode", "Pvp"},
                      {"score", score},
                      {"duration", static_cast<int>(f.game.Resolve<PvpService>().GetPassedTime())},
                      {"attempt", f.Attempt()}}));

    // Disposed: the scene's later states are not heard.
    f.service.Dispose();
    // Setting the same state again is still a signal, as the repeated Playing in the pacing test
    // shows, so the silence here comes from Dispose. The fixture's destructor then calls Dispose a
    // second time.
    f.game.Flow().SetCurrentGameState(GameState::Quited);
    EXPECT_EQ(f.tracker.events.size(), 1u);
    EXPECT_EQ(f.ads.played, 1);
}

// ---- TrackWatermelon ------------------------------------------------------------------------------------------

struct WatermelonFixture : AnalyticsFixture {
    engine::di::SignalBus bus;  // its own bus: the scene's other merge listeners stay out of it
    IUserPrefs& prefs = game.Resolve<IUserPrefs>();
    ClassicModeTimer& timer = game.Resolve<ClassicModeTimer>();
    // Reports to the same fake tracker as the fixture's analytics service, so level starts and
    // reached objects end up in one list.
    TrackWatermelon tracker_{bus, scores, game.Resolve<GameStateHandler>(), data, timer, prefs, tracker};

    WatermelonFixture() {
        // The private bus starts without any signals, so the merge signal is declared before
        // Initialize lets the tracker listen for it.
        bus.DeclareSignal<PieceCreatedByMergeSignal>();
        tracker_.Initialize();
    }
    // Fires a merge that created the held piece, made of the given type first.
    void MergeCreating(int type) {
        GamePiece* held = game.Board().SpawnedGamePiece.Get();
        // A fatal assertion inside a helper returns from the helper alone; the calling test goes
        // on and fails at its own event checks.
        ASSERT_NE(held, nullptr);
        // The type is written into the piece and also passed in the signal, so the two agree
        // whichever a listener reads. No contact or real merge is needed.
        held->TypeIndex = type;
        bus.Fire(PieceCreatedByMergeSignal{game.Board().SpawnedGamePiece, {}, type});
    }
    // Types are indices from 0, so the largest piece is the count less one.
    int Largest() { return game.Resolve<GameDataSO>().GetPieceCount() - 1; }
};

TEST(TrackWatermelon, CountsLargestPiecesPerAttemptAndSendsReachedObject) {
    WatermelonFixture f;
    const int attempt = f.Attempt();
    // Removes a count already stored for this attempt number, so that the amounts below start at
    // 1.
    f.prefs.Delete(TrackWatermelon::AttemptKey(attempt));

    f.MergeCreating(f.Largest() - 1);  // not the largest: nothing
    EXPECT_TRUE(f.tracker.events.empty());

    f.timer.SetTimeSave(12.7f);  // truncated to 12; told apart from the daily score
    f.MergeCreating(f.Largest());
    f.MergeCreating(f.Largest());
    ASSERT_EQ(f.tracker.events.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(f.tracker.events[i].Name, "reached_object");
        // The amount is the running count after each merge, 1 and then 2. The mode is written in
        // lower case here, unlike the "Classic" of the level events.
        EXPECT_EQ(f.tracker.events[i].Parameters,
                  Params({{"attempt", attempt}, {"amount", i + 1}, {"duration", 12}, {"game_mode", "classic"}}));
    }
    // The key is spelled out instead of built with AttemptKey, so a change to its format, which
    // would lose counts already stored, fails here.
    EXPECT_EQ(f.prefs.Get<int>("Vorel.Reach.Watermelon.Total.Attempt." + std::to_string(attempt), 0), 2);
}

TEST(TrackWatermelon, ANewStartCountsFromThatAttemptsOwnStoredValue) {
    WatermelonFixture f;
    f.game.Flow().SetCurrentGameMode(GameMode::DailyChallenge);
    const int next = f.Attempt() + 1;
    // Attempts of all modes share the keys, so another mode may have left a count here.
    f.prefs.Set<int>(TrackWatermelon::AttemptKey(next), 4);
    // Raises the daily attempt to the number whose key was just filled, so the tracker must take
    // up the stored 4 and not a count from the previous attempt.
    f.service.TrackLevelStart(LevelStartType::New);
    // Drops the level start event that the service has just put in the shared list, leaving index
    // 0 for the merge.
    f.tracker.events.clear();

    f.MergeCreating(f.Largest());
    ASSERT_EQ(f.tracker.events.size(), 1u);
    // The amount is the stored 4 plus this merge, 5. In the daily mode the duration field carries
    // the current daily score instead of the Classic timer's value.
    EXPECT_EQ(f.tracker.events[0].Parameters, Params({{"attempt", next},
                                                      {"amount", 5},
                                                      {"duration", f.scores.GetCurrentDailyScore()},
                                                      {"game_mode", "dailychallenge"}}));
}

TEST(TrackWatermelon, IgnoresAPieceAlreadyGoneAndStopsListeningWhenDisposed) {
    WatermelonFixture f;
    f.bus.Fire(PieceCreatedByMergeSignal{});  // a piece destroyed before the signal came
    EXPECT_TRUE(f.tracker.events.empty());

    f.tracker_.Dispose();
    f.tracker_.Dispose();  // no subscription left: still fine
    // The same merge produced an event in the counting test above, so an empty list now shows that
    // the subscription is gone.
    f.MergeCreating(f.Largest());
    EXPECT_TRUE(f.tracker.events.empty());
}

// The level events go through the framework facade to the recorder's file, after start-up's own.
TEST(GameAnalytics, TheRunsStartAndAnEndReachTheRecorderFile) {
    testing::HeadlessGame game{5};
    FrameworkEventTracker events;
    FakeAdPacing ads;
    // This service is not initialised and so is used just for the direct call below; the run's own
    // start comes from the scene's service.
    AnalyticService service{game.GameContainer().Bus(),
                            game.Resolve<GameStateHandler>(),
                            game.Resolve<DataService>(),
                            game.Resolve<ScoreService>(),
                            game.Resolve<PvpService>(),
                            ads,
                            events,
                            game.Resolve<LevelService>()};
    service.TrackLevelEnd(LevelEndType::Success, 10, 3);

    std::ifstream in(game.DataFolder() / "analytics.jsonl");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        // The prefix matches both level starts and level ends and skips whatever else start-up has
        // recorded. The file is read while the game is still alive, so events must be on disk by
        // then.
        if (line.find("\"custom_level_") != std::string::npos) lines.push_back(line);
    }
    ASSERT_EQ(lines.size(), 2u);
    // The run's own start, reported by the game flow through the scene's analytics service.
    EXPECT_EQ(lines[0],
              R"({"name":"custom_level_start","parameters":{"type":"new","game_mode":"Classic","attempt":1}})");
    const int attempt = game.Resolve<DataService>().GetLevelPlayAttempt(GameMode::Classic);
    // The whole line is compared, so the order of the parameters and the numbers without quotes
    // are part of what is checked.
    EXPECT_EQ(lines[1], R"({"name":"custom_level_end","parameters":{"type":"Success","game_mode":"Classic",)"
                        R"("score":10,"duration":3,"attempt":)" +
                            std::to_string(attempt) + "}}");
}

// The scene's own services, end to end: the events read back from the recorder's file and the
// games counted by the ad service the framework holds.
TEST(GameAnalytics, TheScenesOwnServicesReportThroughTheFacade) {
    testing::HeadlessGame game{5};
    // The cast gives null if the framework holds some other ad service, and the next line then
    // ends the test before the pointer is used.
    auto* ads = dynamic_cast<StandInAdService*>(VorelFramework::frameworkHandler()->AdsService());
    ASSERT_NE(ads, nullptr);
    // Opens the file anew on each call, so a later call also sees the events written since the
    // previous one.
    const auto lines = [&](std::string_view event) {
        std::ifstream in(game.DataFolder() / "analytics.jsonl");
        std::vector<std::string> found;
        for (std::string line; std::getline(in, line);) {
            // The closing quote is part of the search, so an event whose name merely begins with
            // the given text does not match.
            if (line.find("\"name\":\"" + std::string(event) + "\"") != std::string::npos) found.push_back(line);
        }
        return found;
    };
    const int attempt = game.Resolve<DataService>().GetLevelPlayAttempt(GameMode::Classic);
    const std::string attemptText = "\"attempt\":" + std::to_string(attempt);

    // A continue keeps the attempt of the run's own start.
    game.Resolve<AnalyticService>().TrackLevelStart(LevelStartType::Continue);
    const auto starts = lines("custom_level_start");
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_NE(starts[0].find(attemptText), std::string::npos);
    EXPECT_EQ(starts[1], R"({"name":"custom_level_start","parameters":{"type":"continue","game_mode":"Classic",)" +
                             attemptText + "}}");

    // Two largest pieces in one attempt: "amount" 1, then 2.
    game.Resolve<IUserPrefs>().Delete(TrackWatermelon::AttemptKey(attempt));
    const int largest = game.Resolve<GameDataSO>().GetPieceCount() - 1;
    for (int i = 0; i < 2; ++i) {
        GamePiece* held = game.Board().SpawnedGamePiece.Get();
        ASSERT_NE(held, nullptr);
        held->TypeIndex = largest;
        // Fired on the scene's own bus, so the scene's tracker hears it along with the other merge
        // listeners there.
        game.GameContainer().Bus().Fire(PieceCreatedByMergeSignal{game.Board().SpawnedGamePiece, {}, largest});
    }
    const auto reached = lines("reached_object");
    ASSERT_EQ(reached.size(), 2u);
    // The comma after the number matters: without it, 10 or 12 would also match the search for 1.
    EXPECT_NE(reached[0].find("\"amount\":1,"), std::string::npos);
    EXPECT_NE(reached[1].find("\"amount\":2,"), std::string::npos);

    // Each end counts one game; a resume counts none; a Classic quit sends no end of its own.
    const int games = ads->GamesSinceInterstitial();
    for (GameState state : {GameState::Won, GameState::Failed, GameState::Skipped, GameState::Paused,
                            GameState::Playing, GameState::Quited}) {
        game.Flow().SetCurrentGameState(state);
    }
    // Won, Failed, Skipped and Quited add one each; Paused and the Playing after it add nothing,
    // so six states give 4.
    EXPECT_EQ(ads->GamesSinceInterstitial(), games + 4);
    EXPECT_TRUE(lines("custom_level_end").empty());
}

// A direct start runs while the new scene's services are still initialising, before the analytics
// service's own Initialize: its level start is heard all the same.
TEST(GameAnalytics, ADirectStartAfterAReloadReportsItsLevelStart) {
    testing::HeadlessGame game{5};
    // Asks for the next scene to go straight into a Classic run. It has to be set before QuitGame
    // starts the reload.
    game.Resolve<DataService>().OpenDirectGameData() = {true, GameMode::Classic};
    // Kept just to compare addresses, so the wait below can tell the new scene's container from
    // the old one. It must not be dereferenced after the quit, when the old container may be gone.
    engine::di::Container* before = &game.GameContainer();
    game.Flow().QuitGame();
    // Between the old scene's unload and the new one's load only the main scene is up.
    ASSERT_TRUE(game.RunUntil(
        [&] { return &game.GameContainer() != before && game.IsBoardReady() && game.Flow().IsGamePlaying(); },
        testing::HeadlessGame::kReloadLimitSeconds));

    std::ifstream in(game.DataFolder() / "analytics.jsonl");
    std::vector<std::string> starts;
    for (std::string line; std::getline(in, line);) {
        if (line.find("\"custom_level_start\"") != std::string::npos) starts.push_back(line);
    }
    // One start comes from the first run and one from the direct start. The second carries attempt
    // 2, so the counter survived the reload.
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[1],
              R"({"name":"custom_level_start","parameters":{"type":"new","game_mode":"Classic","attempt":2}})");
}

}  // namespace
}  // namespace vorel
