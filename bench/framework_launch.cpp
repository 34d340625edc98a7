// bench-deps: vorel_app framework_facade gameplay_board engine_runtime features_menus
//
// Launch to the home menu: from an engine with nothing loaded, through the loading scene and the
// framework's start-up, the main scene and the game scene, to the first frame the home menu is
// up over a ready board (the loading screen gone), where the player's first tap can go. Reports the virtual seconds a
// headless launch takes (the start-up's own waits: frames, fades, the ad network's answers) and
// the wall milliseconds the machine needs for them.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/VorelGame.hpp"
#include "core/common/VorelProduct.hpp"
#include "engine/app/Time.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/scene/SceneManager.hpp"
#include "features/menus/HomeMenu.hpp"
#include "framework/facade/VorelFramework.hpp"
#include "gameplay/board/GameManager.hpp"

namespace {

struct Launch {
    double virtualSeconds = 0;
    double wallMilliseconds = 0;
};

Launch LaunchOnce() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vorel-bench-launch-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    const std::filesystem::path folder = pattern;
    Launch result;
    {
        const auto start = std::chrono::steady_clock::now();
        engine::EngineOptions options;
        options.Product = vorel::VorelProduct();
        options.Version = std::string(vorel::kVorelVersion);
        options.Identifier = std::string(vorel::kVorelIdentifier);
        options.Line.Headless = true;
        options.Line.DataDir = folder.string();
        options.Audio = engine::AudioOutput::None;
        engine::Engine engine(std::move(options));
        vorel::RegisterGame(engine);
        engine::SceneManager& scenes = engine.Scenes();
        const bool playable = engine.RunUntil(
            [&] {
                const vorel::GameManager* board = scenes.FindObjectOfType<vorel::GameManager>();
                const vorel::HomeMenu* home = scenes.FindObjectOfType<vorel::HomeMenu>();
                return board && board->IsReady() && home && home->State() == vorel::UIState::IsVisible &&
                       vorel::VorelFramework::IsReady() && !scenes.GetSceneByName(vorel::kLoadingSceneName);
            },
            30);
        if (!playable) throw std::runtime_error("the launch never reached the home menu");
        result.virtualSeconds = engine.GetTime().UnscaledTime();
        result.wallMilliseconds =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return result;
}

void BM_LaunchToHomeMenu(benchmark::State& state) {
    double virtualSeconds = 0, wall = 0;
    int n = 0;
    for (auto _ : state) {
        const Launch launch = LaunchOnce();
        virtualSeconds += launch.virtualSeconds;
        wall += launch.wallMilliseconds;
        ++n;
    }
    state.counters["virtual_s"] = virtualSeconds / n;
    state.counters["wall_ms"] = wall / n;
}
BENCHMARK(BM_LaunchToHomeMenu)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
