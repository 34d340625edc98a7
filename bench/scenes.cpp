// bench-deps: vorel_app core_appservices engine_render engine_runtime
//
// Reloads of the game scene as a retry makes them, behind the loading panel: how long one takes in
// game time (virtual seconds, the player's wait) and in wall time (the machine's work), and what is
// left alive after 1 and after 20 reloads (scene objects and the bytes of cached textures), which
// should stay flat: a reload that leaks shows as growth here.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <stdexcept>

#include "core/appservices/SceneService.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/Renderer2D.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/scene/Transform.hpp"
#include "support/HeadlessGame.hpp"

namespace {

using vorel::testing::HeadlessGame;

// One reload to a playable board with the loading panel gone (through the home menu's Play, as a
// player goes); the game seconds it took.
double Reload(HeadlessGame& game) {
    const double start = game.Engine().GetTime().CurrentTime();
    const engine::Ref<vorel::GameManager> before(&game.Board());
    engine::Task<> load = game.Resolve<vorel::SceneService>().LoadGameScene(false);
    if (!game.RunUntil([&] { return load.IsDone() && !before; }, 20) || !game.PlayFromHomeMenu(20) ||
        !game.RunUntil([&] { return !game.IsLoadingScreenUp(); }, 20)) {
        throw std::runtime_error("a reload never finished");
    }
    return game.Engine().GetTime().CurrentTime() - start;
}

double LiveObjects(HeadlessGame& game) {
    return static_cast<double>(game.Engine().Scenes().FindObjectsOfType<engine::Transform>(true).size());
}

double TextureKiB(HeadlessGame& game) {
    return static_cast<double>(game.Engine().Renderer().Textures().Bytes()) / 1024;
}

void BM_GameSceneReload(benchmark::State& state) {
    engine::Log::SetLevel(engine::LogLevel::Error);
    HeadlessGame game{5};
    double gameSeconds = 0;
    for (auto _ : state) gameSeconds += Reload(game);
    state.counters["game_s"] = gameSeconds / static_cast<double>(state.iterations());
}
BENCHMARK(BM_GameSceneReload)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_TwentyReloadsLeaveNothingBehind(benchmark::State& state) {
    engine::Log::SetLevel(engine::LogLevel::Error);
    for (auto _ : state) {
        HeadlessGame game{5};
        Reload(game);
        state.counters["objects_1"] = LiveObjects(game);
        state.counters["texture_kb_1"] = TextureKiB(game);
        for (int reload = 2; reload <= 20; ++reload) Reload(game);
        state.counters["objects_20"] = LiveObjects(game);
        state.counters["texture_kb_20"] = TextureKiB(game);
    }
}
BENCHMARK(BM_TwentyReloadsLeaveNothingBehind)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
