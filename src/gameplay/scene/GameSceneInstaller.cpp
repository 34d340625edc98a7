/*
 * Wires up the game scene's dependency container: it hands the container to the context service,
 * declares the signals, then binds the services with the types each one is built from. Objects are
 * made when they are resolved, so a binding may name a type bound further down, as GameService
 * does with ClassicModeTimer. Types named but not bound here, such as LeaderboardService, must be
 * available to the container by then.
 */
#include "gameplay/scene/GameSceneInstaller.hpp"

#include "core/composition/ContextService.hpp"
#include "core/composition/SceneService.hpp"
#include "core/save/IUserPrefs.hpp"
#include "engine/di/Container.hpp"
#include "features/daily/DailyModeTimer.hpp"
#include "features/daily/DailyScoreManager.hpp"
#include "features/experience/ExperienceService.hpp"
#include "features/leaderboard/LeaderboardService.hpp"
#include "features/playon/PlayOnSignal.hpp"
#include "features/powerup/PowerUpService.hpp"
#include "features/powerup/PowerUpSignal.hpp"
#include "features/pvp/PvPScoreManager.hpp"
#include "features/pvp/PvpMoveObstacleUISignal.hpp"
#include "features/pvp/PvpService.hpp"
#include "gameplay/board/BoardSignals.hpp"
#include "gameplay/board/GameArea.hpp"
#include "gameplay/board/GameAreaBound.hpp"
#include "gameplay/combo/ComboSignal.hpp"
#include "gameplay/data/GameDataSO.hpp"
#include "gameplay/flow/GameModeSignal.hpp"
#include "gameplay/flow/GameService.hpp"
#include "gameplay/flow/GameStateHandler.hpp"
#include "gameplay/flow/GameStateSignal.hpp"
#include "gameplay/input/FailLine.hpp"
#include "gameplay/input/RaycastGun.hpp"
#include "gameplay/pieces/AudioSignal.hpp"
#include "gameplay/player/DataService.hpp"
#include "gameplay/scores/ClassicModeTimer.hpp"
#include "gameplay/scores/ClassicScoreManager.hpp"
#include "gameplay/scores/ScoreService.hpp"
#include "ui/panels/PanelService.hpp"

namespace vorel {

using engine::di::SignalBus;

GameSceneInstaller::GameSceneInstaller(ContextService& contextService, GameDataSO& gameData)
    : contextService_(contextService), gameData_(gameData) {}

void GameSceneInstaller::InstallBindings(engine::di::Container& c) {
    contextService_.AddContainer(c);

    c.DeclareSignal<GameStateSignal>();
    c.DeclareSignal<GameModeSignal>();
    // OptionalSubscriber lets a signal be fired while nothing listens; the signals declared
    // without it are expected to have a listener.
    c.DeclareSignal<MatchHappenedSignal>().OptionalSubscriber();
    c.DeclareSignal<PieceSpawnedSignal>().OptionalSubscriber();
    c.DeclareSignal<DailyChallengeCompleted>().OptionalSubscriber();
    // Optional until the game's sound manager listens to it.
    c.DeclareSignal<AudioSignal>().OptionalSubscriber();
    c.DeclareSignal<PieceSpawnedForPlayerSignal>();
    c.DeclareSignal<PowerUpSignal>();
    c.DeclareSignal<UpgradePowerUpSignal>();
    c.DeclareSignal<PlayOnSignal>();
    c.DeclareSignal<ComboSignal>();
    c.DeclareSignal<PvpMoveObstacleUISignal>();

    // The FromNew types are what the constructor receives, so a change to its parameters has to be
    // repeated here.
    c.Bind<GameService>()
        .FromNew<SignalBus, DataService, SceneService, GameStateHandler, PanelService, IUserPrefs, ClassicModeTimer,
                 ContextService, GameDataSO>()
        .AsSingle();
    // The scene's markers are bound by the scene builder: the three bounds by id, the fail line.
    c.Bind<GameArea>().FromMethod([](engine::di::Container& container) {
        // The three bounds share one type and differ by id, so swapping two of them would still
        // compile. Each result is dereferenced, so all three bounds and the fail line must be
        // bound before GameArea is first resolved.
        return std::make_shared<GameArea>(
            *container.Resolve<GameAreaBound>("Bottom"), *container.Resolve<GameAreaBound>("Left"),
            *container.Resolve<GameAreaBound>("Right"), container.Resolve<FailLine>()->GetTransform());
    });
    c.Bind<RaycastGun>().FromNew<GameArea>().AsSingle();
    c.Bind<PowerUpService>().FromNew<SignalBus>().AsSingle();

    c.Bind<ExperienceService>().FromNew<SignalBus, IUserPrefs, GameService>().AsSingle();
    c.Bind<PvpService>().AsSingle();
    c.Bind<ClassicModeTimer>().FromNew<GameStateHandler, IUserPrefs>().AsSingle();
    // Single, so DailyScoreManager works with the same timer that other users resolve.
    c.Bind<DailyModeTimer>().FromNew<GameStateHandler, IUserPrefs>().AsSingle();
    c.Bind<ClassicScoreManager>().FromNew<SignalBus, IUserPrefs, GameService>().AsSingle();
    c.Bind<DailyScoreManager>().FromNew<DailyModeTimer, IUserPrefs>().AsSingle();
    c.Bind<PvPScoreManager>().FromNew<IUserPrefs>().AsSingle();
    // Its chain runs through ClassicScoreManager to GameService and on to ClassicModeTimer. Giving
    // GameService a ScoreService would close that chain into a circle that cannot be built.
    c.Bind<ScoreService>()
        .FromNew<ClassicScoreManager, DailyScoreManager, PvPScoreManager, LeaderboardService>()
        .AsSingle();
    (void)gameData_;
}

}  // namespace vorel
