#include "app/MainSceneInstaller.hpp"

#include <memory>

#include "app/BindSingle.hpp"
#include "core/appservices/ApplicationService.hpp"
#include "core/appservices/CameraService.hpp"
#include "core/appservices/DesktopApplicationPlatform.hpp"
#include "core/appservices/ISceneInterstitial.hpp"
#include "core/appservices/SceneService.hpp"
#include "core/eventbus/EventBusInstaller.hpp"
#include "core/haptics/HapticServiceInstaller.hpp"
#include "core/injection/ContextService.hpp"
#include "core/luckyspin/LuckySpinService.hpp"
#include "core/music/MusicComponent.hpp"
#include "core/music/MusicService.hpp"
#include "core/music/MusicServiceInstaller.hpp"
#include "core/music/MusicType.hpp"
#include "core/save/SaveService.hpp"
#include "core/settings/TutorialServiceSettings.hpp"
#include "core/settings/VorelSettingsInstaller.hpp"
#include "core/sound/SoundBank.hpp"
#include "core/sound/SoundServiceInstaller.hpp"
#include "core/sound/SoundSettingsData.hpp"
#include "engine/app/Application.hpp"
#include "engine/app/WallClock.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "engine/core/Log.hpp"
#include "engine/di/TypeName.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/components/Physics2D.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "engine/render/Renderer2D.hpp"
#include "engine/render/TextRenderer.hpp"
#include "engine/render/components/Camera.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/tween/TweenManager.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/UiFactory.hpp"
#include "features/daily/DailyGameManager.hpp"
#include "features/dailyreward/DailyRewardInstaller.hpp"
#include "features/leaderboard/LeaderboardService.hpp"
#include "framework/facade/VorelFramework.hpp"
#include "framework/settings/VorelFrameworkSettings.hpp"
#include "gameplay/contracts/AddDailyLifeSignal.hpp"
#include "gameplay/contracts/BoardSignals.hpp"
#include "gameplay/contracts/GameStateHandler.hpp"
#include "gameplay/contracts/LeaderboardSignals.hpp"
#include "gameplay/contracts/LevelProgressSignal.hpp"
#include "gameplay/data/GameSOInstaller.hpp"
#include "gameplay/interruptions/AdBreakService.hpp"
#include "gameplay/interruptions/ApplicationPauseInterstitialHandler.hpp"
#include "gameplay/levels/ShippedLevels.hpp"
#include "gameplay/player/DataService.hpp"
#include "ui/panels/ChangeUIStateSignal.hpp"
#include "ui/panels/PanelLoadingScreen.hpp"
#include "ui/panels/PanelService.hpp"
#include "ui/tutorials/HandTutorialTemplates.hpp"
#include "ui/widgets/LoadingPanelTemplate.hpp"

namespace vorel {

using engine::di::SignalBus;

namespace {

// The reload interstitial through the framework's facade, on the working copy of its settings.
class FacadeSceneInterstitial final : public ISceneInterstitial {
public:
    explicit FacadeSceneInterstitial(const VorelFrameworkSettings& settings) : settings_(settings) {}

