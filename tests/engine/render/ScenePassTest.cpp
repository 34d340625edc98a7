// The scene render pass: cameras by depth, renderers sorted by sorting layer,
// order in layer and creation, overlay cameras, culling and inactive objects,
// checked at chosen pixels of a headless frame.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "PixelProbe.hpp"
#include "engine/render/Renderer2D.hpp"
#include "engine/render/components/Camera.hpp"
#include "engine/render/components/LineRenderer.hpp"
#include "engine/render/components/RenderPass.hpp"
#include "engine/render/components/SortingLayers.hpp"
#include "engine/render/components/SpriteRenderer.hpp"
#include "engine/scene/SceneManager.hpp"

namespace {

using engine::Camera;
using engine::CameraClearFlags;
using engine::Color;
using engine::GameObject;
using engine::RenderPass;
using engine::SortingLayers;
using engine::SpriteRenderer;
using engine::Vector2;
using render_test::Near;
using render_test::PixelAt;
using render_test::Rgb;

constexpr Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kWhite{255, 255, 255};
constexpr Color kBackground = Color::FromHex(0x402010);
const Rgb kBackgroundRgb{0x40, 0x20, 0x10};

// A headless 540 x 960 frame over one scene; a camera of size 5 at the origin
// maps one world unit to 96 pixels, with the world origin at pixel (270, 480).
class ScenePass : public ::testing::Test {
protected:
    void SetUp() override {
        SortingLayers::Reset();
        engine::RendererOptions o;
        o.headless = true;
        o.drawHeadless = true;
        renderer_ = engine::Renderer2D::Create(o);
        ASSERT_TRUE(renderer_);
        const std::uint32_t white = 0xFFFFFFFFu;
        white_ = renderer_->CreateTexture(1, 1, &white, 4);
        scene_ = &world_.CreateScene("Pass");
        Camera::SetScreenSize({540, 960});
    }
    void TearDown() override { SortingLayers::Reset(); }

    Camera& AddCamera(const std::string& name, Vector2 at = {0, 0}) {
        GameObject& o = scene_->CreateGameObject(name);
        o.GetTransform().SetPosition(at);
        auto& camera = o.AddComponent<Camera>();
        camera.SetBackgroundColor(kBackground);
        return camera;
    }

    SpriteRenderer& AddSquare(const std::string& name, Vector2 at, Color color, float size = 1) {
        GameObject& o = scene_->CreateGameObject(name);
        o.GetTransform().SetPosition(at);
        auto& sprite = o.AddComponent<SpriteRenderer>(engine::Sprite{white_, {size, size}});
        sprite.SetColor(color);
        return sprite;
    }

    // Draws one frame and returns its pixels.
    render_test::SurfacePtr Draw() {
        EXPECT_TRUE(renderer_->BeginFrame(RenderPass::ClearColor()));
        RenderPass::DrawCameras(*renderer_, renderer_->Letterbox());
        auto shot = renderer_->ReadPixels();
        renderer_->EndFrame();
        return shot;
    }

