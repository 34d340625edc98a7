// The level and mini-game handlers in the running game, on a level with the mini-games A and B:
// the sequence from the first Playing state to the level's completion, an unfinished level, a
// failed mini-game, handlers that match nothing, pauses, and the interstitials that may follow.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/composition/SceneFixture.hpp"
#include "core/common/FlatUIColors.hpp"
#include "core/helpers/StringExtensions.hpp"
#include "framework/FakeFramework.hpp"
#include "framework/settings/VorelFrameworkSettings.hpp"
#include "gameplay/contracts/GameStateSignal.hpp"
#include "gameplay/levels/LevelSignals.hpp"
#include "gameplay/levels/LevelTestKit.hpp"
#include "gameplay/levels/PrefabLevelHandler.hpp"

namespace vorel::testing {
namespace {

// A game on one level listing the mini-games A and B, whose template holds the mini-game
// handlers of handlerIds.
class LevelRun {
public:
    // The level names its template "LevelAB" and the callback registers a template under that same
    // name, so the two strings must stay equal. handlerIds is copied into the callback and gives
    // the order of the handlers in the hierarchy, which need not be the level's order A, B.
    // bActiveOnInit goes to B alone.
    explicit LevelRun(std::vector<std::string> handlerIds, bool bActiveOnInit = false) {
        level_ = MakeLevel("AB", false, "LevelAB");
        // The mini-games are set before StartGame, because the level is already running by the
        // time it returns.
        level_->miniGames = {MakeMiniGame("A"), MakeMiniGame("B", bActiveOnInit)};
        game_ = StartGame(MakeSettings(MakeSet("s", {level_})), [handlerIds](engine::Engine& engine) {
            RegisterLevelTemplate<PrefabLevelHandler>(engine.Scenes(), "LevelAB", handlerIds);
        });
    }