    bool HasAdOnGameSceneReload() const override { return settings_.HasAdOnGameSceneReload(); }
    void ShowInterstitial(const std::string& placement, std::function<void()> completed) override {
        VorelFramework::ShowInterstitial(
            placement, [completed = std::move(completed)](bool) { completed(); }, {}, /*shouldCheckRating=*/true);
    }

private:
    const VorelFrameworkSettings& settings_;
};

}  // namespace

MainSceneInstaller::MainSceneInstaller(engine::Engine& engine, ComposedHook onComposed,
                                       CurrencySettings currencySettings,
                                       std::shared_ptr<LevelService::Settings> levelSettings,
                                       std::shared_ptr<IApplicationPlatform> platform)
    : engine_(engine),
      onComposed_(std::move(onComposed)),
      currencySettings_(std::move(currencySettings)),
      levelSettings_(levelSettings ? std::move(levelSettings)
                                   : std::make_shared<LevelService::Settings>(ShippedLevels::Settings())),
      platform_(std::move(platform)) {}

MainSceneInstaller::~MainSceneInstaller() {
    ReleaseContainer();
}

void MainSceneInstaller::InstallBindings(engine::di::Container& c) {
    // The services' settings objects, which their bindings below read.
    c.Install<VorelSettingsInstaller>();
    // The asset's module stands below the tutorials': their templates enter the scope's copy here.
    if (auto tutorials = c.TryResolve<TutorialServiceSettings>(); tutorials && tutorials->HandTutorialPrefabs.empty()) {
        tutorials->HandTutorialPrefabs = HandTutorialTemplates::Prefabs();
    }
    // The level service's settings, beside the asset's: they hold gameplay's level content, which the
    // asset's module stands below.
    c.Bind<LevelService::Settings>().FromInstance(levelSettings_);
    // The framework scope's working copy, with the remote values start-up applied.
    const VorelFrameworkSettings& settings = *c.Resolve<VorelFrameworkSettings>();
    // The sound tuning as the settings hold it when the scene is composed (after start-up).
    c.Bind<SoundSettingsData>().FromInstance(std::make_shared<SoundSettingsData>(settings.SoundSettings()));

    // The game data is parsed here: the main scene's DataService takes it, and every game scene shares it.
    GameSOInstaller gameData(settings, gameData_, spriteDatabase_, particleDatabase_, powerUpDatabase_, pvpDatabase_);
    c.Install(gameData);

    // Every main-scope signal may fire with nobody listening.
    c.DeclareSignal<ChangeUIStateSignal>().OptionalSubscriber();
    c.DeclareSignal<FallEmojiSignal>().OptionalSubscriber();
    c.DeclareSignal<AddDailyLifeSignal>().OptionalSubscriber();
    c.DeclareSignal<OnChangeName>().OptionalSubscriber();
    c.DeclareSignal<SignedInSignal>().OptionalSubscriber();
    c.DeclareSignal<PieceCreatedByMergeSignal>().OptionalSubscriber();
    c.DeclareSignal<LevelProgressSignal>().OptionalSubscriber();

    // The main services, in the order their Initialize runs.
    Single<ContextService>(c);
    if (!platform_) platform_ = std::make_shared<DesktopApplicationPlatform>(engine_);
    c.Bind<IApplicationPlatform>().FromInstance(platform_);
    Single<ApplicationService>(c).FromMethod([](engine::di::Container& k) {
        const auto& framework = *k.Resolve<VorelFrameworkSettings>();
        return std::make_shared<ApplicationService>(
            *k.Resolve<engine::Application>(), *k.Resolve<engine::tween::TweenManager>(),
            *k.Resolve<IApplicationPlatform>(),
            ApplicationService::Settings{framework.enableUnloadUnusedAsset, framework.enableGarbageCollection});
    });
    Single<PanelService>(c).FromNew<SignalBus, engine::SceneManager>();
    // The scene service hides its loads behind the panel service's loading panel and asks the
    // framework for the reload interstitial.
    c.Bind<ILoadingScreen>().To<PanelLoadingScreen>().FromNew<PanelService>();
    c.Bind<ISceneInterstitial>().To<FacadeSceneInterstitial>().FromMethod([](engine::di::Container& k) {
        return std::make_shared<FacadeSceneInterstitial>(*k.Resolve<VorelFrameworkSettings>());
    });
    Single<SceneService>(c).FromMethod([](engine::di::Container& k) {
        return std::make_shared<SceneService>(*k.Resolve<SceneService::Settings>(), *k.Resolve<engine::SceneManager>(),
                                              *k.Resolve<ILoadingScreen>(), *k.Resolve<ISceneInterstitial>(),
                                              *k.Resolve<IApplicationPlatform>());
    });
    Single<DataService>(c).FromNew<IUserPrefs, GameDataSO, ContextService>();
    Single<CameraService>(c).FromMethod([](engine::di::Container& k) {
        engine::Camera* sceneCamera = k.HasBinding<engine::Camera>("MainSceneCamera")
                                          ? k.Resolve<engine::Camera>("MainSceneCamera").get()
                                          : engine::Camera::Main();
        // The engine draws the UI after every camera: there is no UI camera.
        engine::Camera* uiCamera =
            k.HasBinding<engine::Camera>("UICamera") ? k.Resolve<engine::Camera>("UICamera").get() : nullptr;
        return std::make_shared<CameraService>(*k.Resolve<CameraService::Settings>(), uiCamera, sceneCamera,
                                               *k.Resolve<engine::Time>());
    });
    c.Install<MusicServiceInstaller>();
    Single<GameStateHandler>(c);
    Single<LuckySpinService>(c);
    c.Bind<LeaderboardService, ILeaderboardService>().AsSingle();
    Single<DailyGameManager>(c).FromNew<IUserPrefs, SignalBus, DataService, ContextService>();
    Single<AdBreakService>(c).FromNew<ContextService, PanelService, DataService, VorelFrameworkSettings>();

    // The services' own installers.
    c.Bind<SaveService, IUserPrefs>().FromNew<engine::PlayerPrefs>().AsSingle();
    c.Install<SoundServiceInstaller>();
    c.Install<HapticServiceInstaller>();
    c.Install<EventBusInstaller>();
    c.Install<DailyRewardInstaller>();

    if (auto context = c.TryResolve<ContextService>()) context->AddContainer(c);

    // One asset copy and one pool of flying pieces per currency, told apart by the currency id.
    for (const CurrencyData& currency : currencySettings_.currencyDataList) {
        const std::string id = std::to_string(static_cast<int>(currency.currencyID));
        c.Bind<CurrencyData>().FromInstance(std::make_shared<CurrencyData>(currency)).WithId(id);
        engine::di::MemoryPool<PoolableVorelFlowPiece>::Hooks hooks;
        hooks.Create = [piece = currency.vorelPiece] { return std::make_shared<PoolableVorelFlowPiece>(piece); };
        c.BindFactory<PoolableVorelFlowPiece>().WithId(id).FromPool(hooks, {.InitialSize = 0});
    }

    // Panels need no factory of their own: PanelService instantiates their templates through the
    // scene manager, whose injection hook fills them from the top container of ContextService.

    // The canvases panels find by identifier, back to front.
    int sortOrder = 0;
    for (const char* id : kCanvasIds) {
        engine::ui::Canvas& canvas = engine::ui::CreateCanvas(GetScene(), id, sortOrder);
        sortOrder += 10;
        c.Bind<engine::ui::Canvas>().FromInstance(canvas).WithId(id);
    }
    LoadingPanelTemplate::Register(engine_.Scenes(), *c.Resolve<PanelService>(), engine_.Renderer());

    // Listens for the app coming back after a long absence; the clock and settings outlive the scene.
    GetScene()
        .CreateGameObject("ApplicationPauseInterstitialHandler", &GetTransform())
        .AddComponent<ApplicationPauseInterstitialHandler>(*c.Resolve<engine::WallClock>(), settings);

    // The effects, a pool per name; they register with the sound service as the scene wakes.
    engine::GameObject& sounds = GetScene().CreateGameObject("Sounds", &GetTransform());
    SoundBank::Shared().BuildSoundObjects(sounds, c);
    BuildMusicObjects(c);
}

void MainSceneInstaller::BuildMusicObjects(engine::di::Container& c) {
    const auto& loops = SoundBank::Shared().MusicLoops();
    if (loops.empty()) return;
    engine::GameObject& music = GetScene().CreateGameObject("Music", &GetTransform());
    // The menu and the board each have a track; the board's takes any of the loops (SetRandomClip).
    const std::pair<std::string_view, std::vector<std::shared_ptr<const engine::AudioClip>>> tracks[] = {
        {MusicType::Common::Menu, {loops.back()}},
        {MusicType::Common::GamePlay, loops},
    };
    for (const auto& [name, clips] : tracks) {
        engine::GameObject& track = GetScene().CreateGameObject(std::string(name), &music.GetTransform());
        // Injected before it wakes: its set-up routes the voice through the service.
        track.SetActive(false);
        MusicComponent::Data data;
        data.musicName = std::string(name);
        data.clips = clips;
        c.Inject(track.AddComponent<MusicComponent>(std::move(data)));
        track.SetActive(true);
    }
}

void MainSceneInstaller::OnComposed() {
    if (onComposed_) onComposed_(*this);
}

void MainSceneInstaller::OnInitialized() {
    // The main scene outlives every game scene, so the music plays on across reloads. The scene
    // service has started loading the game scene as it initialised.
    Container().Resolve<MusicService>()->Play(MusicType::Common::GamePlay);
}

ContextService* MainSceneInstaller::Context() const {
    return Container().TryResolve<ContextService>().get();
}

}  // namespace vorel
