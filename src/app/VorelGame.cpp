/*
 * Registers the loading, main and game scenes with the engine's scene manager as builder
 * functions, then starts the first one. The builders run later, when their scene loads, so they
 * hold copies of the options and a pointer to the engine, which has to outlive them. One shared
 * link ties them together: the main scene stores its context service there once composed, and the
 * injection hook and the game scene's builder read it. The game scene therefore depends on a
 * composed main scene. Its own container is composed first, and the camera and board are then
 * built from it, adding their scene objects as further bindings.
 */
#include "app/VorelGame.hpp"

#include <memory>
#include <string>

#include "app/FrameworkScenes.hpp"
#include "app/GameSceneInstaller.hpp"
#include "app/MainSceneInstaller.hpp"
#include "core/appservices/ApplicationService.hpp"
#include "core/appservices/MainCameraHandler.hpp"
#include "core/injection/ContextService.hpp"
#include "core/injection/Injectable.hpp"
#include "engine/app/Time.hpp"
#include "engine/core/Log.hpp"
#include "engine/debug/DebugConsole.hpp"
#include "engine/physics/components/Physics2D.hpp"
#include "engine/render/Renderer2D.hpp"
#include "engine/render/TextRenderer.hpp"
#include "engine/render/components/Camera.hpp"
#include "engine/render/components/LineRenderer.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/scene/Transform.hpp"
#include "features/menus/MenuTemplates.hpp"
#include "features/popups/EndOfRunPopups.hpp"
#include "features/standardpopups/StandardPopups.hpp"
#include "framework/debugoptions/DebugConsoleInitializer.hpp"
#include "framework/debugoptions/GameDebugOptions.hpp"
#include "framework/debugoptions/VorelFrameworkDebugOptions.hpp"
#include "framework/facade/IVorelFrameworkHandler.hpp"
#include "framework/facade/VorelFramework.hpp"
#include "framework/settings/VorelFrameworkSettings.hpp"
#include "gameplay/board/BoardTemplates.hpp"
#include "gameplay/board/GameAreaBound.hpp"
#include "gameplay/board/GameManager.hpp"
#include "gameplay/combo/ComboText.hpp"
#include "gameplay/data/GameDatabases.hpp"
#include "gameplay/hud/GameHud.hpp"
#include "gameplay/input/DropIndicator.hpp"
#include "gameplay/input/FailLine.hpp"
#include "gameplay/input/GenericInputBehaviour.hpp"
#include "gameplay/input/NextGamePieceUI.hpp"
#include "gameplay/levels/LevelPanelTemplates.hpp"
#include "gameplay/levels/ShippedLevels.hpp"
#include "gameplay/obstacles/ObstacleTemplates.hpp"
#include "gameplay/pieces/IGamePieceBoard.hpp"
#include "ui/panels/PanelService.hpp"
#include "ui/tutorials/HandTutorialTemplates.hpp"

