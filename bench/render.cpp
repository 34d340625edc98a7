// bench-deps: engine_render core_art
// The cost of one frame of 100 rotated sprites and 50 panel/label quads, on
// the software renderer (off-screen, as headless runs draw) and, when a
// display with a GPU renderer is present, on the accelerated one.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/art/FruitPieceTheme.hpp"
#include "core/art/Palette.hpp"
#include "core/art/ProceduralArt.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/Renderer2D.hpp"
#include "engine/render/TextRenderer.hpp"

namespace {

// Pieces, labels and the panel are made once in the constructor, so Draw only issues draws from
// finished textures. RunFrames holds the scene as a local, so it is destroyed before the renderer
// it was built with.
struct FrameScene {
    std::vector<engine::Texture> pieces;
    std::vector<engine::Texture> labels;
    engine::NineSlice panel;

    explicit FrameScene(engine::Renderer2D& r) {
        vorel::ProceduralArt art(r);
        engine::TextRenderer text(r);
        // The last argument grows from 40 to 120 in steps of 8, so the pieces are not all one
        // size.
        for (int i = 0; i < 11; ++i) pieces.push_back(art.Piece(vorel::FruitPieceTheme::Instance(), i, 40 + i * 8));
        for (int i = 0; i < 25; ++i) {
            labels.push_back(text.RenderLabel(
                std::to_string(i * 137),
                {26, engine::FontStyle::Bold, engine::Color::White(), 0, 3, vorel::palette::kTextBrown}));
        }
        panel = art.Panel(vorel::PanelStyle::CreamPanel());
    }

    void Draw(engine::Renderer2D& r, int frame) const {
        r.BeginFrame(vorel::palette::kSkyTop);
        for (int i = 0; i < 100; ++i) {
            // 100 sprites over 11 pieces: piece 0 is drawn ten times, the others nine.
            const auto& t = pieces[i % pieces.size()];
            // Integer division gives the row: i = 37 is column 7, row 3, so x = 390 and y = 340.
            float x = 40.0f + (i % 10) * 50, y = 100.0f + (i / 10) * 80;
            // Each sprite turns 3 degrees a frame, so the angles repeat after 120 frames.
            r.DrawSprite(t, {x, y}, {static_cast<float>(t.Width()), static_cast<float>(t.Height())},
                         static_cast<float>((i * 37 + frame * 3) % 360));
        }
        // The 5 by 5 grid draws a panel and then its label over it, 50 quads in all. The rectangle
        // is centred on (x, y).
        for (int i = 0; i < 25; ++i) {
            float x = 60.0f + (i % 5) * 105, y = 120.0f + (i / 5) * 160;
            r.DrawNineSlice(panel, {x - 45, y - 25, 90, 50}, engine::Color::White(), 0.5f);
            const auto& l = labels[i];
            r.DrawSprite(l, {x, y}, {static_cast<float>(l.Width()), static_cast<float>(l.Height())});
        }
        r.EndFrame();
    }
};

// The scene is built before the timed loop, which keeps texture creation out of the result.
void RunFrames(benchmark::State& state, engine::Renderer2D& r) {
    FrameScene scene(r);
    int frame = 0;
    for (auto _ : state) {
        scene.Draw(r, frame++);
        benchmark::DoNotOptimize(r.DrawCallCount());
    }
    state.counters["draw_calls"] = r.DrawCallCount();
}

void BM_FrameSoftwareOffscreen(benchmark::State& state) {
    engine::RendererOptions o;
    o.headless = true;
    o.drawHeadless = true;
    auto r = engine::Renderer2D::Create(o);
    if (!r) {
        state.SkipWithError("no off-screen renderer");
        return;
    }
    RunFrames(state, *r);
}

void BM_FrameAccelerated(benchmark::State& state) {
    engine::RendererOptions o;
    // With vsync on, the time would follow the display's refresh instead of the drawing work.
    o.vsync = false;
    auto r = engine::Renderer2D::Create(o);
    // Create can return another backend, whose times must not appear under the accelerated name.
    if (!r || r->Backend() != engine::RenderBackend::Accelerated) {
        state.SkipWithError("no accelerated renderer");
        return;
    }
    RunFrames(state, *r);
}

// The variables are checked first, so no trial renderer is made without a display. The trial one
// is gone on return, before the benchmark creates its own.
bool HasAcceleratedRenderer() {
    if (SDL_getenv("DISPLAY") == nullptr && SDL_getenv("WAYLAND_DISPLAY") == nullptr) return false;
    engine::RendererOptions o;
    o.vsync = false;
    auto r = engine::Renderer2D::Create(o);
    return r && r->Backend() == engine::RenderBackend::Accelerated;
}

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetLevel(engine::LogLevel::Warning);
    // Registered at run time because the second benchmark depends on the machine. Both must be
    // registered before RunSpecifiedBenchmarks.
    benchmark::RegisterBenchmark("Frame/100sprites+50panelLabelQuads/software_offscreen", BM_FrameSoftwareOffscreen)
        ->Unit(benchmark::kMicrosecond);
    if (HasAcceleratedRenderer()) {
        benchmark::RegisterBenchmark("Frame/100sprites+50panelLabelQuads/accelerated", BM_FrameAccelerated)
            ->Unit(benchmark::kMicrosecond);
    } else {
        std::printf("render bench: headless (no display or no GPU renderer): software only\n");
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
