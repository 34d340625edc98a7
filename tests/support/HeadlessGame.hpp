#pragma once
// HeadlessGame: the real game, composed headless, for tests and benchmarks. It
// starts a HeadlessEngine (virtual clock of 1/60 s a frame, a seed, a data folder:
// a temporary one unless the caller keeps one for a relaunch), registers the game
// and runs until the home menu is up, then starts a Classic run as its Play
// button does and runs until the run is deployed, so a caller begins inside a
// playing run (by default with a held piece and the loading screens gone, so the
// run takes the player's fingers); Until::HomeMenu stops at the home menu. As a
// player does, it closes each full-screen ad of the engine's ad network once its
// countdown has ended (so a rewarded video earns, and the reload that waits for
// an interstitial goes on). Link vorel_app (it pulls in the rest).
//
//   HeadlessGame game{/*seed*/ 7};
//   auto& merges = game.Record<MatchHappenedSignal>();
//   game.DropAt(-0.5f, 2);
//   game.RunUntil([&] { return merges.size() == 2; }, 5);
//
// It uses no test framework: what cannot be done (a start or a drop that does not
// come within its limit) throws std::runtime_error, which a test reports as its
// failure and a forked child or a benchmark as its own.

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/VorelGame.hpp"
#include "core/appservices/DesktopApplicationPlatform.hpp"
#include "core/common/VorelProduct.hpp"
#include "core/injection/ContextService.hpp"
#include "core/injection/SceneContext.hpp"
#include "core/save/IUserPrefs.hpp"
#include "engine/app/Application.hpp"
#include "engine/app/HookHandle.hpp"
#include "engine/core/Log.hpp"
#include "engine/di/Container.hpp"
#include "engine/di/SignalBus.hpp"
#include "engine/di/Subscription.hpp"
#include "engine/input/Input.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/sdk/AdNetwork.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransform.hpp"
#include "features/menus/HomeMenu.hpp"
#include "gameplay/board/GameManager.hpp"
#include "gameplay/data/GameDataSO.hpp"
#include "gameplay/discovery/GamePieceValidation.hpp"
#include "gameplay/discovery/NewFruitSaveValidator.hpp"
#include "gameplay/flow/GameService.hpp"
#include "gameplay/pieces/GamePiece.hpp"
#include "support/HeadlessEngine.hpp"
#include "ui/panels/LoadingPanel.hpp"
#include "ui/panels/PanelService.hpp"

namespace vorel::testing {

// The desktop's device with a connection the test holds (online unless it says otherwise): a test's run must not
// turn on whether the machine it runs on has a network route.
class HeldConnectionDevice final : public IApplicationPlatform {
public:
    explicit HeldConnectionDevice(engine::Engine& engine) : desktop_(engine) {}
    int ProcessorCount() const override { return desktop_.ProcessorCount(); }
    int ScreenWidth() const override { return desktop_.ScreenWidth(); }
    void SetTargetFrameRate(int framesPerSecond) override { desktop_.SetTargetFrameRate(framesPerSecond); }
    int TargetFrameRate() const override { return desktop_.TargetFrameRate(); }
    void KeepScreenOn() override { desktop_.KeepScreenOn(); }
    engine::Task<> UnloadUnusedAssets() override { return desktop_.UnloadUnusedAssets(); }
    void CollectGarbageIncremental(std::uint64_t nanoSeconds) override {
        desktop_.CollectGarbageIncremental(nanoSeconds);
    }
    bool HasInternetReachability() const override { return online; }

    bool online = true;

private:
    DesktopApplicationPlatform desktop_;
};

class HeadlessGame {
public:
    // Seconds of game time the start may take before the fixture gives up.
    static constexpr double kStartLimitSeconds = 10.0;
    // Seconds a new board may take after a retry or a quit: the interstitial sat through, then
    // the load behind the loading panel.
    static constexpr double kReloadLimitSeconds = engine::AdNetwork::kInterstitialSeconds + 5.0;

