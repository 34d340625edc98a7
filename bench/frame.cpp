// bench-deps: engine_runtime core_art
// The whole engine's frame, headless: an empty scene (the fixed cost of every
// hook), and a scene of 200 sprites under one camera with drawing forced on
// the software renderer (the cost of the render pass and of drawing them).

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "core/art/FruitPieceTheme.hpp"
#include "core/art/ProceduralArt.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/Renderer2D.hpp"
#include "engine/render/components/Camera.hpp"
#include "engine/render/components/SpriteRenderer.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/scene/SceneManager.hpp"

namespace {

// A data folder of this run's own: a game locks its folder, and another run may be going at the same time.
const std::string& DataFolder() {
    static const struct Folder {
        Folder() {
            std::string pattern = (std::filesystem::temp_directory_path() / "vorel-bench-frame-XXXXXX").string();
            if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
            path = pattern;
        }
        ~Folder() { std::filesystem::remove_all(path); }
        std::string path;
    } folder;
    return folder.path;
}

engine::EngineOptions Options(bool draw) {
    engine::EngineOptions options;
    options.Line.Headless = true;
    options.Line.Seed = 1;
    options.Line.DataDir = DataFolder();
    options.DrawHeadless = draw;
    return options;
}

void BM_EmptySceneFrame(benchmark::State& state) {
    engine::Log::SetLevel(engine::LogLevel::Warning);
    engine::Engine e(Options(false));
    e.Scenes().CreateScene("Empty").CreateGameObject("Camera").AddComponent<engine::Camera>();
    e.RunFrames(10);
    for (auto _ : state) e.RunFrames(1);
}
BENCHMARK(BM_EmptySceneFrame);

void BM_TwoHundredSpritesDrawnFrame(benchmark::State& state) {
    engine::Log::SetLevel(engine::LogLevel::Warning);
    engine::Engine e(Options(true));
    engine::Scene& scene = e.Scenes().CreateScene("Sprites");
    scene.CreateGameObject("Camera").AddComponent<engine::Camera>();
    vorel::ProceduralArt art(e.Renderer());
    for (int i = 0; i < 200; ++i) {
        auto& o = scene.CreateGameObject("Sprite " + std::to_string(i));
        o.GetTransform().SetPosition({-4.0f + static_cast<float>(i % 20) * 0.42f, -4.5f + static_cast<float>(i / 20)});
        o.GetTransform().SetRotationZ(static_cast<float>(i * 17 % 360));
        auto& sprite = o.AddComponent<engine::SpriteRenderer>(
            engine::Sprite{art.Piece(vorel::FruitPieceTheme::Instance(), i % 11, 64), {0.6f, 0.6f}});
        sprite.SetSortingOrder(i % 7);
    }
    e.RunFrames(10);
    for (auto _ : state) e.RunFrames(1);
    state.counters["drawCalls"] = e.Renderer().DrawCallCount();
}
BENCHMARK(BM_TwoHundredSpritesDrawnFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
