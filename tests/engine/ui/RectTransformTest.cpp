/*
 * Checks where anchors, pivots, offsets and parent transforms put a rectangle on screen, and how
 * the canvas picks its scale. Each test builds its own world and canvas, places boxes through the
 * test kit and compares screen rectangles with hand-worked numbers. Screen coordinates start at
 * the lower left with y up, unlike the top-down boxes of the layout tests. Changes are read back
 * straight after they are made, with no layout rebuild between.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiTestKit.hpp"

namespace {

using engine::Rect;
using engine::Vector2;
using engine::ui::Axis;
using uitest::NearRect;
using uitest::Place;

struct LayoutCase {
    const char* name;
    // The size is added to the span between the anchors: it is the whole size where they coincide,
    // and an inset when negative on a stretched axis.
    Vector2 anchorMin, anchorMax, pivot, pos, size;
    Rect screen;  // expected screen box
};

// A 1080 x 1920 canvas on a 540 x 960 screen: half a pixel per unit.
TEST(RectTransform, AnchorsAndPivotsPlaceRectanglesOnAScaledCanvas) {
    // Positions are in canvas units and are halved at the end. The upper-left case puts its corner
    // at 20, 1920 - 30 = 1890, so a box 100 high has its bottom at 1790, and halving gives 10,
    // 895. The full stretch is 1080 - 100 by 1920 - 200 units, which is 490 x 860 pixels.
    const LayoutCase cases[] = {
        {"centre default", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 100}, {245, 455, 50, 50}},
        {"upper-left corner", {0, 1}, {0, 1}, {0, 1}, {20, -30}, {200, 100}, {10, 895, 100, 50}},
        {"lower-right corner", {1, 0}, {1, 0}, {1, 0}, {-40, 60}, {100, 100}, {470, 30, 50, 50}},
        {"pivot lower-left", {.5f, .5f}, {.5f, .5f}, {0, 0}, {0, 0}, {100, 50}, {270, 480, 50, 25}},
        {"pivot upper-right", {.5f, .5f}, {.5f, .5f}, {1, 1}, {10, 10}, {100, 50}, {225, 460, 50, 25}},
        {"full stretch with insets", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-100, -200}, {25, 50, 490, 860}},
        {"horizontal stretch", {0, .5f}, {1, .5f}, {.5f, .5f}, {0, 100}, {-80, 100}, {20, 505, 500, 50}},
        {"top band, pivot top", {0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 300}, {0, 810, 540, 150}},
    };
    for (const auto& c : cases) {
        uitest::World w;
        auto& canvas = w.MakeCanvas("Main", 0);
        EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 0.5f);
        auto& rt = Place(canvas.GetTransform(), c.name, c.anchorMin, c.anchorMax, c.pivot, c.pos, c.size);
        Rect got = rt.ScreenRect();
        EXPECT_TRUE(NearRect(got, c.screen))
            << c.name << ": got " << got.x << "," << got.y << " " << got.width << "x" << got.height;
    }
}

TEST(RectTransform, NestedRectanglesFollowTheirParentsResizeScaleAndRotation) {
    uitest::World w;
    // The screen matches the canvas's 1080 x 1920, so one unit is one pixel and the panel is
    // centred at 540, 960.
    auto& canvas = w.MakeCanvas("Main", 0, {0, 0, 1080, 1920});
    auto& panel = uitest::Box(canvas.GetTransform(), "Panel", {0, 0}, {600, 400});
    // Pinned 10 units inside the panel's upper-right corner.
    auto& badge = Place(panel.GetTransform(), "Badge", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 50});
    EXPECT_TRUE(NearRect(badge.ScreenRect(), {780, 1100, 50, 50}));

    panel.SetSizeDelta({800, 400});  // the badge rides on the corner
    EXPECT_TRUE(NearRect(badge.ScreenRect(), {880, 1100, 50, 50}));

    panel.SetLocalScale({0.5f, 0.5f, 1});
    // Scaling works about the panel's centre and shrinks the badge's inset too: the panel's corner
    // moves to 740, 1060, the badge's to 735, 1055, and its size halves to 25.
    EXPECT_TRUE(NearRect(badge.ScreenRect(), {710, 1030, 25, 25}));

    panel.SetLocalScale({1, 1, 1});
    panel.SetLocalRotationZ(90);  // the upper-right corner turns to the upper-left
    auto corners = badge.GetWorldCorners();
    // Before turning, this corner is 390, 190 from the panel's centre. A quarter turn
    // counter-clockwise maps x, y to -y, x, giving -190, 390.
    EXPECT_NEAR(corners[2].x, 540 - 190, 0.01f);  // the badge's own upper-right corner
    EXPECT_NEAR(corners[2].y, 960 + 390, 0.01f);
    EXPECT_TRUE(badge.RectangleContainsScreenPoint({540 - 165, 960 + 365}));
    EXPECT_FALSE(badge.RectangleContainsScreenPoint({540 + 370, 960 + 165}));  // where it was before turning
    Vector2 local;
    // Asserted because local is worth reading only when the conversion succeeded.
    ASSERT_TRUE(badge.ScreenPointToLocalPoint({540 - 190, 960 + 390}, local));
    EXPECT_NEAR(local.x, 0, 0.01f);
    EXPECT_NEAR(local.y, 0, 0.01f);  // the pivot is that corner
}

TEST(RectTransform, OutsideEditsOfTheTransformMoveTheAnchoredPosition) {
    uitest::World w;
    auto& canvas = w.MakeCanvas("Main", 0, {0, 0, 1080, 1920});
    auto& box = uitest::Box(canvas.GetTransform(), "Box", {10, 20}, {100, 100});
    auto version = box.Version();
    box.GetTransform().SetLocalPosition({50, 60, 0});  // a tween or a script moving the Transform
    // The box is anchored at its parent's centre, so the local and the anchored position are the
    // same numbers here.
    EXPECT_EQ(box.AnchoredPosition(), (Vector2{50, 60}));
    // The version has to rise for an edit made through the Transform too, so that code comparing
    // versions notices it.
    EXPECT_GT(box.Version(), version);

    // Re-parenting keeps the world placement, through the anchored position.
    auto& other = Place(canvas.GetTransform(), "Other", {0, 0}, {0, 0}, {0, 0}, {100, 100}, {200, 200});
    box.GetTransform().SetParent(&other.GetTransform(), true);
    Rect got = box.ScreenRect();
    // The box's centre stays at 540 + 50, 960 + 60, so its lower-left corner is 540, 970 whatever
    // the new parent's place.
    EXPECT_TRUE(NearRect(got, {540, 970, 100, 100})) << got.x << "," << got.y << " " << box.AnchoredPosition().x;
}

TEST(RectTransform, SizeWithCurrentAnchorsKeepsStretching) {
    uitest::World w;
    auto& canvas = w.MakeCanvas("Main", 0, {0, 0, 1080, 1920});
    auto& band = Place(canvas.GetTransform(), "Band", {0, 0}, {1, 0}, {.5f, 0}, {0, 0}, {0, 100});
    band.SetSizeWithCurrentAnchors(Axis::Vertical, 250);
    // Across, the anchors already span 1080, so reaching 1000 takes a size delta of -80, and the
    // centred pivot leaves 40 free at each side. The vertical anchors coincide, and the pivot at
    // the bottom makes the band grow upwards from 0.
    band.SetSizeWithCurrentAnchors(Axis::Horizontal, 1000);
    EXPECT_EQ(band.AnchorMax(), (Vector2{1, 0}));
    EXPECT_TRUE(NearRect(band.ScreenRect(), {40, 0, 1000, 250}));
}

TEST(Canvas, ScaleFactorMatchesWidthHeightOrABlend) {
    struct Case {
        Rect screen;
        float match, scale;
    };
    // The ratios are screen width over 1080 and screen height over 1920. For 1080 x 960 they are 1
    // and 0.5, and a match of 0.5 blends them as a geometric mean, the square root of 0.5 or about
    // 0.707, not the average 0.75.
    const Case cases[] = {
        {{0, 0, 540, 960}, 0, 0.5f},
        {{0, 0, 540, 960}, 1, 0.5f},
        {{0, 0, 1080, 960}, 0, 1.0f},
        {{0, 0, 1080, 960}, 1, 0.5f},
        {{0, 0, 1080, 960}, 0.5f, std::sqrt(0.5f)},
    };
    for (const auto& c : cases) {
        uitest::World w;
        auto& canvas = w.MakeCanvas("Main", 0, c.screen);
        canvas.SetMatchWidthOrHeight(c.match);
        // Applies the screen again after the match value has changed, before the scale is read.
        canvas.ApplyScreen();
        EXPECT_NEAR(canvas.ScaleFactor(), c.scale, 1e-5f);
        // The canvas fills its screen rect whatever the scale.
        EXPECT_TRUE(NearRect(canvas.GetRectTransform()->ScreenRect(), c.screen, 0.05f));
    }
}

}  // namespace
