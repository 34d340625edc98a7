// Camera component: conversions between world, screen and viewport space for
// a table of set-ups, and which camera is Main.

#include <gtest/gtest.h>

#include <string>

#include "engine/render/components/Camera.hpp"
#include "engine/scene/SceneManager.hpp"

namespace {

using engine::Camera;
using engine::Rect;
using engine::Vector2;

void ExpectNear(Vector2 actual, Vector2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

struct ConversionCase {
    const char* name;
    Vector2 screenSize;
    Vector2 position;
    float size;
    Rect viewport;
    Vector2 world;          // a world point...
    Vector2 screen;         // ...where it lands on screen
    Vector2 viewportPoint;  // ...and in the camera's viewport
};

TEST(Camera, ConvertsBetweenWorldScreenAndViewport) {
    const ConversionCase cases[] = {
        // 540 x 960, size 5: 96 px per unit, the origin in the middle.
        {"centred", {540, 960}, {0, 0}, 5, {0, 0, 1, 1}, {1, 2}, {366, 672}, {0.5f + 96.0f / 540, 0.7f}},
        {"origin", {540, 960}, {0, 0}, 5, {0, 0, 1, 1}, {0, 0}, {270, 480}, {0.5f, 0.5f}},
        // A moved camera shifts everything the other way.
        {"moved", {540, 960}, {3, -1}, 5, {0, 0, 1, 1}, {3, -1}, {270, 480}, {0.5f, 0.5f}},
        // Twice the size: half the pixels per unit.
        {"zoomed out", {540, 960}, {0, 0}, 10, {0, 0, 1, 1}, {0, 10}, {270, 960}, {0.5f, 1}},
        // The upper half of the screen: 480 px tall, 48 px per unit, centred at (270, 720).
        {"upper half", {540, 960}, {0, 0}, 5, {0, 0.5f, 1, 0.5f}, {-5, -5}, {30, 480}, {0.5f - 240.0f / 540, 0}},
        // A smaller game area (a resized window): 270 x 480, 48 px per unit.
        {"small screen", {270, 480}, {0, 0}, 5, {0, 0, 1, 1}, {1, 1}, {183, 288}, {0.5f + 48.0f / 270, 0.6f}},
    };
    for (const auto& c : cases) {
        engine::SceneManager world;
        auto& o = world.CreateScene("S").CreateGameObject("Camera");
        o.GetTransform().SetPosition(c.position);
        auto& camera = o.AddComponent<Camera>();
        Camera::SetScreenSize(c.screenSize);
        camera.SetOrthographicSize(c.size);
        camera.SetViewport(c.viewport);

        ExpectNear(camera.WorldToScreenPoint(c.world), c.screen, std::string(c.name) + " world->screen");
        ExpectNear(camera.ScreenToWorldPoint(c.screen), c.world, std::string(c.name) + " screen->world");
        ExpectNear(camera.WorldToViewportPoint(c.world), c.viewportPoint, std::string(c.name) + " world->viewport");
        ExpectNear(camera.ViewportToWorldPoint(c.viewportPoint), c.world, std::string(c.name) + " viewport->world");
        ExpectNear(camera.ScreenToViewportPoint(c.screen), c.viewportPoint, std::string(c.name) + " screen->vp");
        ExpectNear(camera.ViewportToScreenPoint(c.viewportPoint), c.screen, std::string(c.name) + " vp->screen");
    }
    Camera::SetScreenSize({540, 960});
}

TEST(Camera, SizeOfZeroIsRefusedSoConversionsStayFinite) {
    engine::SceneManager world;
    auto& camera = world.CreateScene("S").CreateGameObject("Camera").AddComponent<Camera>();
    camera.SetOrthographicSize(0);
    EXPECT_GT(camera.OrthographicSize(), 0);
    const Vector2 p = camera.ScreenToWorldPoint({10, 10});
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

TEST(Camera, MainIsTheActiveTaggedCameraOfLowestDepth) {
    engine::SceneManager world;
    auto& scene = world.CreateScene("S");
    EXPECT_EQ(Camera::Main(), nullptr);

    auto& untagged = scene.CreateGameObject("Plain").AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), nullptr) << "an untagged camera is never Main";

    auto& high = scene.CreateGameObject("High");
    high.SetTag(Camera::kMainCameraTag);
    auto& highCamera = high.AddComponent<Camera>();
    highCamera.SetDepth(5);
    auto& low = scene.CreateGameObject("Low");
    low.SetTag(Camera::kMainCameraTag);
    auto& lowCamera = low.AddComponent<Camera>();
    lowCamera.SetDepth(-1);
    EXPECT_EQ(Camera::Main(), &lowCamera);

    low.SetActive(false);
    EXPECT_EQ(Camera::Main(), &highCamera);
    highCamera.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);

    // AllCameras: active ones by depth.
    low.SetActive(true);
    auto all = Camera::AllCameras();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], &lowCamera);
    EXPECT_EQ(all[1], &untagged);
}

}  // namespace