    std::unique_ptr<engine::Renderer2D> renderer_;
    engine::Texture white_;
    engine::SceneManager world_;
    engine::Scene* scene_ = nullptr;
};

TEST_F(ScenePass, SortsByLayerOrderThenOrderInLayerThenCreation) {
    AddCamera("Camera");
    SortingLayers::Add("Back", -10);
    SortingLayers::Add("Front", 10);

    // Left spot: the layer decides, whatever the order in layer or creation says.
    AddSquare("front", {-2, 0}, Color::Red()).SetSortingLayerName("Front");
    AddSquare("default", {-2, 0}, Color::Green()).SetSortingOrder(100);
    auto& back = AddSquare("back", {-2, 0}, Color::Blue());
    back.SetSortingLayerName("Back");
    back.SetSortingOrder(500);
    // Middle spot: one layer, the higher order in layer on top though made first.
    AddSquare("high", {0, 0}, Color::Green()).SetSortingOrder(2);
    AddSquare("low", {0, 0}, Color::Red()).SetSortingOrder(1);
    // Right spot: all equal, the later made on top.
    AddSquare("first", {2, 0}, Color::Red());
    AddSquare("second", {2, 0}, Color::Blue());

    auto shot = Draw();
    ASSERT_TRUE(shot);
    EXPECT_TRUE(Near(PixelAt(shot.get(), 270 - 192, 480), kRed, 2)) << PixelAt(shot.get(), 270 - 192, 480);
    EXPECT_TRUE(Near(PixelAt(shot.get(), 270, 480), kGreen, 2)) << PixelAt(shot.get(), 270, 480);
    EXPECT_TRUE(Near(PixelAt(shot.get(), 270 + 192, 480), kBlue, 2)) << PixelAt(shot.get(), 270 + 192, 480);
    // Between the squares the camera's background shows.
    EXPECT_TRUE(Near(PixelAt(shot.get(), 270 - 96, 480), kBackgroundRgb, 2));

    // An unknown layer name leaves the renderer where it was.
    back.SetSortingLayerName("Nowhere");
    EXPECT_EQ(back.SortingLayerName(), "Back");
}

TEST_F(ScenePass, PlacesSpritesByTheirTransformAndCamera) {
    AddCamera("Camera", {1, 0});  // looking at x = 1: the world origin moves 96 px left
    auto& big = AddSquare("big", {0, 2}, Color::Red());
    big.GetTransform().SetLocalScale({2, 0.5f, 1});  // 192 x 48 px around (174, 672)
    AddSquare("hidden", {0, -2}, Color::Green()).GetGameObject().SetActive(false);
    AddSquare("disabled", {-1, -2}, Color::Blue()).SetEnabled(false);

    auto shot = Draw();
    ASSERT_TRUE(shot);
    EXPECT_TRUE(Near(PixelAt(shot.get(), 174 + 90, 672), kRed, 2));
    EXPECT_TRUE(Near(PixelAt(shot.get(), 174 - 90, 672), kRed, 2));
    EXPECT_TRUE(Near(PixelAt(shot.get(), 174, 672 + 30), kBackgroundRgb, 2));
    EXPECT_TRUE(Near(PixelAt(shot.get(), 174, 480 - 192), kBackgroundRgb, 2));       // inactive object
    EXPECT_TRUE(Near(PixelAt(shot.get(), 174 - 96, 480 - 192), kBackgroundRgb, 2));  // disabled renderer
}

// The pass walks only the renderers that are active and enabled: switched off ones (a piece's unused faces)
// leave its list and come back, still sorted by when they were made.
TEST_F(ScenePass, SwitchedOffRenderersLeaveThePassAndComeBackInTheirPlace) {
    AddCamera("Camera");
    auto listed = [](const engine::Renderer& r) {
        const auto& all = engine::Renderer::ActiveAndEnabled();
        return std::find(all.begin(), all.end(), &r) != all.end();
    };
    auto& first = AddSquare("first", {0, 0}, Color::Red());
    auto& second = AddSquare("second", {0, 0}, Color::Blue());
    GameObject& parent = scene_->CreateGameObject("parent");
    second.GetTransform().SetParent(&parent.GetTransform());
    ASSERT_TRUE(listed(first) && listed(second));

    const struct {
        const char* change;
        std::function<void()> apply;
        bool secondListed;
        Rgb centre;
    } steps[] = {
        {"renderer disabled", [&] { second.SetEnabled(false); }, false, kRed},
        {"renderer enabled again", [&] { second.SetEnabled(true); }, true, kBlue},
        {"parent deactivated", [&] { parent.SetActive(false); }, false, kRed},
        {"parent active again", [&] { parent.SetActive(true); }, true, kBlue},
        {"object destroyed", [&] { world_.DestroyImmediate(second.GetGameObject()); }, false, kRed},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.change);
        step.apply();
        EXPECT_EQ(listed(second), step.secondListed);
        EXPECT_TRUE(listed(first));
        auto shot = Draw();
        ASSERT_TRUE(shot);
        EXPECT_TRUE(Near(PixelAt(shot.get(), 270, 480), step.centre, 2)) << PixelAt(shot.get(), 270, 480);
    }
    EXPECT_EQ(engine::Renderer::ActiveAndEnabled().size(), 1u);
}

