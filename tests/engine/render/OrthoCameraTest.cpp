/*
 * Checks the letterbox computation and the orthographic camera's conversions as plain arithmetic,
 * with no renderer. The letterbox fits a 540:960 area into a window; that rect is the kind of
 * value the camera takes as its screenArea. The camera then maps world points through its
 * viewport, a fraction of that area, to pixels with y pointing up. Tables hold hand-computed
 * results, and other tests check rules such as whole-pixel edges and finite output.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/OrthoCamera.hpp"

namespace {

using engine::ComputeLetterbox;
using engine::OrthoCamera;
using engine::Rect;
using engine::Vector2;

constexpr float kPortrait = 540.0f / 960.0f;

TEST(Letterbox, FitsThePortraitAreaCentredWithBars) {
    struct Case {
        int w, h;
        Rect expected;
    };
    // For 1920 x 1080 the ideal width is 1080 * 0.5625 = 607.5, rounded to 608, which leaves (1920
    // - 608) / 2 = 656 on each side. At 541 the half-pixel bar rounds down to 0.
    const Case cases[] = {
        {540, 960, {0, 0, 540, 960}},       // exact
        {1080, 1920, {0, 0, 1080, 1920}},   // same aspect, larger
        {1000, 960, {230, 0, 540, 960}},    // too wide: bars left and right
        {540, 1200, {0, 120, 540, 960}},    // too tall: bars top and bottom
        {1920, 1080, {656, 0, 608, 1080}},  // landscape monitor
        {541, 960, {0, 0, 540, 960}},       // one spare column goes to the right bar
        {0, 960, {0, 0, 0, 0}},             // minimised window
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        Rect r = ComputeLetterbox(c.w, c.h, kPortrait);
        EXPECT_EQ(r, c.expected);
    }
}

TEST(Letterbox, EdgesAreWholePixelsAndInsideTheOutput) {
    for (int w = 300; w < 1400; w += 37) {
        for (int h = 300; h < 1400; h += 41) {
            Rect r = ComputeLetterbox(w, h, kPortrait);
            ASSERT_EQ(r.x, std::floor(r.x));
            ASSERT_EQ(r.y, std::floor(r.y));
            ASSERT_EQ(r.width, std::floor(r.width));
            ASSERT_GE(r.x, 0);
            ASSERT_GE(r.y, 0);
            ASSERT_LE(r.x + r.width, w);
            ASSERT_LE(r.y + r.height, h);
            // Whole pixels can't hold the ratio exactly: one pixel of width shifts it by 1 /
            // height, so the tolerance tightens as the area grows.
            ASSERT_NEAR(r.width / r.height, kPortrait, 2.0 / std::min(r.width, r.height));
        }
    }
}

TEST(OrthoCamera, MapsWorldToScreenAndBack) {
    OrthoCamera cam;  // size 5 over 960 px: 96 px per unit, centre (270, 480)
    struct Case {
        Vector2 position;
        float size;
        Rect viewport;
        Rect screen;
        Vector2 world;
        Vector2 expectedScreen;
    };
    // The scale is the viewport's pixel height over twice the size. For the lower half that is 480
    // / 10 = 48 px per unit around the centre (270, 240), so world (1, 0) lands at 318.
    const Case cases[] = {
        {{0, 0}, 5, {0, 0, 1, 1}, {0, 0, 540, 960}, {0, 0}, {270, 480}},
        {{0, 0}, 5, {0, 0, 1, 1}, {0, 0, 540, 960}, {1, 2}, {366, 672}},
        {{0, 0}, 5, {0, 0, 1, 1}, {0, 0, 540, 960}, {0, -5}, {270, 0}},         // bottom edge
        {{2, 1}, 5, {0, 0, 1, 1}, {0, 0, 540, 960}, {2, 1}, {270, 480}},        // camera moved
        {{0, 0}, 10, {0, 0, 1, 1}, {0, 0, 540, 960}, {1, 0}, {318, 480}},       // zoomed out: 48 px/unit
        {{0, 0}, 5, {0, 0, 1, 1}, {230, 0, 540, 960}, {0, 0}, {500, 480}},      // letterboxed window
        {{0, 0}, 5, {0.5f, 0, 0.5f, 1}, {0, 0, 540, 960}, {0, 0}, {405, 480}},  // right half viewport
        {{0, 0}, 5, {0, 0, 1, 0.5f}, {0, 0, 540, 960}, {1, 0}, {318, 240}},     // lower half: 48 px/unit
    };
    for (const auto& c : cases) {
        // The camera is shared by the cases, so each one sets all four fields and nothing carries
        // over.
        cam.position = c.position;
        cam.orthographicSize = c.size;
        cam.viewport = c.viewport;
        cam.screenArea = c.screen;
        Vector2 s = cam.WorldToScreen(c.world);
        EXPECT_NEAR(s.x, c.expectedScreen.x, 1e-3);
        EXPECT_NEAR(s.y, c.expectedScreen.y, 1e-3);
        // Converts the computed point back, not the expected one, so this checks that the two
        // conversions undo each other.
        Vector2 back = cam.ScreenToWorld(s);
        EXPECT_NEAR(back.x, c.world.x, 1e-4);
        EXPECT_NEAR(back.y, c.world.y, 1e-4);
    }
}

TEST(OrthoCamera, ViewportCornersAreTheViewEdges) {
    OrthoCamera cam;
    cam.position = {1, -2};
    cam.orthographicSize = 8;
    Vector2 half = cam.HalfExtents();
    // The size is half the view's height, so the half width is 8 * 0.5625 = 4.5 and the view spans
    // -3.5 to 5.5 across and -10 to 6 up.
    EXPECT_NEAR(half.x, 8 * kPortrait, 1e-4);
    Vector2 lowerLeft = cam.ViewportToWorld({0, 0});
    Vector2 upperRight = cam.ViewportToWorld({1, 1});
    EXPECT_NEAR(lowerLeft.x, 1 - half.x, 1e-4);
    EXPECT_NEAR(lowerLeft.y, -10, 1e-4);
    EXPECT_NEAR(upperRight.x, 1 + half.x, 1e-4);
    EXPECT_NEAR(upperRight.y, 6, 1e-4);
    // The viewport corner lands on the pixel rect's corner.
    Vector2 s = cam.WorldToScreen(upperRight);
    EXPECT_NEAR(s.x, 540, 1e-3);
    EXPECT_NEAR(s.y, 960, 1e-3);
    Vector2 v = cam.WorldToViewport({1, -2});
    EXPECT_NEAR(v.x, 0.5f, 1e-5);
    EXPECT_NEAR(v.y, 0.5f, 1e-5);
}

TEST(OrthoCamera, DegenerateSizesDoNotDivideByZero) {
    OrthoCamera cam;
    cam.orthographicSize = 0;
    Vector2 w = cam.ScreenToWorld({10, 10});
    // With no view height every pixel maps to the camera's own position, compared exactly.
    EXPECT_EQ(w, cam.position);
    // A valid size again, so the empty screen area is the only degenerate input left.
    cam.orthographicSize = 5;
    cam.screenArea = {0, 0, 0, 0};
    EXPECT_EQ(cam.ScreenToWorld({10, 10}), cam.position);
}

}  // namespace
