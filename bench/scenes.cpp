// bench-deps: vorel_app core_appservices core_injection engine_render engine_runtime ui_panels features_menus
//
// Reloads of the game scene as a retry makes them, behind the loading panel, to the home menu: how
// long one takes in game time (virtual seconds, the player's wait) and in wall time (the machine's work), and what is
// left alive after 1 and after 20 reloads (scene objects and the bytes of cached textures), which
// should stay flat: a reload that leaks shows as growth here.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "app/VorelGame.hpp"
#include "core/appservices/SceneService.hpp"
#include "core/injection/SceneContext.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/Renderer2D.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/scene/Transform.hpp"
#include "features/menus/HomeMenu.hpp"
#include "gameplay/board/GameManager.hpp"
#include "ui/panels/LoadingPanel.hpp"

namespace {

class Game {
public:
    Game() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vorel-bench-scenes-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
        folder_ = pattern;
        engine::EngineOptions options;
        options.Line.Headless = true;
        options.Line.DataDir = folder_.string();
        options.Line.Seed = 5;
        options.Audio = engine::AudioOutput::None;
        engine_ = std::make_unique<engine::Engine>(std::move(options));
        vorel::RegisterGame(*engine_);
        if (!engine_->RunUntil([this] { return IsPlayable(); }, 20)) throw std::runtime_error("the game never came up");
    }
    ~Game() {
        engine_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    // One reload to the home menu over a ready board, the loading panel gone; the game seconds it took.
    double Reload() {
        const double start = engine_->GetTime().CurrentTime();
        const engine::Ref<vorel::GameManager> before = Board();
        engine::Task<> load = Scenes()->LoadGameScene(false);
        if (!engine_->RunUntil([&] { return load.IsDone() && !before && IsPlayable(); }, 20)) {
            throw std::runtime_error("a reload never finished");
        }
        return engine_->GetTime().CurrentTime() - start;
    }

    std::size_t LiveObjects() const { return engine_->Scenes().FindObjectsOfType<engine::Transform>(true).size(); }
    std::size_t TextureBytes() const { return engine_->Renderer().Textures().Bytes(); }

private:
    vorel::GameManager* Board() const { return engine_->Scenes().FindObjectOfType<vorel::GameManager>(); }
    bool IsPlayable() const {
        vorel::GameManager* board = Board();
        auto* home = engine_->Scenes().FindObjectOfType<vorel::HomeMenu>();
        return board && board->IsReady() && home && home->State() == vorel::UIState::IsVisible &&
               !engine_->Scenes().FindObjectOfType<vorel::LoadingPanel>(true);
    }
    engine::Scene* MainScene() const { return engine_->Scenes().GetSceneByName(vorel::kMainSceneName); }
    vorel::SceneService* Scenes() const {
        engine::Scene* main = MainScene();
        if (!main) return nullptr;
        for (engine::GameObject* root : main->GetRootGameObjects()) {
            if (auto* context = root->GetComponent<vorel::SceneContext>(); context && context->IsComposed()) {
                return context->Container().TryResolve<vorel::SceneService>().get();
            }
        }
        return nullptr;
    }

    std::filesystem::path folder_;
    std::unique_ptr<engine::Engine> engine_;
};

void BM_GameSceneReload(benchmark::State& state) {
    engine::Log::SetLevel(engine::LogLevel::Error);
    Game game;
    double gameSeconds = 0;
    for (auto _ : state) gameSeconds += game.Reload();
    state.counters["game_s"] = gameSeconds / static_cast<double>(state.iterations());
}
BENCHMARK(BM_GameSceneReload)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_TwentyReloadsLeaveNothingBehind(benchmark::State& state) {
    engine::Log::SetLevel(engine::LogLevel::Error);
    for (auto _ : state) {
        Game game;
        game.Reload();
        const double objects1 = static_cast<double>(game.LiveObjects());
        const double bytes1 = static_cast<double>(game.TextureBytes());
        for (int reload = 2; reload <= 20; ++reload) game.Reload();
        state.counters["objects_1"] = objects1;
        state.counters["objects_20"] = static_cast<double>(game.LiveObjects());
        state.counters["texture_kb_1"] = bytes1 / 1024;
        state.counters["texture_kb_20"] = static_cast<double>(game.TextureBytes()) / 1024;
    }
}
BENCHMARK(BM_TwentyReloadsLeaveNothingBehind)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
