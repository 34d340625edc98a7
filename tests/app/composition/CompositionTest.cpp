// The composition of the main and the game scene as their containers tell it: what they bound
// and initialised, in which order, and that every binding resolves; what the game scene's bindings
// hand out; and reloads of the game scene that leave nothing behind, not even a subscription on
// the main scene's bus.

#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "app/StandIns.hpp"
#include "app/composition/SceneFixture.hpp"
#include "core/appservices/ApplicationService.hpp"
#include "core/appservices/CameraService.hpp"
#include "core/appservices/SceneService.hpp"
#include "core/eventbus/EventBus.hpp"
#include "core/haptics/HapticService.hpp"
#include "core/injection/ContextService.hpp"
#include "core/music/MusicService.hpp"
#include "core/save/SaveService.hpp"
#include "core/settings/VorelSettings.hpp"
#include "core/sound/SoundService.hpp"
#include "engine/di/TypeName.hpp"
#include "engine/ui/Canvas.hpp"
#include "features/daily/DailyGameManager.hpp"
#include "features/daily/DailyModeTimer.hpp"
#include "features/daily/DailyScoreManager.hpp"
#include "features/dailyreward/DailyRewardService.hpp"
#include "features/experience/ExperienceService.hpp"
#include "features/leaderboard/LeaderboardService.hpp"
#include "features/powerup/PowerUpService.hpp"
#include "features/pvp/PvPScoreManager.hpp"
#include "features/pvp/PvpService.hpp"
#include "gameplay/analytics/AnalyticService.hpp"
#include "gameplay/analytics/TrackWatermelon.hpp"
#include "gameplay/board/GameArea.hpp"
#include "gameplay/combo/ComboFeedbackController.hpp"
#include "gameplay/contracts/AddDailyLifeSignal.hpp"
#include "gameplay/contracts/BoardSignals.hpp"
#include "gameplay/contracts/GameStateHandler.hpp"
#include "gameplay/contracts/LeaderboardSignals.hpp"
#include "gameplay/contracts/LevelProgressSignal.hpp"
#include "gameplay/discovery/NewFruitSaveValidator.hpp"
#include "gameplay/input/RaycastGun.hpp"
#include "gameplay/interruptions/AdBreakService.hpp"
#include "gameplay/interruptions/NoInternetService.hpp"
#include "gameplay/levels/BaseLevelPanel.hpp"
#include "gameplay/levels/LevelService.hpp"
#include "gameplay/player/DataService.hpp"
#include "gameplay/scores/ClassicModeTimer.hpp"
#include "gameplay/scores/ClassicScoreManager.hpp"
#include "gameplay/scores/CustomTimer.hpp"
#include "gameplay/scores/PoolableFeedbackScoreText.hpp"
#include "gameplay/scores/ScoreService.hpp"
#include "gameplay/sound/SoundManager.hpp"
#include "ui/panels/ChangeUIStateSignal.hpp"
#include "ui/panels/PanelService.hpp"
#include "ui/tutorials/TutorialService.hpp"

namespace vorel::testing {
namespace {

// One service of a scope as the composition means it: its type's name, and whether the container
// should call its Initialize (the type implements it).
struct Service {
    std::string name;
    bool initializes = false;
};

template <class... T>
std::vector<Service> InOrder() {
    return {Service{engine::di::TypeName<T>(), std::is_base_of_v<engine::di::IInitializable, T>}...};
}

// The container's own account of the scope, of the listed services only (the engine's, the data and
// the installers' helpers may stand between them): each is bound once and in the listed order, the
// container initialised those that initialise in that order, and every binding of the scope resolves.
void ExpectComposed(engine::di::Container& c, const std::vector<Service>& expected) {
    std::set<std::string> listed;
    std::vector<std::string> names, initializing;
    for (const Service& s : expected) {
        listed.insert(s.name);
        names.push_back(s.name);
        if (s.initializes) initializing.push_back(s.name);
    }
    std::vector<std::string> bound;
    for (const auto& binding : c.Bindings()) {
        if (!binding.forward && listed.count(binding.concreteName)) bound.push_back(binding.concreteName);
    }
    EXPECT_EQ(bound, names);
    std::vector<std::string> initialized;
    for (const std::string& name : c.InitializeOrder()) {
        if (listed.count(name)) initialized.push_back(name);
    }
    EXPECT_EQ(initialized, initializing);
    try {
        c.ResolveEveryBinding();
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
}

TEST(Composition, TheMainSceneBindsAndInitialisesItsServicesInTheirOrderAndEachResolves) {
    HeadlessGame game;
    engine::di::Container& main = MainInstaller(game).Container();
    ExpectComposed(main, InOrder<VorelSettings, ContextService, ApplicationService, PanelService, SceneService,
                                 DataService, CameraService, MusicService, GameStateHandler, LuckySpinService,
                                 LeaderboardService, DailyGameManager, AdBreakService,
                                 // then the services of the save, sound, haptic, event-bus and daily-reward installers
                                 SaveService, SoundService, HapticService, EventBus, DailyRewardService>());
    // The services' settings objects are those of the scope's copy of the settings asset.
    auto settings = main.Resolve<VorelSettings>();
    EXPECT_EQ(main.Resolve<SceneService::Settings>().get(), &settings->sceneServiceSettings);
    EXPECT_EQ(main.Resolve<CameraService::Settings>().get(), &settings->cameraServiceSettings);
    EXPECT_EQ(main.Resolve<TutorialService::Settings>().get(), &settings->tutorialServiceSettings);
    // The shipped tutorial templates enter the scope's copy.
    EXPECT_FALSE(settings->TutorialSettings().HandTutorialPrefabs.empty());
    EXPECT_EQ(main.Resolve<SceneService>()->ActiveScenes(),
              (std::vector<std::string>{settings->SceneServiceSettings().GameScene.m_ScenePath}));
}

TEST(Composition, TheGameSceneBindsAndInitialisesItsServicesInTheirOrderAndEachResolves) {
    HeadlessGame game;
    ExpectComposed(
        game.GameContainer(),
        InOrder<SoundManager, GameService, MusicService, LevelService, AnalyticService, GameArea, RaycastGun,
                PowerUpService, CustomTimer, NoInternetService, TrackWatermelon, ExperienceService, PvpService,
                GiftService, ClassicModeTimer, DailyModeTimer, ClassicScoreManager, DailyScoreManager, PvPScoreManager,
                ScoreService, NewFruitSaveValidator, ComboFeedbackController,
                // then the factories, the score texts' pool and the tutorials
                engine::di::Factory<BaseLevelPanel, std::string>, engine::di::Factory<PoolableFeedbackScoreText>,
                engine::di::Factory<ThemePiece>, TutorialService,
                engine::di::Factory<BaseHandTutorial, std::string>>());
    // A level makes its own objects in the game scene's scope: the container serves itself to it.
    EXPECT_EQ(game.GameContainer().Resolve<engine::di::Container>().get(), &game.GameContainer());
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