    // How far the start runs before the constructor returns.
    enum class Until {
        HeldPiece,  // the run is playing, the board has handed the player a held piece, the loading screens are gone
        Deployed,   // the run is playing on a deployed board (a restore included); no held piece yet
        HomeMenu,   // the home menu is visible, the board ready behind it, the loading panel gone; no run started
    };

    // dataFolder: a folder of the caller's that outlives the game (a relaunch over the same
    // stored values); empty makes a temporary one, removed with the game. options: the game's (a
    // settings file to run on, the scene to start at, the level content). setUp runs once the game
    // is registered, before its first frame: a test's own templates and scenes go there. configure:
    // as for HeadlessEngine, after the game's own engine options.
    explicit HeadlessGame(std::uint64_t seed = 1, Until until = Until::HeldPiece, std::filesystem::path dataFolder = {},
                          GameOptions options = {}, const std::function<void(engine::Engine&)>& setUp = {},
                          const std::function<void(engine::EngineOptions&)>& configure = {})
        : headless_(seed, std::move(dataFolder), VorelProduct(),
                    [&configure](engine::EngineOptions& engineOptions) {
                        engineOptions.Version = std::string(kVorelVersion);
                        engineOptions.Identifier = std::string(kVorelIdentifier);
                        if (configure) configure(engineOptions);
                    }),
          adCloser_(Engine().App().AddFrameHook(engine::FramePhase::Update, [this] { CloseEndedAd(); })) {
        // The launch filters the engine log to errors, as a release does; tests read the game's
        // warnings too, so the filter the test process had comes back.
        const engine::LogLevel logLevel = engine::Log::GetLevel();
        if (!options.applicationPlatform) {
            device_ = std::make_shared<HeldConnectionDevice>(Engine());
            options.applicationPlatform = device_;
        }
        RegisterGame(Engine(), std::move(options));
        engine::Log::SetLevel(logLevel);
        if (setUp) setUp(Engine());
        const bool home = RunUntil(
            [this, until] {
                return IsBoardReady() && IsHomeMenuUp() && (until != Until::HomeMenu || !IsLoadingScreenUp());
            },
            kStartLimitSeconds);
        if (!home) throw std::runtime_error("HeadlessGame: the home menu did not come");
        if (until == Until::HomeMenu) return;
        StartClassic();
        const bool started = RunUntil(
            [this, until] {
                return IsBoardReady() && Flow().IsGamePlaying() &&
                       (until == Until::Deployed || (Held() != nullptr && !IsLoadingScreenUp()));
            },
            kStartLimitSeconds);
        if (!started) {
            throw std::runtime_error(until == Until::Deployed ? "HeadlessGame: the board was not deployed"
                                                              : "HeadlessGame: the board did not hand out a piece");
        }
    }

    ~HeadlessGame() {
        recorders_.clear();
        headless_.Stop();
    }

    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    engine::Engine& Engine() { return headless_.Engine(); }
    // How many times an ad was asked to show for that placement.
    long AdShowsAsked(std::string_view placement) {
        const auto& requests = Engine().Ads().Requests();
        return std::count_if(requests.begin(), requests.end(), [&](const engine::AdRequest& r) {
            return r.Kind == engine::AdRequestKind::Show && r.Placement == placement;
        });
    }
    // The device the game runs on, unless the test brought its own platform (then a logic error).
    HeldConnectionDevice& Device() {
        if (!device_) throw std::logic_error("HeadlessGame: the game runs on the test's own platform");
        return *device_;
    }
    const std::filesystem::path& DataFolder() const { return headless_.DataFolder(); }

    // The top container: the game scene's while it is loaded.
    engine::di::Container& GameContainer() {
        engine::di::Container* top = Context().GetContainer();
        if (!top) throw std::logic_error("HeadlessGame: no container on the stack");
        return *top;
    }
    template <class T>
    T& Resolve(std::string_view id = {}) {
        return *GameContainer().Resolve<T>(id);
    }
    GameManager& Board() { return Resolve<GameManager>(); }
    GameService& Flow() { return Resolve<GameService>(); }

