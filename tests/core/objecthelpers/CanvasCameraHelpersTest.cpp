// Camera and canvas helpers: visibility in the viewport, world points on canvases, corners on the screen,
// rectangle bounds in another space, and overlap of centred rectangles.

#include <gtest/gtest.h>

#include <cmath>

#include "core/objecthelpers/CameraExtensions.hpp"
#include "core/objecthelpers/ComponentExtensions.hpp"
#include "core/objecthelpers/RectExtensions.hpp"
#include "core/objecthelpers/RectTransformExtensions.hpp"
#include "core/objecthelpers/TransformExtensions.hpp"
#include "core/objecthelpers/Vector3Extensions.hpp"
#include "engine/render/components/Camera.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiFactory.hpp"

namespace {

using engine::Camera;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;
using engine::ui::Canvas;
using engine::ui::RectTransform;
using vorel::CameraExtensions;
using vorel::ComponentExtensions;
using vorel::RectTransformExtensions;
using vorel::TransformExtensions;

// Only x and y are compared. Some callers pass a Vector3, whose z is dropped on the way in, so a
// test that cares about depth must check z itself. The tolerance of 1e-3 leaves room for float
// rounding in coordinates up to about 1400.
void ExpectNear(Vector2 actual, Vector2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

// A 1080 x 1920 game area, a main camera of size 5 at the origin (it sees x in [-2.8125, 2.8125] and y in
// [-5, 5]) and a root canvas filling the screen at scale 1.
class CanvasCameraHelpers : public ::testing::Test {
protected:
    // The half width the camera sees follows from the screen's shape: 5 * 1080 / 1920 = 2.8125.
    // The tag makes this camera the one Camera::Main() returns, which the calls without an
    // explicit camera rely on.
    void SetUp() override {
        Camera::SetScreenSize({1080, 1920});
        camera.GetGameObject().SetTag(Camera::kMainCameraTag);
        root.SetScreenRect({0, 0, 1080, 1920});
    }
    // The screen size is static state of Camera, so it outlives the fixture and would reach later
    // tests in the same process if it were not put back.
    void TearDown() override { Camera::SetScreenSize(savedScreen); }

    // Makes a UI object under parent and places it by its anchored position, the offset from the
    // parent's centre in these tests. The component pointer is dereferenced unchecked, so
    // CreateUiObject must supply a RectTransform.
    RectTransform& Box(const char* name, engine::Transform& parent, Vector2 anchored, Vector2 size = {100, 100}) {
        auto& rt = *engine::ui::CreateUiObject(name, parent).GetComponent<RectTransform>();
        rt.SetAnchoredPosition(anchored);
        rt.SetSizeDelta(size);
        return rt;
    }

    // Read while the fixture is being constructed, before SetUp changes the size, so it holds the
    // value that TearDown has to restore.
    Vector2 savedScreen = Camera::ScreenSize();
    // Must stay declared before the references below: members are initialised in order, and scene,
    // camera and root are each made from the one before them or from this manager.
    engine::SceneManager scenes;
    engine::Scene& scene = scenes.CreateScene("Test");
    Camera& camera = scene.CreateGameObject("Camera").AddComponent<Camera>();
    Canvas& root = engine::ui::CreateCanvas(scene, "Root");
};

TEST_F(CanvasCameraHelpers, VisibleMeansInsideTheViewportEdgesIncluded) {
    struct Case {
        Vector3 pos;
        bool visible;
    };
    // The corner (2.8125, 5) maps to viewport (1, 1) and still counts. At x = 2.82 the viewport x
    // is (2.82 / 2.8125 + 1) / 2, about 1.001, which is already outside.
    const Case cases[] = {
        {{0, 0, 0}, true},      {{2.8125f, 5, 0}, true}, {{-2.8125f, -5, 0}, true},
        {{2.82f, 0, 0}, false}, {{0, -5.01f, 0}, false}, {{0, 0, -100}, true},  // depth plays no part
    };
    engine::Transform& probe = scene.CreateGameObject("Probe").GetTransform();
    for (const auto& c : cases) {
        // Two of the four calls read the position from the transform, so the probe has to move
        // before the checks. All four entry points must agree on each case.
        probe.SetPosition(c.pos);
        EXPECT_EQ(vorel::Vector3Extensions::IsVisibleToCamera(c.pos, &camera), c.visible) << c.pos.x << ", " << c.pos.y;
        EXPECT_EQ(TransformExtensions::IsVisibleToCamera(&probe, &camera), c.visible);
        EXPECT_EQ(CameraExtensions::CanSee(&camera, c.pos), c.visible);
        EXPECT_EQ(CameraExtensions::CanSee(&camera, &probe), c.visible);
    }
    // A missing camera or transform means "not visible" rather than a crash.
    EXPECT_FALSE(vorel::Vector3Extensions::IsVisibleToCamera({}, nullptr));
    EXPECT_FALSE(TransformExtensions::IsVisibleToCamera(nullptr, &camera));
    EXPECT_FALSE(TransformExtensions::IsVisibleToCamera(&probe, nullptr));
}

TEST_F(CanvasCameraHelpers, WorldToCanvasSpreadsTheViewportOverTheCanvasSize) {
    Canvas& inner = engine::ui::CreateUiObject("Inner", root.GetTransform()).AddComponent<Canvas>();
    // A size unlike the root's, so the results show which canvas was measured.
    inner.GetRectTransform()->SetSizeDelta({100, 200});
    ExpectNear(ComponentExtensions::WorldToCanvas(root, {0, 0, 0}), {0, 0}, "centre");
    // The result is (viewport - 0.5) * canvas size, measured from the centre: viewport (1, 1)
    // gives (0.5 * 1080, 0.5 * 1920) = (540, 960).
    ExpectNear(ComponentExtensions::WorldToCanvas(root, {2.8125f, 5, 0}), {540, 960}, "upper right");
    ExpectNear(ComponentExtensions::WorldToCanvas(root, {-2.8125f, 0, 0}), {-540, 0}, "left edge");
    ExpectNear(ComponentExtensions::WorldToCanvas(inner, {2.8125f, 5, 0}), {50, 100}, "the inner canvas's size");
    // Called on the inner canvas but measured on the root, so the same point gives (540, 960)
    // instead of (50, 100).
    ExpectNear(ComponentExtensions::WorldToRootCanvas(inner, {2.8125f, 5, 0}), {540, 960}, "the root's size");

    // An explicit camera wins over the main one.
    Camera& side = scene.CreateGameObject("Side").AddComponent<Camera>();
    side.GetTransform().SetPosition({2.8125f, 0, 0});
    // The point lies at the side camera's centre, hence (0, 0). The main camera would have given
    // (540, 0).
    ExpectNear(ComponentExtensions::WorldToCanvas(root, {2.8125f, 0, 0}, &side), {0, 0}, "explicit camera");
}

TEST_F(CanvasCameraHelpers, WorldToCanvasWithoutAnyCameraGivesTheCentre) {
    camera.GetGameObject().SetTag("Untagged");
    // Stops the test here if some camera is still the main one, since the first check below would
    // then say nothing about the fallback.
    ASSERT_EQ(Camera::Main(), nullptr);
    ExpectNear(ComponentExtensions::WorldToCanvas(root, {1, 1, 0}), {0, 0}, "no camera");
    // Losing the tag only hides the camera from Camera::Main(); passed explicitly, it still works.
    ExpectNear(ComponentExtensions::WorldToCanvas(root, {2.8125f, 5, 0}, &camera), {540, 960}, "given camera");
}

TEST_F(CanvasCameraHelpers, RootCanvasPositionUsesTheRootsScaledSpace) {
    root.SetScreenRect({0, 0, 540, 960});  // scale 0.5, centre at (270, 480)
    Canvas& inner = engine::ui::CreateUiObject("Inner", root.GetTransform()).AddComponent<Canvas>();
    RectTransform& item = Box("Item", inner.GetTransform(), {});
    // Set in world space, 50 and 100 pixels from the root's centre. Dividing by the scale of 0.5
    // gives the expected (100, 200).
    item.GetTransform().SetPosition({270 + 50, 480 + 100, 0});
    const Vector3 p = TransformExtensions::GetRootCanvasPosition(item.GetTransform());
    ExpectNear(p, {100, 200}, "canvas units of the root");
    // The camera has no canvas above it, so the answer is zero.
    EXPECT_EQ(TransformExtensions::GetRootCanvasPosition(camera.GetTransform()), Vector3::Zero()) << "no canvas";
}

TEST_F(CanvasCameraHelpers, CornersOnTheLeftAndBottomEdgesAreOnScreen) {
    struct Case {
        const char* name;
        Vector2 anchored;  // the canvas centre is (540, 960); boxes are 100 x 100
        int visible;
    };
    // The left and bottom edges are inclusive, the right and top ones are not. The box at (-490,
    // -910) spans (0, 0) to (100, 100) and keeps all four corners. The one at (490, 910) spans
    // (980, 1820) to (1080, 1920), and only its lower-left corner counts. At (540, 0) the corners
    // have x 1030 and 1130, so two are on screen.
    const Case cases[] = {
        {"centred", {0, 0}, 4},
        {"lower-left corner on (0, 0)", {-490, -910}, 4},
        {"upper-right corner on (1080, 1920)", {490, 910}, 1},
        {"across the right edge", {540, 0}, 2},
        {"off screen", {2000, 0}, 0},
    };
    for (const auto& c : cases) {
        RectTransform& box = Box(c.name, root.GetTransform(), c.anchored);
        EXPECT_EQ(RectTransformExtensions::CountCornersVisibleFrom(box), c.visible) << c.name;
        // Fully visible means all four corners count, visible means at least one does; both are
        // checked against the same number.
        EXPECT_EQ(RectTransformExtensions::IsFullyVisibleFrom(box), c.visible == 4) << c.name;
        EXPECT_EQ(RectTransformExtensions::IsVisibleFrom(box), c.visible > 0) << c.name;
    }
    // The screen is the root canvas's area, wherever the letterbox puts it.
    root.SetScreenRect({200, 0, 1080, 1920});
    // The centre is at x = 200 + 540 - 490 = 250, so the left corners lie exactly on the moved
    // canvas's left edge, which still counts.
    RectTransform& leftEdge = Box("left", root.GetTransform(), {-490, 0});  // x from 200 to 300
    EXPECT_EQ(RectTransformExtensions::CountCornersVisibleFrom(leftEdge), 4);
}

TEST_F(CanvasCameraHelpers, BoundsInAnotherSpaceEncloseTheTurnedCorners) {
    RectTransform& box = Box("Box", root.GetTransform(), {30, -20});
    box.SetLocalRotationZ(45);
    const vorel::Bounds b = RectTransformExtensions::TransformBoundsTo(&box, root.GetTransform());
    ExpectNear(b.center, {30, -20}, "centre in the canvas's space");
    // Extents are half sizes. A square of side 100 turned by 45 degrees reaches half its diagonal
    // along each axis, 50 * sqrt(2), about 70.7.
    ExpectNear(b.extents, {50 * std::sqrt(2.0f), 50 * std::sqrt(2.0f)}, "turned square");
    // A null source gives default bounds.
    EXPECT_EQ(RectTransformExtensions::TransformBoundsTo(nullptr, root.GetTransform()), vorel::Bounds{});

    // The rectangle's x and y are the box's centre, (540 + 30, 960 - 20) = (570, 940), not a
    // corner, and its size ignores the rotation.
    const Rect simple = RectTransformExtensions::SimpleRect(box);
    EXPECT_NEAR(simple.x, 570, 1e-3f);
    EXPECT_NEAR(simple.y, 940, 1e-3f);
    EXPECT_EQ(simple.width, 100);
    EXPECT_EQ(simple.height, 100);
}

TEST_F(CanvasCameraHelpers, WorldToScreenSpaceLandsOnTheCanvasPlane) {
    root.SetScreenRect({100, 50, 1080, 1920});  // a letterbox offset between camera and UI pixels
    engine::Transform& plane = root.GetTransform();
    // Replaces z alone and keeps x and y, which are read after the rectangle has moved the canvas.
    // Depth 3 differs from the world point's 7, so the last check can tell them apart.
    plane.SetPosition(vorel::Vector3Extensions::With(plane.Position(), std::nullopt, std::nullopt, 3.0f));
    const Vector3 p = CameraExtensions::WorldToScreenSpace(camera, root, {1, 2, 7});
    // The camera's pixels start at its own corner, so the canvas offset is added: (732, 1344) +
    // (100, 50) = (832, 1394).
    const Vector2 expected = camera.WorldToScreenPoint({1, 2}) + Vector2{100, 50};
    ExpectNear(p, expected, "over the world point");
    EXPECT_NEAR(p.z, 3, 1e-5f) << "on the canvas plane, not at the world depth";
}

TEST(RectExtensions, CentredRectanglesCollideWhenTouching) {
    struct Case {
        Rect a, b;
        bool collide;
    };
    // Here x and y are centres, so two rectangles collide when their distance on both axes is at
    // most half the sum of their sizes. Widths 2 and 2 touch at distance 2 and part at 2.01. The
    // last pair meets only at a corner: 1.5 on both axes against (2 + 1) / 2 = 1.5.
    const Case cases[] = {
        {{0, 0, 2, 2}, {2, 0, 2, 2}, true},                                              // touching on the right
        {{0, 0, 2, 2}, {2.01f, 0, 2, 2}, false},  {{0, 0, 2, 2}, {0, -2, 2, 2}, true},   // touching below
        {{0, 0, 2, 2}, {0, 2.5f, 2, 2}, false},   {{0, 0, 10, 10}, {1, 1, 1, 1}, true},  // inside
        {{0, 0, 2, 2}, {1.5f, 1.5f, 1, 1}, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(vorel::RectExtensions::CollidesWith(c.a, c.b), c.collide) << c.b.x << ", " << c.b.y;
        EXPECT_EQ(vorel::RectExtensions::CollidesWith(c.b, c.a), c.collide) << "symmetric";
    }
}

TEST(CameraExtensions, AngleProportionScalesAlongTheTangent) {
    // The tangent is scaled, not the angle: atan(2 * tan 45°) is about 63.4 degrees, not 90. A
    // factor of 1 returns the angle, and the sign is kept.
    EXPECT_NEAR(CameraExtensions::AngleProportion(45, 2), std::atan(2.0f) * engine::math::kRad2Deg, 1e-4f);
    EXPECT_NEAR(CameraExtensions::AngleProportion(30, 1), 30, 1e-4f);
    EXPECT_NEAR(CameraExtensions::AngleProportion(-30, 1), -30, 1e-4f);
    EXPECT_NEAR(CameraExtensions::AngleProportion(0, 5), 0, 1e-4f);
}

}  // namespace