namespace vorel {

namespace {

// The view: 20 units tall, so the 11.25 units of a portrait screen's width hold the
// box's 10 (walls included) with a margin; centred above the box so the floor keeps
// a margin below and the score panel and the preview fit above the walls.
constexpr float kCameraSize = 10.0f;
// With a half-height of 10, the view covers y from -8.1 to 11.9. Both cameras use this height and
// size, so the picture doesn't shift when the game scene's camera takes over.
constexpr float kCameraY = 1.9f;
constexpr float kAimLineWidth = 0.06f;
constexpr engine::Color kBackdropTone = engine::Color::FromHex(0xFFE2B5);  // the backdrop's, under it

// Where the scene injection finds the stack; set once the main scene is composed.
struct ContextLink {
    // Weak, because the functions holding the link stay registered with the scene manager: they
    // must not keep the main scene's service alive after its container has gone. An expired link
    // locks to null, just like one that was never set.
    std::weak_ptr<ContextService> context;
};

engine::GameObject& MakeObject(engine::Scene& scene, std::string name, engine::Vector3 position) {
    engine::GameObject& object = scene.CreateGameObject(std::move(name));
    object.GetTransform().SetPosition(position);
    return object;
}

}  // namespace

// The container has to be composed already, since the framework settings are resolved through it.
// The camera stands at z -10, back from the board objects placed at z 0.
void BuildGameCamera(engine::Scene& scene, engine::di::Container& c) {
    engine::GameObject& camera = MakeObject(scene, "Game Camera", {0, kCameraY, -10});
    auto& view = camera.AddComponent<engine::Camera>();
    view.SetOrthographicSize(kCameraSize);
    view.SetBackgroundColor(kBackdropTone);
    // It takes the main role from the main scene's camera while the game scene is open.
    camera.AddComponent<MainCameraHandler>(c.Resolve<VorelFrameworkSettings>()->activeBottomBooster);
}

// Needs the composed game container: it resolves the engine services from it and binds the scene
// objects into it as they are made, so later lookups find these very instances.
void BuildBoardObjects(engine::Scene& scene, engine::di::Container& c) {
    engine::Physics2D& physics = *c.Resolve<engine::Physics2D>();
    engine::Renderer2D& renderer = *c.Resolve<engine::Renderer2D>();
    const BoxObjects box = BoardTemplates::BuildBox(scene);
    // The three bounds share one type, so only the id tells them apart.
    c.Bind<GameAreaBound>().FromInstance(*box.Bottom).WithId("Bottom");
    c.Bind<GameAreaBound>().FromInstance(*box.Left).WithId("Left");
    c.Bind<GameAreaBound>().FromInstance(*box.Right).WithId("Right");
    c.Bind<GamePieceSpawnPoint>().FromInstance(*box.SpawnPoint);

    // Added to the object the box template already made, so the line sits wherever the template
    // put it, and the warning height below is measured from that position.
    auto& failLine = box.FailLine->GetGameObject().AddComponent<FailLine>(physics, *c.Resolve<engine::Time>());
    // It warns of a pile coming near the line, and looks for pieces only (the walls cross its ray).
    failLine.VisibilityHeight = box.FailLine->Position().y - GameHud::kWarningBelowFailLine;
    failLine.GamePieceLayer = physics.GetMask({GameManager::GamePieceLayerName});
    GameHud::AddFailWarning(box.FailLine->GetGameObject(), 2.0f * BoxLayout::kInnerHalfWidth, renderer);
    c.Bind<FailLine>().FromInstance(failLine);

    auto& board = MakeObject(scene, "GameManager", {0, 0, 0}).AddComponent<GameManager>();
    board.HorizontalWidth = BoxLayout::kHorizontalWidth;
    // One instance under two types: code that asks for the interface gets the same board as code
    // that asks for the manager.
    c.Bind<GameManager, IGamePieceBoard>().FromInstance(board);

    MakeObject(scene, "Input", {0, 0, 0}).AddComponent<GenericInputBehaviour>();
    engine::GameObject& aim = MakeObject(scene, "DropIndicator", {0, 0, 0});
    aim.AddComponent<engine::LineRenderer>().SetWidth(kAimLineWidth);
    aim.AddComponent<DropIndicator>();
    // Made before the HUD, which takes a reference to it.
    auto& preview = MakeObject(scene, "NextGamePieceUI", GameHud::kPreviewCentre).AddComponent<NextGamePieceUI>();
    GameHud::Build(scene, preview, renderer, *c.Resolve<engine::TextRenderer>());
}

// The testers' options exist only when the console was asked for, so a normal run never offers
// wiping the store or skipping ads while still earning rewards.
static void RegisterDebugOptions(engine::Engine& engine) {
    engine::debug::DebugConsole* console = engine.Console();
    if (!console) return;
    DebugConsoleInitializer::Initialize();
    // The handler is looked up on each call instead of being captured, so the options follow
    // whichever handler the facade holds at that moment and get null while there is none.
    auto game = std::make_shared<GameDebugOptions>(*console, engine.GetTime(), engine.Prefs(), [] {
        IVorelFrameworkHandler* handler = VorelFramework::frameworkHandler();
        return handler ? &handler->FrameworkSettings() : nullptr;
    });
    auto gameOptions = game->Options();
    // The local pointer ends with this function, so the option set is given a share of the object
    // it was made from. The framework options below do the same.
    gameOptions->KeepAlive(game);
    console->AddOptions(gameOptions);
    auto framework = std::make_shared<VorelFrameworkDebugOptions>(engine.Clipboard());
    auto frameworkOptions = framework->Options();
    frameworkOptions->KeepAlive(framework);
    console->AddOptions(frameworkOptions);
}

void RegisterGame(engine::Engine& engine, GameOptions options) {
    // Once per app start, before the first scene.
    ApplicationService::RunTimeInitialize(engine.Prefs());
    engine::SceneManager& scenes = engine.Scenes();
    // Set on the engine's physics before any scene loads; BuildBoardObjects later looks up the
    // piece layer by name.
    BoardTemplates::ConfigureLayers(engine.Physics());
    RegisterFrameworkTemplates(engine);
    auto link = std::make_shared<ContextLink>();

    // Components that aren't injectable pass through untouched. The others are filled from the top
    // container at that moment: the game scene's while it is on the stack, otherwise the main
    // scene's. With no container the component is left uninjected and an error is logged, but
    // nothing is thrown.
    scenes.SetInjectionHook([link](engine::Component& component) {
        auto* injectable = dynamic_cast<IInjectable*>(&component);
        if (!injectable) return;
        std::shared_ptr<ContextService> context = link->context.lock();
        engine::di::Container* top = context ? context->GetContainer() : nullptr;
        if (!top) {
            engine::Log::Error("RegisterGame: no container to inject " + component.Name() + " from");
            return;
        }
        injectable->InjectFrom(*top);
    });

    RegisterDebugOptions(engine);

    engine::Engine* owner = &engine;
    const std::filesystem::path settingsFile = options.settingsFile;
    // Build index 0: the app starts here, and a restart comes back here.
    scenes.RegisterScene("Scenes/" + std::string(kLoadingSceneName), [owner, settingsFile](engine::Scene& scene) {
        AddFrameworkInjector(scene, *owner, settingsFile);
        BuildLoadingScreen(scene, *owner, kMainSceneName);
    });

    // Either pointer may be null, in which case MainSceneInstaller falls back to the shipped
    // levels or the desktop platform. Since the builder keeps them, a restart composes the main
    // scene with the same objects again.
    const std::shared_ptr<LevelService::Settings> levelSettings = options.levelSettings;
    const std::shared_ptr<IApplicationPlatform> platform = options.applicationPlatform;
    scenes.RegisterScene("Scenes/" + std::string(kMainSceneName), [owner, link, settingsFile, levelSettings,
                                                                   platform](engine::Scene& scene) {
        engine::GameObject& camera = MakeObject(scene, "Main Camera", {0, kCameraY, -10});
        // Made and tagged before the installer is added, because the CameraService binding falls
        // back to Camera::Main() when no camera is bound as MainSceneCamera.
        camera.SetTag(engine::Camera::kMainCameraTag);
        auto& view = camera.AddComponent<engine::Camera>();
        view.SetOrthographicSize(kCameraSize);
        view.SetBackgroundColor(kBackdropTone);
        // A start here builds the framework scope first; the injector then runs the main context
        // as its child.
        AddFrameworkInjector(scene, *owner, settingsFile);
        engine::GameObject& root = scene.CreateGameObject("MainSceneContext");
        root.AddComponent<MainSceneInstaller>(
            *owner,
            [owner, link](MainSceneInstaller& installer) {
                // These registrations wait for the composed hook because they use the parsed game
                // data and services resolved from the finished container.
                BoardTemplates::RegisterFruitTheme(owner->Scenes(), installer.GameData(), owner->Renderer());
                ComboText::RegisterTemplates(owner->Scenes(), *installer.Container().Resolve<PanelService>());
                // After the themes: it fills the obstacle slots of every collection.
                RegisterObstacleTemplates(owner->Scenes(), installer.GameData(), owner->Renderer());
                BoardTemplates::RegisterEffects(owner->Scenes(), *installer.Container().Resolve<ParticleDatabase>());
                RegisterEndOfRunPopups(owner->Scenes(), *installer.Container().Resolve<PanelService>(),
                                       owner->Renderer());
                PlayPopups::Register(owner->Scenes(), *installer.Container().Resolve<PanelService>(),
                                     owner->Renderer());
                RegisterStandardPopups(owner->Scenes(), *installer.Container().Resolve<PanelService>(),
                                       owner->Renderer());
                RegisterMenus(owner->Scenes(), *installer.Container().Resolve<PanelService>(), owner->Renderer(),
                              *installer.Container().Resolve<SpriteDatabase>());
                ShippedLevels::RegisterTemplates(owner->Scenes());
                LevelPanelTemplates::Register(owner->Scenes(), owner->Renderer());
                HandTutorialTemplates::Register(owner->Scenes(), owner->Renderer());
                // Until this assignment the injection hook finds no container and the game scene's
                // builder throws. When the main scene is built again after a restart, it replaces
                // the expired link.
                link->context = installer.Container().Resolve<ContextService>();
            },
            CurrencySettings{}, levelSettings, platform);
    });

    scenes.RegisterScene("Scenes/" + std::string(kGameSceneName), [link](engine::Scene& scene) {
        std::shared_ptr<ContextService> context = link->context.lock();
        // Takes the top of the stack as the parent, before the new installer adds its own
        // container. On a reload the previous game scene must have left the stack by now, or the
        // new container would become its child.
        engine::di::Container* main = context ? context->GetContainer() : nullptr;
        // Reached, for example, when the game scene is chosen as the first scene, since nothing
        // has set the link yet.
        if (!main) throw std::logic_error("the game scene needs the main scene loaded first");
        engine::GameObject& root = scene.CreateGameObject("GameSceneContext");
        auto& installer = root.AddComponent<GameSceneInstaller>(*context, *main->Resolve<GameDataSO>());
        // Comes before the builders below, which resolve from this container. It also puts the
        // container on top of the stack, so the components they create are injected with the game
        // scene's services.
        installer.Compose(main);
        BuildGameCamera(scene, installer.Container());
        BuildBoardObjects(scene, installer.Container());
        // Where template levels are made.
        engine::GameObject& levels = scene.CreateGameObject(LevelBase::kLevelContainerId);
        installer.Container()
            .Bind<engine::Transform>()
            .FromInstance(levels.GetTransform())
            .WithId(LevelBase::kLevelContainerId);
    });

    // Comes last, so that all three scenes and the injection hook are in place before the first
    // builder runs.
    scenes.LoadSceneAsync(options.firstScene, engine::LoadSceneMode::Single);
}

}  // namespace vorel
