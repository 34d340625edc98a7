#pragma once
// HeadlessGame: the real game, composed headless for tests. It starts the engine
// on the virtual clock (1/60 s a frame) with a temporary data folder and a seed,
// registers the game and runs until the Classic run has begun and the board has
// handed the player a held piece, so a test begins inside a deployed run. Tests link vorel_app (it pulls in the
// rest).
//
//   HeadlessGame game{/*seed*/ 7};
//   auto& merges = game.Record<MatchHappenedSignal>();
//   game.DropAt(-0.5f, 2);
//   game.RunUntil([&] { return merges.size() == 2; }, 5);

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "app/VorelGame.hpp"
#include "core/common/VorelProduct.hpp"
#include "core/injection/ContextService.hpp"
#include "core/injection/SceneContext.hpp"
#include "engine/app/Application.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "engine/di/Container.hpp"
#include "engine/di/SignalBus.hpp"
#include "engine/di/Subscription.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneManager.hpp"
#include "gameplay/board/GameManager.hpp"
#include "gameplay/contracts/GameStateHandler.hpp"
#include "gameplay/flow/GameService.hpp"
#include "gameplay/pieces/GamePiece.hpp"

namespace vorel::testing {

class HeadlessGame {
public:
    // Seconds of game time the start may take before the fixture gives up.
    static constexpr double kStartLimitSeconds = 10.0;

    // dataFolder: a folder of the caller's that outlives the game (a restart over the same
    // stored values); empty makes a temporary one, removed with the fixture.
    explicit HeadlessGame(std::uint64_t seed = 1, bool waitForRun = true, std::filesystem::path dataFolder = {})
        : folder_(dataFolder.empty() ? MakeFolder() : dataFolder), ownsFolder_(dataFolder.empty()) {
        engine::EngineOptions options;
        options.Product = VorelProduct();
        options.Line.Headless = true;
        options.Line.DataDir = folder_.string();
        options.Line.Seed = seed;
        options.Audio = engine::AudioOutput::None;
        engine_ = std::make_unique<engine::Engine>(std::move(options));
        RegisterGame(*engine_);
        if (waitForRun) {
            const bool started = RunUntil(
                [this] {
                    return IsBoardReady() && Flow().IsGamePlaying() && static_cast<bool>(Board().SpawnedGamePiece);
                },
                kStartLimitSeconds);
            EXPECT_TRUE(started) << "the game scene's board did not come up with a held piece";
        }
    }

    ~HeadlessGame() {
        recorders_.clear();
        engine_.reset();
        std::error_code ignored;
        if (ownsFolder_) std::filesystem::remove_all(folder_, ignored);
    }

    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    engine::Engine& Engine() { return *engine_; }
    const std::filesystem::path& DataFolder() const { return folder_; }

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

    // The game scene is open and its board reports ready.
    bool IsBoardReady() {
        engine::di::Container* top = ContextOrNull() ? ContextOrNull()->GetContainer() : nullptr;
        if (!top || !top->Parent() || !top->TryResolve<GameManager>()) return false;
        auto flow = top->TryResolve<GameService>();
        return flow && flow->IsBoardReady();
    }

    void RunFrames(std::int64_t frames) { engine_->RunFrames(frames); }
    void RunFor(double seconds) { engine_->App().RunFor(seconds); }
    bool RunUntil(const std::function<bool()>& predicate, double limitSeconds) {
        return engine_->RunUntil(predicate, limitSeconds);
    }

    // Waits for a held piece, makes it of `type` (skipping to one of that type when needed),
    // moves it to x and drops it. Fails the test when no held piece comes within limitSeconds.
    void DropAt(float x, int type, double limitSeconds = 5.0) {
        auto held = [this] {
            GamePiece* piece = Board().SpawnedGamePiece.Get();
            return piece && !piece->IsDying() && !piece->IsReleased ? piece : nullptr;
        };
        ASSERT_TRUE(RunUntil([&] { return held() != nullptr; }, limitSeconds)) << "no held piece to drop";
        if (held()->TypeIndex != type) {
            Board().NextTypeIndex.SetValueAndForceNotify(type);
            Board().SkipSpawnedGamePiece();
            ASSERT_TRUE(RunUntil([&] { return held() && held()->TypeIndex == type; }, limitSeconds))
                << "no held piece of type " << type;
        }
        GamePiece* piece = held();
        const engine::Vector3 at = piece->GetTransform().Position();
        Board().TryMoveSpawnedGamePiece({x, at.y, at.z});
        Board().TryReleaseSpawnedGamePiece();
    }

    // Every S fired on the game scene's bus from now on, in order. The vector lives as long as
    // the fixture; recording ends when that scene goes.
    template <class S>
    const std::vector<S>& Record() {
        auto recorder = std::make_unique<Recorder<S>>();
        Recorder<S>& r = *recorder;
        r.subscription = GameContainer().Bus().template Subscribe<S>([&r](const S& s) { r.fired.push_back(s); });
        recorders_.push_back(std::move(recorder));
        return r.fired;
    }

private:
    struct RecorderBase {
        virtual ~RecorderBase() = default;
    };
    template <class S>
    struct Recorder final : RecorderBase {
        std::vector<S> fired;
        engine::di::Subscription subscription;
    };

    ContextService* ContextOrNull() {
        engine::Scene* main = engine_->Scenes().GetSceneByName(kMainSceneName);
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

public:
    static std::filesystem::path MakeFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vorel-game-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("HeadlessGame: no temporary folder");
        return pattern;
    }

private:
    std::filesystem::path folder_;
    bool ownsFolder_ = true;
    std::unique_ptr<engine::Engine> engine_;
    std::vector<std::unique_ptr<RecorderBase>> recorders_;
};

}  // namespace vorel::testing