TEST_F(ScenePass, OverlayCameraDrawsItsLayersOverTheLowerCamerasWithoutClearing) {
    Camera& world = AddCamera("World");
    world.SetCullingMask(1u << 0);
    Camera& overlay = AddCamera("Overlay");
    overlay.SetDepth(1);
    overlay.SetClearFlags(CameraClearFlags::None);
    overlay.SetCullingMask(1u << 5);
    overlay.SetOrthographicSize(2.5f);  // twice the zoom: 192 px per unit

    AddSquare("ground", {0, 0}, Color::Red(), 3);                   // layer 0: 288 px square, world camera only
    auto& badge = AddSquare("badge", {0, 0}, Color::Blue(), 0.5f);  // layer 5: 96 px, overlay only
    badge.GetGameObject().SetLayer(5);
    badge.SetSortingOrder(-100);  // sorting is per camera: the overlay still draws it over the world

    auto shot = Draw();
    ASSERT_TRUE(shot);
    EXPECT_TRUE(Near(PixelAt(shot.get(), 270, 480), kBlue, 2));
    EXPECT_TRUE(Near(PixelAt(shot.get(), 270 + 70, 480), kRed, 2));  // the overlay did not clear
    EXPECT_TRUE(Near(PixelAt(shot.get(), 270 + 200, 480), kBackgroundRgb, 2));

    // Depth decides who draws last, not creation: lowering the overlay under the world hides the badge.
    overlay.SetDepth(-1);
    world.SetCullingMask(Camera::kEverything);
    shot = Draw();
    EXPECT_TRUE(Near(PixelAt(shot.get(), 270, 480), kRed, 2));
}

TEST_F(ScenePass, ViewportLimitsACameraToItsPartOfTheScreen) {
    Camera& left = AddCamera("Left");
    left.SetViewport({0, 0, 0.5f, 1});
    left.SetBackgroundColor(Color::Green());
    AddSquare("wide", {0, 0}, Color::Red(), 20);  // would cover the whole screen

    auto shot = Draw();
    ASSERT_TRUE(shot);
    EXPECT_TRUE(Near(PixelAt(shot.get(), 100, 480), kRed, 2));
    // The right half belongs to no camera: the frame's clear colour (the lowest clearing camera's).
    EXPECT_TRUE(Near(PixelAt(shot.get(), 400, 480), Rgb{0, 255, 0}, 2));
    EXPECT_EQ(RenderPass::ClearColor(), Color::Green());
}

TEST_F(ScenePass, LineRendererDrawsInWorldOrLocalSpace) {
    AddCamera("Camera");
    GameObject& o = scene_->CreateGameObject("Line");
    o.GetTransform().SetPosition({0, 3});
    auto& line = o.AddComponent<engine::LineRenderer>();
    line.SetPoints({{-1, 0}, {1, 0}});
    line.SetWidth(0.25f);
    line.SetColor(Color::White());

    auto shot = Draw();
    EXPECT_TRUE(Near(PixelAt(shot.get(), 270, 480), kWhite, 2));  // world space: through the origin
    EXPECT_TRUE(Near(PixelAt(shot.get(), 270, 480 + 288), kBackgroundRgb, 2));
    line.SetUseWorldSpace(false);
    shot = Draw();
    EXPECT_TRUE(Near(PixelAt(shot.get(), 270, 480 + 288), kWhite, 2));  // local: moved up with the object
    EXPECT_TRUE(Near(PixelAt(shot.get(), 270, 480), kBackgroundRgb, 2));
}

TEST_F(ScenePass, NoCameraMeansABlackFrame) {
    AddSquare("alone", {0, 0}, Color::Red());
    auto shot = Draw();
    EXPECT_TRUE(Near(PixelAt(shot.get(), 270, 480), Rgb{0, 0, 0}, 0));
}

}  // namespace
