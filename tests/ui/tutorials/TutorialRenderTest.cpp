#include <gtest/gtest.h>

#include <string>

#include "TutorialTestKit.hpp"
#include "core/art/Palette.hpp"
#include "engine/render/EngineFrame.hpp"
#include "engine/render/PixelProbe.hpp"
#include "gameplay/levels/LevelHeaderText.hpp"
#include "gameplay/levels/LevelPanelTemplates.hpp"
#include "ui/tutorials/TapHandTutorial.hpp"

namespace vorel::tutorials_test {
namespace {

using render_test::PixelAt;
using render_test::Rgb;

bool IsGrey(Rgb c, int below) {
    return std::abs(c.r - c.g) < 14 && std::abs(c.g - c.b) < 14 && c.r < below && c.r > 90;
}
bool IsNear(Rgb c, engine::Color target, int tolerance) {
    return render_test::Near(c, render_test::FromColor(target.r, target.g, target.b), tolerance);
}
// How many pixels of the row y between x0 and x1 satisfy the test.
template <class Pred>
int CountInRow(const SDL_Surface* s, int y, int x0, int x1, Pred pred) {
    int n = 0;
    for (int x = x0; x <= x1; ++x) n += pred(PixelAt(s, x, y)) ? 1 : 0;
    return n;
}

TEST(TutorialRender, ATapMidPressShowsTheHandItsShadowAndItsBubbleAndAHeaderItsFrame) {
    TutorialWorld world;
    // A white wall behind, so the shadow reads as grey.
    engine::ui::Canvas& wall = engine::ui::CreateCanvas(world.Scene(), "Wall", -100);
    engine::GameObject& white = engine::ui::CreateUiObject("White", wall.GetTransform());
    white.GetComponent<engine::ui::RectTransform>()->Stretch();
    white.AddComponent<engine::ui::Image>().SetColor(engine::Color::White());

    TapHandTutorial* tap = world.Service().Create<TapHandTutorial>();
    ASSERT_NE(tap, nullptr);
    tap->SetAppearPosition({0, 0});
    tap->SetTextValue("Tap here");
    tap->SetTextOffset({-300, 300});
    tap->Appear().Forget();
    // The fade-in, then 0.2 s into the 0.3 s press.
    world.RunFor(0.15 + 0.2);
    const float scale = tap->handContainer->LocalScale().x;
    ASSERT_LT(scale, 0.95f);
    ASSERT_GT(scale, 0.8f);

    LevelPanelTemplates::Register(world.Scenes(), world.Engine().Renderer());
    engine::GameObject& headerObject =
        world.Scenes().Instantiate(LevelPanelTemplates::kHeaderText, &world.Canvas().GetTransform());
    auto* header = headerObject.GetComponent<LevelHeaderText>();
    header->SetAppearPosition({0, -600});
    header->SetTextValue("LEVEL 2");
    header->Appear().Forget();
    world.RunFor(0.3);

    const std::string png = std::string(VOREL_BINARY_DIR) + "/tutorial_render.png";
    auto shot = render_test::DrawEngineFrame(world.Engine(), png);
    ASSERT_TRUE(shot);
    // The canvas at half scale: canvas (0, 0) at screen (270, 480), y up.
    const auto screen = [](float x, float y) { return std::pair<int, int>{270 + int(x / 2), 480 + int(y / 2)}; };

    // The hand: its fist, below the fingertip the tutorial stands on, in skin.
    const float s = tap->handContainer->LocalScale().x;
    auto [fx, fy] = screen(0.16f * 180 * s, -0.62f * 220 * s);
    const Rgb fist = PixelAt(shot.get(), fx, fy);
    EXPECT_GT(fist.r, 220) << fist;
    EXPECT_GT(fist.g, 180) << fist;
    EXPECT_GT(fist.r, fist.b + 20) << fist;

    // The shadow: left of the raised finger, grey on the white wall, between the wall and the outline.
    auto [sx, sy] = screen(-0.09f * 180 * s, -0.25f * 220 * s);
    EXPECT_GT(CountInRow(shot.get(), sy, sx - 14, sx + 4, [](Rgb c) { return IsGrey(c, 236); }), 0);

    // The bubble: cream around its text.
    auto [bx, by] = screen(-300, 300);
    EXPECT_GT(CountInRow(shot.get(), by, bx - 80, bx + 80, [](Rgb c) { return IsNear(c, palette::kCream, 24); }), 6);

    // The header: its orange frame (placed from the top of its canvas).
    auto [hx, hy] = screen(0, 960 - 600);
    EXPECT_GT(CountInRow(shot.get(), hy, hx - 120, hx + 120, [](Rgb c) { return IsNear(c, palette::kOrange, 40); }), 6);
    EXPECT_TRUE(render_test::LoadPng(png)) << png;
}

}  // namespace
}  // namespace vorel::tutorials_test
