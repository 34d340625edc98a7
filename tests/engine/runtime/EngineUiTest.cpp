// The UI in the running engine: drawn over the world, and hit by fingers in
// the same pixels it is drawn at, bars or not.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "RuntimeTestKit.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Renderer2D.hpp"
#include "engine/render/components/Camera.hpp"
#include "engine/render/components/RenderPass.hpp"
#include "engine/render/components/SpriteRenderer.hpp"
#include "engine/runtime/SdlEventSource.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiFactory.hpp"
#include "engine/ui/UiRenderer.hpp"

namespace {

using EngineUi = runtimetest::EngineTest;

std::uint32_t Pixel(SDL_Surface* s, int x, int yUp) {
    const int row = s->h - 1 - yUp;
    return *(reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) + row * s->pitch) + x) &
           0xFFFFFFu;
}

SDL_Event MouseDown(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

TEST_F(EngineUi, DrawsOverTheWorldAndTakesTheFingersOverIt) {
    engine::EngineOptions options;
    options.Line = Line();
    options.Width = 740;  // the 540 px game area between bars of 100 px
    options.DrawHeadless = true;
    engine::Engine& e = Start(std::move(options));

    engine::Scene& scene = e.Scenes().CreateScene("S");
    scene.CreateGameObject("Camera").AddComponent<engine::Camera>().SetBackgroundColor(engine::Color::Green());
    const std::uint32_t white = 0xFFFFFFFFu;
    auto& world = scene.CreateGameObject("World").AddComponent<engine::SpriteRenderer>(
        engine::Sprite{e.Renderer().CreateTexture(1, 1, &white, 4), {12, 12}});
    world.SetColor(engine::Color::Blue());  // covers the whole screen
    world.SetSortingOrder(1000);

    auto& canvas = engine::ui::CreateCanvas(scene, "Hud");
    auto& panel = engine::ui::CreateUiObject("Panel", canvas.GetTransform());
    auto* rect = panel.GetComponent<engine::ui::RectTransform>();
    rect->SetAnchors({0, 0}, {1, 0.5f});  // the lower half of the game area
    rect->SetSizeDelta({0, 0});
    panel.AddComponent<engine::ui::Image>().SetColor(engine::Color::Red());

    e.RunFrames(1);
    const bool drew = e.Renderer().BeginFrame(engine::Color::Black());
    ASSERT_TRUE(drew);
    engine::RenderPass::DrawCameras(e.Renderer(), e.Renderer().Letterbox());
    e.Ui().Draw(e.Renderer());
    auto shot = e.Renderer().ReadPixels();
    e.Renderer().EndFrame();
    ASSERT_TRUE(shot);
    EXPECT_EQ(Pixel(shot.get(), 100 + 10, 10), 0xFF0000u) << "the UI over the world";
    EXPECT_EQ(Pixel(shot.get(), 100 + 530, 470), 0xFF0000u);
    EXPECT_EQ(Pixel(shot.get(), 100 + 270, 700), 0x0000FFu) << "the world above the panel";
    EXPECT_EQ(Pixel(shot.get(), 50, 10), 0x000000u) << "nothing in the bars";

    // Fingers arrive in the game area's pixels; the panel must be hit where it was drawn.
    e.RunFrames(1);
    engine::SdlEventSource source(e.App(), e.Renderer(), e.Input(), false);
    std::vector<engine::AppEvent> out;
    std::vector<bool> overGui;
    auto onDown = e.Input().OnFingerDown([&](const engine::Finger& f) { overGui.push_back(f.IsOverGui); });
    const int windowDownY[] = {955, 485, 475, 10};  // window rows: near the bottom, just below and above the middle
    for (int y : windowDownY) {
        source.Translate(MouseDown(105, y), out);
        SDL_Event up = MouseDown(105, y);
        up.type = SDL_MOUSEBUTTONUP;
        source.Translate(up, out);
    }
    source.Translate(MouseDown(50, 955), out);  // in the left bar
    EXPECT_EQ(overGui, (std::vector<bool>{true, true, false, false, false}));
}

}  // namespace
