// bench-deps: vorel_app features_menus ui_menus ui_panels engine_runtime
//
// The screens made from their templates: the wall milliseconds from asking the panel service for
// the home menu (over the board, as a launch shows it) or for the pause popup (over a running
// Classic game) to the end of the first frame that draws it, the template built, injected,
// placed and started.

#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/core/Log.hpp"
#include "engine/scene/GameObject.hpp"
#include "features/menus/HomeMenu.hpp"
#include "support/HeadlessGame.hpp"
#include "ui/menus/PausePopup.hpp"

namespace {

using vorel::testing::HeadlessGame;

// Shows T, runs one frame and takes the time; then removes it again, untimed.
template <class T>
void ShowToFirstFrame(benchmark::State& state, HeadlessGame& game) {
    vorel::PanelService& panels = game.Panels();
    double wall = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (T* old = panels.Get<T>()) {
            engine::DestroyImmediate(old->GetGameObject());
            game.RunFrames(1);
        }
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        if (!panels.Show<T>()) state.SkipWithError("the panel has no template");
        game.RunFrames(1);
        wall += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["first_frame_ms"] = wall / static_cast<double>(state.iterations());
}

void BM_HomeMenuToFirstFrame(benchmark::State& state) {
    engine::Log::SetLevel(engine::LogLevel::Error);
    HeadlessGame game{5, HeadlessGame::Until::HomeMenu};
    ShowToFirstFrame<vorel::HomeMenu>(state, game);
}
BENCHMARK(BM_HomeMenuToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_PausePopupToFirstFrame(benchmark::State& state) {
    engine::Log::SetLevel(engine::LogLevel::Error);
    HeadlessGame game{5};
    ShowToFirstFrame<vorel::PausePopup>(state, game);
}
BENCHMARK(BM_PausePopupToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
