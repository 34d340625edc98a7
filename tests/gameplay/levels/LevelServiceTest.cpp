// The level service in the running game: which level a stored number plays, the set the remote
// game setup chooses, the shipped content, the loading panel's wait, authoring errors, skipping
// a level, and a level that is a scene of its own.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/composition/SceneFixture.hpp"
#include "core/appservices/SceneService.hpp"
#include "core/helpers/IEnumerableExtensions.hpp"
#include "engagement/analytics/RecorderAnalytics.hpp"
#include "engine/app/Random.hpp"
#include "engine/app/Time.hpp"
#include "framework/facade/VorelFramework.hpp"
#include "framework/settings/VorelFrameworkSettings.hpp"
#include "gameplay/levels/LevelSignals.hpp"
#include "gameplay/levels/LevelTestKit.hpp"
#include "gameplay/levels/PrefabLevelHandler.hpp"
#include "gameplay/levels/SceneLevel.hpp"
#include "gameplay/levels/SceneLevelHandler.hpp"

namespace vorel::testing {
namespace {

using engine::LogLevel;

// A mini-game that is not a DefaultMiniGame, for the case below where a handler meets the right id
// on the wrong kind.
struct OtherMiniGame final : MiniGameBase {};

// The ids of the levels numbers first..last play.
std::vector<std::string> Played(LevelService& levels, int first, int last) {
    // Both ends are included, so 0 to 4 gives five ids. The number must be set before
    // SetCurrentLevel, which chooses the level by it. The service is left on the last number when
    // this returns.
    std::vector<std::string> ids;
    for (int n = first; n <= last; ++n) {
        levels.SetCurrentLevelNumber(n);
        levels.SetCurrentLevel();
        ids.push_back(levels.CurrentLevel ? levels.CurrentLevel->ID() : "<none>");
    }
    return ids;
}

// This is the engine's time, which moves as the test steps the game, so measured waits do not
// depend on the speed of the machine.
double Now(HeadlessGame& game) {
    return game.Engine().GetTime().CurrentTime();
}

TEST(LevelChoice, WithoutRepeatableLevelsTheSetWrapsAround) {
    auto game = StartGame(MakeSettings(MakeSet("three", {MakeLevel("L0"), MakeLevel("L1"), MakeLevel("L2")})));
    // With no level marked repeatable the number wraps by the set's size: 3 % 3 = 0 gives L0 and 4
    // % 3 = 1 gives L1.
    EXPECT_EQ(Played(game->Resolve<LevelService>(), 0, 4), (std::vector<std::string>{"L0", "L1", "L2", "L0", "L1"}));
}

TEST(LevelChoice, PastTheEndEachCycleReplaysTheRepeatableLevelsInASeededOrder) {
    // Starts a new game with the given seed and returns what numbers 5 to 10 play, which is two
    // cycles of the three repeatable levels.
    const auto replay = [](std::uint64_t gameSeed) {
        auto game =
            StartGame(MakeSettings(MakeSet("five", {MakeLevel("L0"), MakeLevel("L1", true), MakeLevel("L2", true),
                                                    MakeLevel("L3"), MakeLevel("L4", true)})),
                      {}, gameSeed);
        LevelService& levels = game->Resolve<LevelService>();
        // Inside the set the repeatable mark does not matter: each number plays the level at its
        // own index.
        EXPECT_EQ(Played(levels, 0, 4), (std::vector<std::string>{"L0", "L1", "L2", "L3", "L4"}));
        // The choice draws from the game's generator and gives its sequence back untouched.
        const engine::Random before = engine::Random::Global();
        std::vector<std::string> past = Played(levels, 5, 10);
        // The generator is compared by its next draw. If the choice had used up a draw, or left
        // the generator on the cycle's seed, the global one would no longer give the value its
        // earlier copy gives.
        engine::Random expected = before;
        EXPECT_EQ(engine::Random::Global().NextU64(), expected.NextU64());
        return past;
    };
    // The repeatable levels are L1, L2 and L4: the earlier half (L1) comes first in every cycle,
    // the later half (L2, L4) follows in the order its cycle's seed shuffles it into.
    std::vector<std::string> cycle0{"L2", "L4"};
    // Each cycle shuffles the later half afresh from its original order, with a seed made from the
    // cycle's index: 23454 for cycle 0 and 23471 for cycle 1.
    IEnumerableExtensions::Shuffle(cycle0, 17 * 0 + 23454);
    std::vector<std::string> cycle1{"L2", "L4"};
    IEnumerableExtensions::Shuffle(cycle1, 17 * 1 + 23454);
    // Numbers 5 to 7 are cycle 0 and 8 to 10 are cycle 1. Number 9, for example, is (9 - 5) / 3 =
    // 1 with remainder 1, so it plays cycle1[0].
    const std::vector<std::string> expected{"L1", cycle0[0], cycle0[1], "L1", cycle1[0], cycle1[1]};

    const std::vector<std::string> first = replay(1);
    EXPECT_EQ(first, expected);
    // The second game has another seed, so equal results show that the order depends on the cycle
    // and not on the game's own randomness.
    EXPECT_EQ(replay(977), first) << "a number plays the same level on every run";
}

TEST(LevelService, TheShippedGamePlaysTheClassicLevelOfThePoolSet) {
    HeadlessGame game;
    LevelService& levels = game.Resolve<LevelService>();
    ASSERT_NE(levels.CurrentLevel, nullptr);
    EXPECT_EQ(levels.CurrentLevel->ID(), ShippedLevels::kClassicLevelId);
    EXPECT_TRUE(levels.CurrentLevel->HeaderText().empty());
    EXPECT_EQ(levels.CurrentLevelSet()->ID(), ShippedLevels::kPoolSetId);
    auto* handler = dynamic_cast<PrefabLevelHandler*>(levels.CurrentLevelHandler.Get());
    ASSERT_NE(handler, nullptr);
    // The service and the level must refer to the same handler object.
    EXPECT_EQ(levels.CurrentLevel->LevelHandler(), handler);
    EXPECT_TRUE(handler->IsStarted()) << "the run is playing";
    EXPECT_FALSE(handler->IsComplete());
    EXPECT_EQ(handler->GetTransform().Parent()->Name(), LevelBase::kLevelContainerId);

    // The built-in game setup is no level-set JSON: each load of the game scene tries it twice
    // (as the set is chosen and read again), reporting it each time, and plays the pool.
    auto* recorder = dynamic_cast<RecorderAnalytics*>(VorelFramework::frameworkHandler()->AnalyticsService());
    ASSERT_NE(recorder, nullptr);
    // The launch has already loaded the scene once and made its own reports, so the test counts
    // the difference over one reload and not the total.
    const std::size_t before = recorder->Crashes().size();
    ASSERT_TRUE(ReloadGameScene(game));
    EXPECT_EQ(recorder->Crashes().size(), before + 2);
    EXPECT_EQ(game.Resolve<LevelService>().CurrentLevel->ID(), ShippedLevels::kClassicLevelId);
}

TEST(LevelService, TheRemoteGameSetupChoosesTheSetOfTheNextLoad) {
    // The level y is kept so that the test can tell that the generated set reuses the pool's own
    // level object instead of making another with the same id.
    auto y = MakeLevel("y");
    auto game = StartGame(MakeSettings(MakeSet("pool", {MakeLevel("x"), y})));
    EXPECT_EQ(game->Resolve<LevelService>().CurrentLevelSet()->ID(), "pool");

    // Changing the setting does not touch the running level; it is read at the reload. The JSON
    // lists y before x, so the unchanged level number 0 now plays y, where the pool would have
    // given x.
    game->Resolve<VorelFrameworkSettings>().activeGameSetup = R"({"id":"A","levels":[{"id":"y"},{"id":"x"}]})";
    ASSERT_TRUE(ReloadGameScene(*game));
    LevelService& levels = game->Resolve<LevelService>();
    EXPECT_EQ(levels.CurrentLevelSet()->ID(), "A");
    EXPECT_EQ(levels.CurrentLevel, y);
    EXPECT_EQ(levels.LevelSetupInstance()->LevelSetupJson(), game->Resolve<VorelFrameworkSettings>().activeGameSetup);
}

TEST(LevelService, OnlyARegisteredHandlerEndsTheLoadingWaitBeforeItsQuarterSecond) {
    struct Case {
        const char* name;
        std::string levelTemplate;
        std::vector<std::shared_ptr<MiniGameBase>> miniGames;
        bool early;
        std::vector<std::string> error;  // what the failed registration's line names
    };
    // Its id "A" equals the id of the handler in the template "MiniGameA". The match by id
    // succeeds, so the only thing left to fail is the kind.
    std::shared_ptr<MiniGameBase> other = std::make_shared<OtherMiniGame>();
    other->SetID("A");
    const Case cases[] = {
        {"a handler", ShippedLevels::kClassicLevelTemplate, {}, true, {}},
        {"no handler", "NoHandler", {}, false, {}},
        {"a handler of another level kind",
         "SceneHandler",
         {},
         false,
         {"SceneLevelHandler", "level L", "PrefabLevel", "not a SceneLevel"}},
        {"a mini-game of another kind",
         "MiniGameA",
         {other},
         false,
         {"DefaultMiniGameHandler", "mini-game A", "OtherMiniGame", "not a DefaultMiniGame"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto level = MakeLevel("L", false, c.levelTemplate);
        level->miniGames = c.miniGames;
        auto game = StartGame(MakeSettings(MakeSet("s", {level})), [](engine::Engine& engine) {
            // The templates are registered for every case, and the level picks one by name. The
            // void one brings no level handler at all.
            RegisterLevelTemplate<void>(engine.Scenes(), "NoHandler", {});
            RegisterLevelTemplate<SceneLevelHandler>(engine.Scenes(), "SceneHandler", {});
            RegisterLevelTemplate<PrefabLevelHandler>(engine.Scenes(), "MiniGameA", {"A"});
        });
        SceneService& scenes = game->Resolve<SceneService>();
        LogLines log;
        // The task is not waited for, because the test has to step the game itself to time the two
        // phases of the load.
        scenes.LoadGameScene(false).Forget();
        // The flag is still true from the launch's scene. Without first waiting for it to drop,
        // the next wait would end at once and measure nothing.
        ASSERT_TRUE(game->RunUntil([&] { return !scenes.IsSceneActivated; }, 5));
        const double from = Now(*game);
        ASSERT_TRUE(game->RunUntil([&] { return scenes.IsSceneActivated; }, 5));
        const double waited = Now(*game) - from;
        if (c.early) {
            EXPECT_LT(waited, SceneService::kMinimumLoadingSeconds);
        } else {
            // The small tolerance takes up the rounding from subtracting two times.
            EXPECT_GE(waited, SceneService::kMinimumLoadingSeconds - 1e-9);
        }
        // Each expected part is looked for separately. The cases with an empty list check no error
        // line.
        for (const std::string& name : c.error) EXPECT_TRUE(log.Has(LogLevel::Error, name)) << name;
        // A missing or refused handler does not undo the choice: the level remains the current
        // one.
        EXPECT_EQ(game->Resolve<LevelService>().CurrentLevel, level);
    }
}

TEST(LevelService, SkippingSignalsTheLevelAsStartedAndMovesToTheNextNumber) {
    HeadlessGame game;
    LevelService& levels = game.Resolve<LevelService>();
    // Recording starts after the launch has started the level, so the one signal counted is the
    // one SkipLevel sends.
    const auto& started = game.Record<LevelStartedSignal>();
    levels.SkipLevel();
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].Level, levels.CurrentLevel);
    EXPECT_EQ(started[0].LevelHandler.Get(), levels.CurrentLevelHandler.Get());
    EXPECT_TRUE(game.Flow().IsGameSkipped());
    EXPECT_EQ(levels.CurrentLevelNumber(), 1);
    // The new number must also reach the stored preferences. The default given is 0, so a number
    // that was not written reads as 0 and fails.
    EXPECT_EQ(game.Resolve<IUserPrefs>().Get(SaveKeys::kCurrentLevelNumber, 0), 1);
}

TEST(SceneLevel, ItsSceneOpensInSlotOneWhereItsHandlerRunsTheLevelAndClosesOnUnload) {
    constexpr const char* kPath = "Scenes/TestLevelScene";
    auto level = std::make_shared<SceneLevel>();
    level->SetID("scene level");
    // The level's scene path and the path registered below must be the same, since the level finds
    // its scene by it.
    level->scene.m_ScenePath = kPath;
    auto game = StartGame(
        MakeSettings(MakeSet("scenes", {level})),
        [kPath](engine::Engine& engine) {
            engine.Scenes().RegisterScene(
                kPath, [](engine::Scene& scene) { scene.CreateGameObject("Level").AddComponent<SceneLevelHandler>(); });
        },
        1, HeadlessGame::Until::HomeMenu);
    LevelService& levels = game->Resolve<LevelService>();
    SceneService& scenes = game->Resolve<SceneService>();
    auto* handler = dynamic_cast<SceneLevelHandler*>(levels.CurrentLevelHandler.Get());
    ASSERT_NE(handler, nullptr);
    // The handler lives in the level's own scene, not in the game scene.
    EXPECT_EQ(&handler->GetScene(), game->Engine().Scenes().GetSceneByPath(kPath));
    EXPECT_EQ(handler->Level(), level.get());
    EXPECT_TRUE(scenes.IsSceneOpen(kPath));
    // The scene opens behind the home menu, before any run: the Playing state of Play starts the level.
    EXPECT_FALSE(handler->IsStarted());
    ASSERT_TRUE(game->PlayFromHomeMenu());
    EXPECT_TRUE(handler->IsStarted());

    engine::Task<bool> unload = level->UnloadLevel();
    // Closing a scene takes several steps of the game, so the task's result may be read only once
    // it is done.
    ASSERT_TRUE(game->RunUntil([&] { return unload.IsDone(); }, 5));
    EXPECT_FALSE(unload.Result()) << "true only for a level that had no handler";
    EXPECT_FALSE(scenes.IsSceneOpen(kPath));
    // The level must let go of its handler when the scene closes. The local handler pointer above
    // is not to be used from here on either.
    EXPECT_EQ(level->LevelHandler(), nullptr);
}

}  // namespace
}  // namespace vorel::testing
