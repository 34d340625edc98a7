/*
 * Declares the game scene's signals and binds its services, score managers, timers and object
 * factories in the scene's container. A binding is a recipe: it names the types the container has
 * to supply, and the object is made later, so a service may depend on one bound further down.
 * Services meet through shared single instances and through signals on the bus. Factories for
 * panels and tutorials go through TemplateMethod, which instantiates a template in this scene and
 * injects its components from this same container.
 */
#include "app/GameSceneInstaller.hpp"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/BindSingle.hpp"
#include "app/StandIns.hpp"
#include "core/appservices/IApplicationPlatform.hpp"
#include "core/appservices/SceneService.hpp"
#include "core/injection/ContextService.hpp"
#include "core/injection/Injectable.hpp"
#include "core/music/MusicService.hpp"
#include "core/music/MusicServiceInstaller.hpp"
#include "core/save/IUserPrefs.hpp"
#include "core/sound/ISoundService.hpp"
#include "core/sound/SoundSettingsData.hpp"
#include "engine/app/Application.hpp"
#include "engine/app/Time.hpp"
#include "engine/di/Container.hpp"
#include "engine/di/TypeName.hpp"
#include "engine/physics/components/Physics2D.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/UiFactory.hpp"
#include "features/daily/DailyModeTimer.hpp"
#include "features/daily/DailyScoreManager.hpp"
#include "features/experience/ExperienceService.hpp"
#include "features/leaderboard/LeaderboardService.hpp"
#include "features/powerup/PowerUpService.hpp"
#include "features/pvp/PvPScoreManager.hpp"
#include "features/pvp/PvpService.hpp"
#include "framework/settings/VorelFrameworkSettings.hpp"
#include "gameplay/analytics/AnalyticService.hpp"
#include "gameplay/analytics/FrameworkAdPacing.hpp"
#include "gameplay/analytics/FrameworkEventTracker.hpp"
#include "gameplay/analytics/IAdPacing.hpp"
#include "gameplay/analytics/IEventTracker.hpp"
#include "gameplay/analytics/TrackWatermelon.hpp"
#include "gameplay/board/GameArea.hpp"
#include "gameplay/board/GameAreaBound.hpp"
#include "gameplay/combo/ComboFeedbackController.hpp"
#include "gameplay/combo/ComboSignal.hpp"
#include "gameplay/combo/FeedbackSessionFinished.hpp"
#include "gameplay/contracts/AudioSignal.hpp"
#include "gameplay/contracts/BoardSignals.hpp"
#include "gameplay/contracts/GameModeSignal.hpp"
#include "gameplay/contracts/GameStateHandler.hpp"
#include "gameplay/contracts/GameStateSignal.hpp"
#include "gameplay/contracts/IExperienceService.hpp"
#include "gameplay/contracts/IGameBoard.hpp"
#include "gameplay/contracts/ILeaderboardService.hpp"
#include "gameplay/contracts/IPvPScoreManager.hpp"
#include "gameplay/contracts/IPvpService.hpp"
#include "gameplay/contracts/IScoreManager.hpp"
#include "gameplay/contracts/PlayOnSignal.hpp"
#include "gameplay/contracts/PowerUpSignal.hpp"
#include "gameplay/contracts/PvpMoveObstacleUISignal.hpp"
#include "gameplay/contracts/RunStartedSignal.hpp"
#include "gameplay/data/GameDataSO.hpp"
#include "gameplay/data/GameDatabases.hpp"
#include "gameplay/discovery/NewFruitSaveValidator.hpp"
#include "gameplay/flow/GameService.hpp"
#include "gameplay/input/FailLine.hpp"
#include "gameplay/input/RaycastGun.hpp"
#include "gameplay/interruptions/NoInternetService.hpp"
#include "gameplay/levels/BaseLevelPanel.hpp"
#include "gameplay/levels/LevelService.hpp"
#include "gameplay/levels/LevelSignals.hpp"
#include "gameplay/player/DataService.hpp"
#include "gameplay/scores/ClassicModeTimer.hpp"
#include "gameplay/scores/ClassicScoreManager.hpp"
#include "gameplay/scores/CustomTimer.hpp"
#include "gameplay/scores/PoolableFeedbackScoreText.hpp"
#include "gameplay/scores/ScoreService.hpp"
#include "gameplay/sound/SoundManager.hpp"
#include "ui/panels/IPopupPause.hpp"
#include "ui/panels/PanelService.hpp"
#include "ui/tutorials/TutorialService.hpp"

