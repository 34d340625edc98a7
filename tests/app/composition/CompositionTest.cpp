// The composition of the main and the game scene: the order of their bindings, what the
// game scene's bindings hand out, and reloads of the game scene that leave nothing behind,
// not even a subscription on the main scene's bus.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/StandIns.hpp"
#include "app/composition/SceneFixture.hpp"
#include "core/injection/ContextService.hpp"
#include "core/music/MusicService.hpp"
#include "engine/ui/Canvas.hpp"
#include "gameplay/combo/ComboFeedbackController.hpp"
#include "gameplay/contracts/AddDailyLifeSignal.hpp"
#include "gameplay/contracts/BoardSignals.hpp"
#include "gameplay/contracts/LeaderboardSignals.hpp"
#include "gameplay/contracts/LevelProgressSignal.hpp"
#include "gameplay/scores/ClassicScoreManager.hpp"
#include "gameplay/scores/CustomTimer.hpp"
#include "gameplay/scores/PoolableFeedbackScoreText.hpp"
#include "gameplay/sound/SoundManager.hpp"
#include "ui/panels/ChangeUIStateSignal.hpp"

namespace vorel::testing {
namespace {

TEST(Composition, TheMainSceneBindsItsServicesAndInstallersInTheirOrder) {
    HeadlessGame game;
    // The services initialise in this order; those of the installers follow.
    const std::vector<std::string> expected = {
        "GameSOInstaller",         "vorel::ContextService",   "vorel::ApplicationService", "vorel::PanelService",
        "vorel::SceneService",     "vorel::DataService",      "vorel::CameraService",      "vorel::MusicService",
        "vorel::GameStateHandler", "vorel::LuckySpinService", "vorel::LeaderboardService", "vorel::DailyGameManager",
        "vorel::AdBreakService",   "SaveServiceInstaller",    "SoundServiceInstaller",     "HapticServiceInstaller",
        "DailyRewardInstaller",
    };
    EXPECT_EQ(MainInstaller(game).Composition(), expected);
}

TEST(Composition, TheGameSceneBindsItsServicesFactoriesAndPoolsInTheirOrder) {
    HeadlessGame game;
    const std::vector<std::string> expected = {
        "vorel::SoundManager",
        "vorel::GameService",
        "vorel::MusicService",
        "vorel::LevelService",
        "vorel::AnalyticService",
        "vorel::GameArea",
        "vorel::RaycastGun",
        "vorel::PowerUpService",
        "vorel::CustomTimer",
        "vorel::NoInternetService",
        "vorel::TrackWatermelon",
        "vorel::ExperienceService",
        "vorel::PvpService",
        "vorel::GiftService",
        "vorel::ClassicModeTimer",
        "vorel::DailyModeTimer",
        "vorel::ClassicScoreManager",
        "vorel::DailyScoreManager",
        "vorel::PvPScoreManager",
        "vorel::ScoreService",
        "vorel::NewFruitSaveValidator",
        "vorel::ComboFeedbackController",
        "LevelPanelFactory",
        "FeedbackScoreTextPool",
        "ThemePieceFactory",
        "LevelContainer",
        "vorel::TutorialService",
        "HandTutorialFactory",
    };
    EXPECT_EQ(GameInstaller(game).Composition(), expected);
}

TEST(Composition, TheGameSceneHandsOutSinglesTransientTimersAndAPoolThatFillsOnDemand) {
    HeadlessGame game;
    engine::di::Container& c = game.GameContainer();
    EXPECT_EQ(c.Resolve<GameService>(), c.Resolve<GameService>());
    EXPECT_NE(c.Resolve<CustomTimer>(), c.Resolve<CustomTimer>());
    // The game scope has a music registry of its own over the one stored switch.
    EXPECT_NE(c.Resolve<MusicService>(), MainInstaller(game).Container().Resolve<MusicService>());

    auto pool = c.Resolve<engine::di::MemoryPool<PoolableFeedbackScoreText>>();
    EXPECT_EQ(pool->NumTotal(), 0u);
    auto text = c.Resolve<engine::di::Factory<PoolableFeedbackScoreText>>()->Create();
    EXPECT_EQ(pool->NumTotal(), 1u);
    pool->Despawn(*text);
    EXPECT_EQ(c.Resolve<engine::di::Factory<PoolableFeedbackScoreText>>()->Create(), text) << "reused";

    // Every main-scope signal may fire with nobody listening; the canvases are bound by identifier.
    for (const char* id : MainSceneInstaller::kCanvasIds) EXPECT_TRUE(c.TryResolve<engine::ui::Canvas>(id)) << id;
}

TEST(Composition, ReloadingTheGameSceneLeavesNoServiceObjectSubscriptionOrStackEntryBehind) {
    HeadlessGame game;
    ContextService& context = *MainInstaller(game).Container().Resolve<ContextService>();
    engine::di::Container& main = MainInstaller(game).Container();
    std::vector<std::weak_ptr<void>> oldServices;
    std::size_t objectsAfterFirstReload = 0;
    // What the game scope subscribes through its own bus ends with it; a game-scene service
    // that subscribes straight on the main bus, or a game scope that never goes, shows as growth.
    const std::size_t mainSubscriptionsAfterFirstLoad = main.Bus().SubscriptionCount();
    ASSERT_GT(main.Bus().SubscriptionCount<AddDailyLifeSignal>(), 0u)
        << "the board listens there, so growth would show";

    for (int reload = 1; reload <= 5; ++reload) {
        engine::di::Container& c = game.GameContainer();
        oldServices.push_back(c.Resolve<SoundManager>());
        oldServices.push_back(c.Resolve<GameService>());
        oldServices.push_back(c.Resolve<ClassicScoreManager>());
        oldServices.push_back(c.Resolve<ComboFeedbackController>());
        oldServices.push_back(c.Resolve<MusicService>());
        ASSERT_TRUE(ReloadGameScene(game)) << "reload " << reload;
        game.RunFrames(2);  // the old scene's deferred destroys

        EXPECT_EQ(context.Count(), 2) << "the main container and the new game container";
        EXPECT_EQ(context.GetContainer(), &game.GameContainer());
        EXPECT_EQ(game.GameContainer().Parent(), &main);
        if (reload == 1) objectsAfterFirstReload = CountSceneObjects(game);
        EXPECT_EQ(CountSceneObjects(game), objectsAfterFirstReload) << "reload " << reload;
        EXPECT_EQ(main.Bus().SubscriptionCount(), mainSubscriptionsAfterFirstLoad) << "reload " << reload;
    }
    for (const auto& old : oldServices) EXPECT_TRUE(old.expired()) << "an old game-scene service is still alive";

    // No handler of a gone service hears the main scene's bus any more (a dangling one would
    // be reported by the address sanitizer here).
    {
        engine::di::SignalBus& bus = main.Bus();
        EXPECT_TRUE(bus.TryFire(FallEmojiSignal{}));
        EXPECT_TRUE(bus.TryFire(AddDailyLifeSignal{}));
        EXPECT_TRUE(bus.TryFire(OnChangeName{}));
        EXPECT_TRUE(bus.TryFire(LevelProgressSignal{}));
        EXPECT_TRUE(bus.TryFire(ChangeUIStateSignal{}));
    }
    game.RunFor(1.0);
    EXPECT_TRUE(game.Flow().IsGamePlaying());
}

}  // namespace
}  // namespace vorel::testing