    // What the home menu's Play button does: a Classic run (not awaited).
    void StartClassic() { Flow().StartGame(GameMode::Classic).Forget(); }
    // After a reload to the home screen: waits for the home menu, starts a Classic run as its Play
    // button does and runs until the run has handed out a held piece; false on time-out.
    bool PlayFromHomeMenu(double limitSeconds = kStartLimitSeconds) {
        if (!RunUntil([this] { return IsBoardReady() && IsHomeMenuUp(); }, limitSeconds)) return false;
        StartClassic();
        return RunUntil([this] { return IsBoardReady() && Flow().IsGamePlaying() && Held() != nullptr; }, limitSeconds);
    }

    // The panel service of the main scene.
    PanelService& Panels() { return Resolve<PanelService>(); }
    // The home menu is there and visible.
    bool IsHomeMenuUp() {
        ContextService* context = ContextOrNull();
        engine::di::Container* top = context ? context->GetContainer() : nullptr;
        auto panels = top ? top->TryResolve<PanelService>() : nullptr;
        return panels && panels->IsVisible<HomeMenu>();
    }

    // Taps the active, interactable button whose object is named `name` and which is the top-most
    // target at its centre, as a finger does: down on one frame, up on the next. False when no
    // such button is there now.
    bool Tap(std::string_view name) {
        for (engine::ui::Button* button : Engine().Scenes().FindObjectsOfType<engine::ui::Button>()) {
            if (!button->IsActiveAndEnabled() || !button->IsInteractable()) continue;
            engine::GameObject& object = button->GetGameObject();
            const auto* rect = object.GetComponent<engine::ui::RectTransform>();
            if (object.Name() != name || !rect) continue;
            const auto corners = rect->GetWorldCorners();
            const engine::Vector2 centre = (corners[0] + corners[2]) * 0.5f;
            if (Engine().Events().ClickTargetAt(centre) != &object) continue;
            Engine().Input().InjectFingerDown(kTapFinger, centre);
            RunFrames(1);
            Engine().Input().InjectFingerUp(kTapFinger, centre);
            RunFrames(1);
            return true;
        }
        return false;
    }
    // Waits up to limitSeconds for the button to be tappable, then taps it; false when it never was.
    bool TapWhenReady(std::string_view name, double limitSeconds = 5.0) {
        for (double waited = 0; waited <= limitSeconds; waited += kFrameSeconds) {
            if (Tap(name)) return true;
            RunFrames(1);
        }
        return false;
    }

    // The loading scene's splash or a loading panel (which takes every finger) covers the screen.
    bool IsLoadingScreenUp() {
        engine::SceneManager& scenes = Engine().Scenes();
        return scenes.GetSceneByName(kLoadingSceneName) || scenes.FindObjectOfType<LoadingPanel>(true);
    }

    // The game scene is open and its board reports ready.
    bool IsBoardReady() {
        ContextService* context = ContextOrNull();
        engine::di::Container* top = context ? context->GetContainer() : nullptr;
        if (!top || !top->Parent() || !top->TryResolve<GameManager>()) return false;
        auto flow = top->TryResolve<GameService>();
        return flow && flow->IsBoardReady();
    }

    // The held piece, once one is ready to drop; null while none is (or no board is up).
    GamePiece* Held() {
        ContextService* context = ContextOrNull();
        engine::di::Container* top = context ? context->GetContainer() : nullptr;
        auto board = top ? top->TryResolve<GameManager>() : nullptr;
        GamePiece* piece = board ? board->SpawnedGamePiece.Get() : nullptr;
        return piece && !piece->IsDying() && !piece->IsReleased ? piece : nullptr;
    }

    void RunFrames(std::int64_t frames) { headless_.RunFrames(frames); }
    void RunFor(double seconds) { headless_.RunFor(seconds); }
    bool RunUntil(const std::function<bool()>& predicate, double limitSeconds) {
        return headless_.RunUntil(predicate, limitSeconds);
    }

