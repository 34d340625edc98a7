// bench-deps: engine_ui core_art
// The cost of drawing a UI of 50 elements (sliced panels, icons, outlined
// labels, a radial fill) per frame: on the software renderer off-screen, as
// headless runs draw, and on the accelerated one when a display offers it.
// Labels are cached, so the steady frame measures layout, batching and blits.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/art/Palette.hpp"
#include "core/art/ProceduralArt.hpp"
#include "engine/render/Renderer2D.hpp"
#include "engine/render/TextRenderer.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiFactory.hpp"
#include "engine/ui/UiRenderer.hpp"

namespace {

using namespace engine;
using vorel::IconKind;
using vorel::PanelStyle;
using vorel::ProceduralArt;
namespace palette = vorel::palette;

// 10 rows of: a sliced button, an icon, an outlined label, a plain label and a (radial) fill.
void BuildUi(Scene& scene, ProceduralArt& art) {
    ui::Canvas& canvas = ui::CreateCanvas(scene, "Bench");
    NineSlice button = art.Panel(PanelStyle::OrangeButton());
    Texture star = art.Icon(IconKind::Star, 96);
    Texture disc = art.ShadedCircle(palette::kTeal, 96);
    for (int row = 0; row < 10; ++row) {
        float y = 800.0f - 170.0f * static_cast<float>(row);
        auto place = [&](const std::string& name, float x, Vector2 size) -> GameObject& {
            GameObject& go = ui::CreateUiObject(name, canvas.GetTransform());
            auto& rt = *go.GetComponent<ui::RectTransform>();
            rt.SetAnchoredPosition({x, y});
            rt.SetSizeDelta(size);
            return go;
        };
        auto& panel = place("Button", -200, {560, 150}).AddComponent<ui::Image>();
        panel.SetSprite(button);
        panel.SetType(ui::ImageType::Sliced);
        place("Icon", -420, {110, 110}).AddComponent<ui::Image>().SetSprite(star);
        auto& label = place("Label", -200, {520, 130}).AddComponent<ui::Text>();
        label.SetText("LEVEL " + std::to_string(row + 1));
        label.SetBold(true);
        label.SetFontSize(64);
        label.SetOutlineWidth(5);
        label.SetOutlineColor(palette::kOrangeDark);
        auto& count = place("Count", 250, {200, 100}).AddComponent<ui::Text>();
        count.SetText(std::to_string(row * 125));
        count.SetColor(palette::kTextBrown);
        auto& fill = place("Fill", 420, {120, 120}).AddComponent<ui::Image>();
        fill.SetSprite(disc);
        fill.SetType(ui::ImageType::Filled);
        fill.SetFillAmount(0.1f * static_cast<float>(row) + 0.05f);
    }
}

void DrawUi(benchmark::State& state, bool headless) {
    RendererOptions o;
    o.headless = headless;
    o.drawHeadless = true;
    o.vsync = false;
    auto renderer = Renderer2D::Create(o);
    if (!renderer || (!headless && renderer->Backend() != RenderBackend::Accelerated)) {
        state.SkipWithError("no accelerated renderer here");
        return;
    }
    TextRenderer text(*renderer);
    ProceduralArt art(*renderer);
    SceneManager world;
    Scene& scene = world.CreateScene("Bench");
    BuildUi(scene, art);
    ui::UiRenderer ui(world, text);
    for (auto _ : state) {
        renderer->BeginFrame(palette::kSkyTop);
        ui.Draw(*renderer);
        renderer->EndFrame();
    }
    state.counters["drawCalls"] = renderer->DrawCallCount();
    state.counters["elements"] = 50;
}

void BM_Ui50Software(benchmark::State& state) {
    DrawUi(state, true);
}
void BM_Ui50Accelerated(benchmark::State& state) {
    DrawUi(state, false);
}
BENCHMARK(BM_Ui50Software)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Ui50Accelerated)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