namespace vorel {

using engine::di::SignalBus;

// The context service and the game data are held by reference, so both must outlive this
// installer; the template name is its own copy.
GameSceneInstaller::GameSceneInstaller(ContextService& contextService, GameDataSO& gameData,
                                       std::string themePieceTemplate)
    : contextService_(contextService), gameData_(gameData), themePieceTemplate_(std::move(themePieceTemplate)) {}

void GameSceneInstaller::InstallBindings(engine::di::Container& c) {
    // The container is handed over before the bindings below exist, so nothing should be resolved
    // through the context service until this method has finished.
    contextService_.AddContainer(c);

    c.DeclareSignal<GameStateSignal>();
    c.DeclareSignal<GameModeSignal>();
    // OptionalSubscriber marks a signal that may be fired while nobody listens. The ones without
    // it are expected to have a listener when they are fired.
    c.DeclareSignal<RunStartedSignal>().OptionalSubscriber();
    c.DeclareSignal<LevelStartedSignal>();
    c.DeclareSignal<LevelCompletedSignal>();
    c.DeclareSignal<MatchHappenedSignal>().OptionalSubscriber();
    c.DeclareSignal<PieceSpawnedSignal>().OptionalSubscriber();
    c.DeclareSignal<FeedbackSessionFinished>().OptionalSubscriber();
    c.DeclareSignal<DailyChallengeCompleted>().OptionalSubscriber();

    // The list names what the container passes to the constructor. A service that gains or loses a
    // constructor argument must have its list here changed with it.
    Single<SoundManager>(c)
        .FromNew<SignalBus, ISoundService, GameStateHandler, GameDataSO, SoundSettingsData, engine::Time>();

    c.DeclareSignal<AudioSignal>();
    c.DeclareSignal<PieceSpawnedForPlayerSignal>();
    c.DeclareSignal<PowerUpSignal>();
    c.DeclareSignal<UpgradePowerUpSignal>();
    c.DeclareSignal<PlayOnSignal>();
    c.DeclareSignal<ComboSignal>();
    c.DeclareSignal<PvpMoveObstacleUISignal>();

    // The board reports to it and popups pause through it, each by its own interface.
    c.Bind<GameService, IGameFlow, IPopupPause>()
        .FromNew<SignalBus, DataService, SceneService, GameStateHandler, PanelService, IUserPrefs, ClassicModeTimer,
                 GameDataSO>()
        .AsSingle();
    // This scope's own registry of tracks; it shares the main scope's stored switch.
    c.Install<MusicServiceInstaller>();
    // The levels take this scene's services from this container.
    Single<LevelService>(c)
        .FromNew<LevelService::Settings, VorelFrameworkSettings, IUserPrefs, SignalBus, SceneService, DataService,
                 GameService, engine::di::Container>();
    // Events and ad pacing go through the framework facade.
    c.Bind<IEventTracker>().To<FrameworkEventTracker>().FromNew<>().AsSingle();
    // Bound by contract, so the users depend on IAdPacing alone and another implementation can be
    // put here without touching them.
    c.Bind<IAdPacing>().To<FrameworkAdPacing>().FromNew<>().AsSingle();
    Single<AnalyticService>(c)
        .FromNew<SignalBus, GameStateHandler, DataService, ScoreService, IPvpService, IAdPacing, IEventTracker,
                 LevelService>();
    // The scene's markers are bound by the scene builder: the three bounds by id, the fail line.
    Single<GameArea>(c).FromMethod([](engine::di::Container& container) {
        // Written as a method because the three bounds share one type and are told apart by id,
        // which a plain list of types could not express. The markers must be bound before GameArea
        // is first resolved, since each result is dereferenced at once.
        return std::make_shared<GameArea>(
            *container.Resolve<GameAreaBound>("Bottom"), *container.Resolve<GameAreaBound>("Left"),
            *container.Resolve<GameAreaBound>("Right"), container.Resolve<FailLine>()->GetTransform());
    });
    Single<RaycastGun>(c).FromNew<GameArea, engine::Physics2D>();
    Single<PowerUpService>(c).FromNew<SignalBus>();

    // Transient, unlike its neighbours: each request makes a new timer, so two users never run on
    // the same count.
    c.Bind<CustomTimer>().FromNew<GameStateHandler>().AsTransient();

    Single<NoInternetService>(c).FromNew<PanelService, GameService, VorelFrameworkSettings, IApplicationPlatform>();
    Single<TrackWatermelon>(c)
        .FromNew<SignalBus, ScoreService, GameStateHandler, DataService, ClassicModeTimer, IUserPrefs, IEventTracker>();
    // One object under two names: asking for the class or for the interface gives the same
    // instance, so experience is counted in one place.
    c.Bind<ExperienceService, IExperienceService>().FromNew<SignalBus, IUserPrefs, GameStateHandler>().AsSingle();
    c.Bind<PvpService, IPvpService>().AsSingle();
    Single<GiftService>(c);
    // Single matters here: GameService and TrackWatermelon both take this timer and must read the
    // same elapsed time.
    Single<ClassicModeTimer>(c).FromNew<GameStateHandler, IUserPrefs, engine::Time>();
    Single<DailyModeTimer>(c).FromNew<GameStateHandler, IUserPrefs, engine::Time, engine::Application>();
    Single<ClassicScoreManager>(c).FromNew<SignalBus, IUserPrefs, GameStateHandler>();
    Single<DailyScoreManager>(c).FromNew<DailyModeTimer, IUserPrefs>();
    // No second manager is described here: the contract under this id leads to the
    // DailyScoreManager bound on the line above. ScoreService asks for it with the same id, so the
    // two places must agree.
    c.Bind<IScoreManager>().To<DailyScoreManager>().WithId(std::string(ScoreService::kDailyId));
    Single<PvPScoreManager>(c).FromNew<IUserPrefs>();
    c.Bind<IPvPScoreManager>().To<PvPScoreManager>().WithId(std::string(ScoreService::kPvPId));
    // The method form is needed for the two score managers fetched by id. ScoreTextFactory and
    // ScoreTextPool come from the pooled factory bound further down, which works because this runs
    // only when ScoreService is resolved.
    Single<ScoreService>(c).FromMethod([](engine::di::Container& k) {
        return std::make_shared<ScoreService>(
            *k.Resolve<ScoreService::ScoreTextFactory>(), *k.Resolve<ScoreService::ScoreTextPool>(),
            *k.Resolve<ClassicScoreManager>(), *k.Resolve<IScoreManager>(ScoreService::kDailyId),
            *k.Resolve<IPvPScoreManager>(ScoreService::kPvPId), *k.Resolve<ILeaderboardService>());
    });
    Single<NewFruitSaveValidator>(c)
        .FromNew<IUserPrefs, PanelService, SignalBus, DataService, GameStateHandler, GameDataSO, ParticleDatabase,
                 engine::SceneManager>();
    // Made at start although nothing asks for it: it ticks the combo window.
    Single<ComboFeedbackController>(c)
        .FromNew<SignalBus, PanelService, ScoreService, GameStateHandler, GameDataSO, engine::Time>()
        .NonLazy();

    // Level panels are made from a template through this container, so they are injected.
    c.BindFactory<BaseLevelPanel, std::string>().FromMethod(TemplateMethod<BaseLevelPanel>(c));
    // Score texts come from a pool that starts empty and grows on demand; its items are objects of
    // this scene, so they go with it.
    c.BindFactory<PoolableFeedbackScoreText>().FromPool(
        PoolableFeedbackScoreText::PoolHooks(GetGameObject(), gameData_.feedbackScoreTextPrefab), {.InitialSize = 0});
    // The closure keeps its own copy of the template name, so it does not reach back into this
    // installer. Each call makes a new ThemePiece.
    c.BindFactory<ThemePiece>().FromMethod(
        [theme = themePieceTemplate_] { return std::make_shared<ThemePiece>(theme); });
    // Level objects make their own objects in this scope: every container serves itself, so the
    // binding the levels ask for is already there.

    // Tutorials point at the board and its score: over both, under every panel.
    engine::ui::Canvas& tutorialCanvas =
        engine::ui::CreateCanvas(GetScene(), std::string(kTutorialCanvasId), kTutorialCanvasSortOrder);
    // The canvas is made now but the service later, so the closure holds a Ref and asks it for the
    // canvas at that moment instead of keeping a raw pointer.
    Single<TutorialService>(c).FromMethod(
        [canvas = engine::Ref<engine::ui::Canvas>(tutorialCanvas)](engine::di::Container& k) {
            return std::make_shared<TutorialService>(canvas.Get(), *k.Resolve<TutorialService::Settings>(),
                                                     *k.Resolve<BaseHandTutorial::Factory>());
        });
    c.BindFactory<BaseHandTutorial, std::string>().FromMethod(TemplateMethod<BaseHandTutorial>(c));
}

// Turns a template name into a component of type T through the returned function, which runs each
// time a factory is asked for an object. T has to sit on the template's root. The definition can
// stay in this source file because InstallBindings, its user, is here too.
template <class T>
std::function<std::shared_ptr<T>(std::string)> GameSceneInstaller::TemplateMethod(engine::di::Container& c) {
    // Made in this scene, each component filled from this container before the tree wakes; the
    // scene owns the object, so the factory's pointer owns nothing.
    engine::Ref<engine::GameObject> home(GetGameObject());
    // A plain pointer that keeps nothing alive. The function touches it only after the test that
    // the scene's object still exists.
    engine::di::Container* container = &c;
    return [home, container](std::string templateName) -> std::shared_ptr<T> {
        // Asked again on each call: the Ref gives null once the object is gone, and the call then
        // throws instead of building in a dead scene.
        engine::GameObject* anchor = home.Get();
        if (!anchor) throw std::logic_error("GameSceneInstaller: a factory outlived its scene");
        engine::GameObject& made =
            anchor->GetSceneManager().Instantiate(templateName, &anchor->GetTransform(), InjectingFrom(*container));
        // Looks at the root alone, so a T on a child does not count. A template without one is
        // destroyed before the throw, or the useless object would stay in the scene.
        T* root = made.GetComponent<T>();
        if (!root) {
            engine::Destroy(made);
            throw std::logic_error("GameSceneInstaller: template " + templateName + " has no " +
                                   engine::di::TypeName<T>() + " at its root");
        }
        // The empty deleter keeps the last pointer from deleting a component the scene will
        // destroy itself. In return the pointer does not extend its life: once the object is
        // destroyed, holders must not use it, however many copies remain.
        return std::shared_ptr<T>(root, [](T*) {});
    };
}

}  // namespace vorel