    // Waits for a held piece, moves it to x and drops it; false when none came within limitSeconds.
    bool DropHeldAt(float x, double limitSeconds = 5.0) {
        if (!RunUntil([this] { return Held() != nullptr; }, limitSeconds)) return false;
        MoveAndRelease(x);
        return true;
    }

    // Waits for a held piece, makes it of `type` (skipping to one of that type when needed),
    // moves it to x and drops it. Throws when no such piece comes within limitSeconds.
    void DropAt(float x, int type, double limitSeconds = 5.0) {
        if (!RunUntil([this] { return Held() != nullptr; }, limitSeconds)) {
            throw std::runtime_error("HeadlessGame: no held piece to drop");
        }
        if (Held()->TypeIndex != type) {
            Board().NextTypeIndex.SetValueAndForceNotify(type);
            Board().SkipSpawnedGamePiece();
            if (!RunUntil([&] { return Held() && Held()->TypeIndex == type; }, limitSeconds)) {
                throw std::runtime_error("HeadlessGame: no held piece of type " + std::to_string(type));
            }
        }
        MoveAndRelease(x);
    }

    // Every S fired on the game scene's bus from now on, in order. The vector lives as long as
    // the game; recording ends when that scene goes.
    template <class S>
    const std::vector<S>& Record() {
        auto recorder = std::make_unique<Recorder<S>>();
        Recorder<S>& r = *recorder;
        r.subscription = GameContainer().Bus().template Subscribe<S>([&r](const S& s) { r.fired.push_back(s); });
        recorders_.push_back(std::move(recorder));
        return r.fired;
    }

    // Stores every piece size of the theme in play as discovered and the congratulation as given,
    // so a run that merges its way up is not paused by the discovery's popups.
    void SkipDiscoveries() {
        IUserPrefs& prefs = Resolve<IUserPrefs>();
        for (int type = 0; type < Resolve<GameDataSO>().GetPieceCount(); ++type) {
            prefs.Set(std::string(NewFruitSaveValidator::GamePiecePrefix) + "_Fruit_" + std::to_string(type),
                      GamePieceValidation{true});
        }
        prefs.Set(NewFruitSaveValidator::ReachedWatermelonClassicKey, true);
    }

private:
    // A finger of its own, apart from the mouse (-1), touches (0 and up) and the press script (-2).
    static constexpr int kTapFinger = -3;
    static constexpr double kFrameSeconds = 1.0 / 60.0;  // the virtual clock's frame

    void CloseEndedAd() {
        engine::AdNetwork& ads = Engine().Ads();
        if (ads.IsShowing() && ads.SecondsLeft() <= 0) ads.CloseAd();
    }

    void MoveAndRelease(float x) {
        Board().TryMoveSpawnedGamePiece({x, 0, 0});  // the board keeps the piece's height
        Board().TryReleaseSpawnedGamePiece();
    }

    struct RecorderBase {
        virtual ~RecorderBase() = default;
    };
    template <class S>
    struct Recorder final : RecorderBase {
        std::vector<S> fired;
        engine::di::Subscription subscription;
    };

    ContextService* ContextOrNull() {
        engine::Scene* main = Engine().Scenes().GetSceneByName(kMainSceneName);
        if (!main) return nullptr;
        for (engine::GameObject* root : main->GetRootGameObjects()) {
            if (auto* installer = root->GetComponent<SceneContext>()) {
                if (installer->IsComposed()) return installer->Container().TryResolve<ContextService>().get();
            }
        }
        return nullptr;
    }
    ContextService& Context() {
        ContextService* context = ContextOrNull();
        if (!context) throw std::logic_error("HeadlessGame: the main scene is not composed");
        return *context;
    }

    HeadlessEngine headless_;
    engine::HookHandle adCloser_;
    std::shared_ptr<HeldConnectionDevice> device_;  // the default device, when the test brought none
    std::vector<std::unique_ptr<RecorderBase>> recorders_;
};

}  // namespace vorel::testing