    HeadlessGame& Game() { return *game_; }
    LevelService& Levels() { return game_->Resolve<LevelService>(); }
    // The handler is looked up at each call instead of being kept, so the answer stays right after
    // a reload of the game scene. A missing handler, or one of another kind, throws here, so that
    // no test dereferences null.
    PrefabLevelHandler& Handler() {
        auto* handler = dynamic_cast<PrefabLevelHandler*>(Levels().CurrentLevelHandler.Get());
        if (!handler) throw std::logic_error("no level handler registered");
        return *handler;
    }
    // The mini-game handler of that id (active or not), or null.
    DefaultMiniGameHandler* MiniGame(const std::string& id) {
        // B is inactive until A completes, so a search of active objects alone would not find it.
        for (auto* handler : Handler().GetComponentsInChildren<DefaultMiniGameHandler>(true)) {
            if (handler->MiniGameID() == id) return handler;
        }
        // The tests dereference the result without a check, so they may ask only for ids they gave
        // to the constructor.
        return nullptr;
    }
    // Handing out the shared pointer lets a test compare it with the Level carried by a signal, by
    // identity and not by id.
    const std::shared_ptr<PrefabLevel>& Level() const { return level_; }

private:
    // Members are destroyed in reverse order, so the game goes first, while the level it plays is
    // still held here.
    std::shared_ptr<PrefabLevel> level_;
    std::unique_ptr<HeadlessGame> game_;
};

TEST(LevelHandler, MiniGamesRunOneAfterAnotherAndTheLastCompletesTheLevelAsAWin) {
    LevelRun run({"A", "B"});
    PrefabLevelHandler& handler = run.Handler();
    DefaultMiniGameHandler& a = *run.MiniGame("A");
    DefaultMiniGameHandler& b = *run.MiniGame("B");
    EXPECT_EQ(handler.Level(), run.Level().get());
    // Both handlers match a mini-game the level lists, hence 2.
    EXPECT_EQ(handler.CurrentMiniGameHandlerCountInLevel(), 2);
    // The run is playing: the level and its first mini-game have started.
    EXPECT_TRUE(handler.IsStarted());
    EXPECT_TRUE(a.IsStarted());
    EXPECT_TRUE(a.IsActive());
    EXPECT_TRUE(a.IsPlaying());
    EXPECT_FALSE(b.IsStarted());
    EXPECT_FALSE(b.IsActive()) << "only the first starts active unless its data says so";
    EXPECT_EQ(a.GetLevelHandler<PrefabLevelHandler>(), &handler);

    // A started during the launch, before these listeners exist, so no "start 0A" can appear and
    // the first event is A's completion.
    std::vector<std::string> events;
    auto started = handler.OnMiniGameStart().AddListener(
        [&](int index, IMiniGameHandler& m) { events.push_back("start " + std::to_string(index) + m.MiniGameID()); });
    auto completed = handler.OnMiniGameComplete().AddListener([&](int index, IMiniGameHandler& m, bool) {
        events.push_back("complete " + std::to_string(index) + m.MiniGameID());
    });
    // The reference follows the recording as it grows. It is taken before the first completion so
    // that a level completed too early would be counted as well.
    const auto& levelsCompleted = run.Game().Record<LevelCompletedSignal>();

    // The argument is the fail flag, so false is a win. With one of two mini-games won the level
    // goes on: B is activated and started, and the game state stays Playing.
    a.CompleteMiniGame(false);
    EXPECT_TRUE(b.IsStarted());
    EXPECT_TRUE(b.IsActive());
    EXPECT_FALSE(a.IsActive()) << "its data does not keep it active once complete";
    EXPECT_FALSE(a.IsPlaying());
    EXPECT_FALSE(handler.IsComplete());
    EXPECT_TRUE(run.Game().Flow().IsGamePlaying());

    b.CompleteMiniGame(false);
    // The repeated call has to be ignored. Otherwise a second "complete 1B" or a second level
    // signal would break the exact counts below.
    b.CompleteMiniGame(false);  // once only
    EXPECT_TRUE(handler.IsComplete());
    EXPECT_TRUE(run.Game().Flow().IsGameWon());
    // This one is an ASSERT because the next lines read element 0.
    ASSERT_EQ(levelsCompleted.size(), 1u);
    EXPECT_EQ(levelsCompleted[0].Level, run.Level());
    EXPECT_EQ(levelsCompleted[0].LevelHandler.Get(), &handler);
    // Indices count from 0 in the level's order. A's completion is reported with index 0 before
    // the level moves on to index 1 and starts B.
    EXPECT_EQ(events, (std::vector<std::string>{"complete 0A", "start 1B", "complete 1B"}));
}

TEST(LevelHandler, TheLevelCountsItsMiniGamesNotItsHandlers) {
    LevelRun run({"A"});
    // The level lists two mini-games but its template has one handler. After A, one of two is
    // done, so the win is not reached, although no handler is left to play.
    run.MiniGame("A")->CompleteMiniGame(false);
    EXPECT_FALSE(run.Handler().IsComplete()) << "B has no handler, so the level never completes";
    EXPECT_TRUE(run.Game().Flow().IsGamePlaying());
}

TEST(LevelHandler, AFailedMiniGameCompletesTheLevelAsALossAndStartsNoOther) {
    LevelRun run({"A", "B"});
    // With true the level ends at once as a loss, at one mini-game of two, and the step that would
    // start the next one is not taken.
    run.MiniGame("A")->CompleteMiniGame(true);
    EXPECT_TRUE(run.Handler().IsComplete());
    EXPECT_TRUE(run.Game().Flow().IsGameFailed());
    EXPECT_FALSE(run.MiniGame("B")->IsStarted());
}

TEST(LevelHandler, HandlersAreMatchedByIdInTheLevelsOrderAndTheRestDeactivated) {
    // The ids stand in reverse, with a C that the level does not list. The total counts all three
    // handlers of the template, while the current count takes only the two matched ones.
    LevelRun run({"C", "B", "A"}, /*bActiveOnInit=*/true);
    PrefabLevelHandler& handler = run.Handler();
    EXPECT_EQ(handler.TotalMiniGameHandlerCountInLevel(), 3);
    EXPECT_EQ(handler.CurrentMiniGameHandlerCountInLevel(), 2);
    EXPECT_FALSE(run.MiniGame("C")->IsActive());
    EXPECT_TRUE(run.MiniGame("A")->IsStarted()) << "A comes first by the level's order, whatever the hierarchy's";
    EXPECT_TRUE(run.MiniGame("B")->IsActive()) << "its data has it active from the level's start";
    // Being active and being started are separate: the flag switches B's object on from the
    // beginning, but its start still waits for A to complete.
    EXPECT_FALSE(run.MiniGame("B")->IsStarted());
}

TEST(LevelHandler, PausingAndResumingStartNothingAgain) {
    LevelRun run({"A", "B"});
    // Recording and listening begin after the launch has started the level and A once, so anything
    // counted from here is a repeated start.
    const auto& levelsStarted = run.Game().Record<LevelStartedSignal>();
    int miniGameStarts = 0;
    auto started = run.MiniGame("A")->OnMiniGameStart().AddListener([&](IMiniGameHandler&) { ++miniGameStarts; });
    // Resuming brings back the Playing state, the same state that starts a level the first time,
    // so handlers that have started must let it pass.
    run.Game().Flow().PauseGame();
    run.Game().Flow().ResumeGame();
    // The direct calls test the same rule without a state change: a second start of the level or
    // of A has no effect, and the index stays at 0.
    run.Handler().StartLevel();
    run.MiniGame("A")->StartMiniGame();
    EXPECT_TRUE(levelsStarted.empty());
    EXPECT_EQ(miniGameStarts, 0);
    EXPECT_EQ(run.Handler().MiniGameIndex(), 0);
}

TEST(LevelHandler, ACompletedMiniGameIsFollowedByAnInterstitialUnderItsTwoFlags) {
    // Level numbers count from 0, so 0 is the first level. The ad is asked for when
    // hasAdOnMiniGameComplete is set and the number is above 0 or hasAdInFirstLevel is set. So {0,
    // false, true} gives none, while {1, false, true} gives one.
    struct Case {
        int levelNumber;
        bool hasAdInFirstLevel;
        bool hasAdOnMiniGameComplete;
        bool asked;
    };
    const Case cases[] = {
        {0, false, true, false}, {0, true, true, true},   {1, false, true, true},
        {1, true, false, false}, {0, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.levelNumber) + (c.hasAdInFirstLevel ? " first-level ad" : "") +
                     (c.hasAdOnMiniGameComplete ? " mini-game ad" : ""));
        LevelRun run({"A", "B"});
        auto& settings = run.Game().Resolve<VorelFrameworkSettings>();
        settings.hasAdInFirstLevel = c.hasAdInFirstLevel;
        settings.hasAdOnMiniGameComplete = c.hasAdOnMiniGameComplete;
        // Only the number changes here. SetCurrentLevel is not called, so the run stays on AB with
        // A in play, and the ad rule simply reads another number.
        run.Levels().SetCurrentLevelNumber(c.levelNumber);
        // The fakes are made after the launch, so the recorded calls begin empty and hold only
        // what the completion below causes.
        FakeFramework framework;
        FakeAdService ads;
        framework.ads = &ads;
        // It begins as false, so the check further down also fails if B does not start at all.
        bool nextStartedFirst = false;
        auto next = run.MiniGame("B")->OnMiniGameStart().AddListener(
            [&](IMiniGameHandler&) { nextStartedFirst = ads.calls.empty(); });

        run.MiniGame("A")->CompleteMiniGame(false);
        const std::vector<std::string> expected =
            c.asked ? std::vector<std::string>{"ShowInterstitial LevelStartInterstitial.MiniGameComplete"}
                    : std::vector<std::string>{};
        EXPECT_EQ(ads.calls, expected);
        EXPECT_TRUE(nextStartedFirst) << "the next mini-game starts before the ad is asked for";
    }
}

TEST(LevelHandler, TheLevelCompleteInterstitialIsAskedAfterTheWinBegan) {
    for (const bool hasAdOnLevelComplete : {false, true}) {
        SCOPED_TRACE(hasAdOnLevelComplete);
        LevelRun run({"A", "B"});
        run.Game().Resolve<VorelFrameworkSettings>().hasAdOnLevelComplete = hasAdOnLevelComplete;
        FakeFramework framework;
        FakeAdService ads;
        framework.ads = &ads;
        // One entry is added for each Won state, holding the number of ads asked for until then.
        // Comparing with {0} therefore checks two things: the win was signalled exactly once, and
        // no ad came before it.
        std::vector<std::size_t> adsAtWin;
        auto won = run.Game().GameContainer().Bus().Subscribe<GameStateSignal>([&](const GameStateSignal& s) {
            if (s.GameState == GameState::Won) adsAtWin.push_back(ads.calls.size());
        });
        run.MiniGame("A")->CompleteMiniGame(false);
        run.MiniGame("B")->CompleteMiniGame(false);
        EXPECT_EQ(adsAtWin, std::vector<std::size_t>{0});
        const std::vector<std::string> expected =
            hasAdOnLevelComplete ? std::vector<std::string>{"ShowInterstitial LevelStartInterstitial.LevelComplete"}
                                 : std::vector<std::string>{};
        // The match is exact, so it also shows that completing A asked for no interstitial of its
        // own here.
        EXPECT_EQ(ads.calls, expected);
    }
}

TEST(LevelHandler, TheHandlersLogTheirStepsInTheirColours) {
    LevelRun run({"A", "B"});
    LogLines log;  // from here: the launch set the log's level
    // The reload sets up the level again, so its Init and start lines fall inside the capture,
    // which the launch's own lines do not.
    ASSERT_TRUE(ReloadGameScene(run.Game()));
    // The handler is looked up after the reload, since one found earlier would belong to the scene
    // that was replaced.
    run.MiniGame("A")->CompleteMiniGame(true);
    // B is expected only with its Init line: it is set up with the level, but A's failure ends the
    // level before B starts.
    const std::pair<const char*, engine::Color> lines[] = {
        {"PrefabLevelHandler Init: AB", FlatUIColors::Turquoise},
        {"PrefabLevelHandler LevelStarted: AB", FlatUIColors::Turquoise},
        {"PrefabLevelHandler LevelCompleted(isFail): AB - isFail: True", FlatUIColors::Turquoise},
        {"DefaultMiniGameHandler Init: B", FlatUIColors::PeterRiver},
        {"DefaultMiniGameHandler MiniGameStarted: A", FlatUIColors::PeterRiver},
        {"DefaultMiniGameHandler MiniGameCompleted(isFail): A - isFail: True", FlatUIColors::PeterRiver},
    };
    for (const auto& [line, colour] : lines) {
        // ToColor puts the colour into the text searched for, so the right words in another colour
        // do not count.
        EXPECT_TRUE(log.Has(engine::LogLevel::Info, StringExtensions::ToColor(line, colour))) << line;
    }
}

}  // namespace
}  // namespace vorel::testing
