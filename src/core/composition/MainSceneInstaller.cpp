/*
 * Fills the main scene's container and keeps the objects its bindings rely on. Engine objects are
 * bound as existing instances, signals are declared, the game data is installed, and the services
 * follow. The finished container is handed to ContextService as the last step of installing. Later
 * OnInitialized resolves SceneService from it to load the game scene, and Context looks
 * ContextService up in it.
 */
#include "core/composition/MainSceneInstaller.hpp"

#include "core/composition/ContextService.hpp"
#include "core/composition/SceneService.hpp"
#include "core/haptics/HapticServiceInstaller.hpp"
#include "core/save/SaveService.hpp"
#include "core/sound/SoundServiceInstaller.hpp"
#include "engine/input/Input.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "engine/scene/SceneManager.hpp"
#include "features/daily/AddDailyLifeSignal.hpp"
#include "features/daily/DailyGameManager.hpp"
#include "features/dailyreward/DailyRewardInstaller.hpp"
#include "features/experience/LevelProgressSignal.hpp"
#include "features/leaderboard/LeaderboardService.hpp"
#include "features/leaderboard/LeaderboardSignals.hpp"
#include "gameplay/board/BoardSignals.hpp"
#include "gameplay/data/GameSOInstaller.hpp"
#include "gameplay/flow/GameStateHandler.hpp"
#include "gameplay/player/DataService.hpp"
#include "ui/panels/PanelService.hpp"

namespace vorel {

using engine::di::SignalBus;

MainSceneInstaller::MainSceneInstaller(engine::SceneManager& scenes, engine::PlayerPrefs& prefs, engine::Input* input,
                                       std::string gameSceneName, VorelFrameworkSettings settings)
    : scenes_(scenes),
      prefs_(prefs),
      input_(input),
      gameSceneName_(std::move(gameSceneName)),
      settings_(std::move(settings)) {}

MainSceneInstaller::~MainSceneInstaller() {
    // Done here and not left to the base class: the game data and databases are members of this
    // class and would already be destroyed when the base destructor runs.
    ReleaseContainer();
}

void MainSceneInstaller::InstallBindings(engine::di::Container& c) {
    // The engine's services, owned by the engine.
    c.Bind<engine::SceneManager>().FromInstance(scenes_);
    c.Bind<engine::PlayerPrefs>().FromInstance(prefs_);
    // With a null input there is no Input binding at all, so whatever needs it has to cope with
    // its absence.
    if (input_) c.Bind<engine::Input>().FromInstance(*input_);

    c.DeclareSignal<FallEmojiSignal>().OptionalSubscriber();
    c.DeclareSignal<AddDailyLifeSignal>().OptionalSubscriber();
    c.DeclareSignal<OnChangeName>().OptionalSubscriber();
    c.DeclareSignal<SignedInSignal>().OptionalSubscriber();
    c.DeclareSignal<PieceCreatedByMergeSignal>().OptionalSubscriber();
    c.DeclareSignal<LevelProgressSignal>().OptionalSubscriber();

    // The game data is parsed here: the main scene's DataService takes it, and every game scene shares it.
    GameSOInstaller gameData(settings_, gameData_, spriteDatabase_, particleDatabase_, powerUpDatabase_, pvpDatabase_);
    // The installer is a local that ends with this method, while the data and databases given to
    // it are members and last as long as the scene object.
    c.Install(gameData);

    c.Bind<ContextService>().AsSingle();
    c.Bind<PanelService>().AsSingle();
    // A local copy lets the factory capture the name by value, so it does not depend on this
    // installer.
    const std::string gameScene = gameSceneName_;
    c.Bind<SceneService>().FromMethod([gameScene](engine::di::Container& container) {
        return std::make_shared<SceneService>(*container.Resolve<engine::SceneManager>(), gameScene);
    });
    // FromNew names the types to pass to the constructor. IUserPrefs is bound further down, which
    // works as long as nothing resolves DataService before that.
    c.Bind<DataService>().FromNew<IUserPrefs, GameDataSO, ContextService>().AsSingle();
    c.Bind<GameStateHandler>().AsSingle();
    c.Bind<LeaderboardService>().AsSingle();
    c.Bind<DailyGameManager>().FromNew<IUserPrefs, SignalBus, DataService, ContextService>().AsSingle();

    // One binding under two types, so code asking for IUserPrefs gets the SaveService.
    c.Bind<SaveService, IUserPrefs>().FromNew<engine::PlayerPrefs>().AsSingle();
    c.Install<SoundServiceInstaller>();
    c.Install<HapticServiceInstaller>();
    c.Install<DailyRewardInstaller>();

    // Kept last, so the container already has its bindings when ContextService is created and
    // receives it.
    c.Resolve<ContextService>()->AddContainer(c);
}

void MainSceneInstaller::OnInitialized() {
    Container().Resolve<SceneService>()->LoadGameScene(false);
}

ContextService* MainSceneInstaller::Context() const {
    // Null when ContextService cannot be resolved. The pointer does not own the service, so it is
    // valid only while the container keeps it.
    return Container().TryResolve<ContextService>().get();
}

}  // namespace vorel
