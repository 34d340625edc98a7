#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "ScrollTestKit.hpp"
#include "engine/ui/ScrollRect.hpp"

namespace {

using engine::Vector2;
using engine::ui::ScrollRect;
using Movement = engine::ui::ScrollRect::MovementType;

// A 400 x 400 view (200 x 200 screen pixels at the canvas's 0.5 scale,
// centred at 270, 480) over a 1200-unit-tall list: the content's anchored y
// runs from 0 (top shown) to 800 (bottom shown).
class ScrollRectTest : public ::testing::Test, public uitest::Frames {
protected:
    ScrollRectTest() : canvas(world.MakeCanvas("Main", 0)) {
        scroll = &engine::ui::CreateScrollView("List", canvas.GetTransform(), {400, 400});
        scroll->SetHorizontal(false);
        content().SetSizeDelta({0, 1200});
    }
    engine::ui::RectTransform& content() { return *scroll->Content(); }
    float y() { return content().AnchoredPosition().y; }

    // Drags from the view's centre by dy screen pixels in steps of one frame each, then lets go.
    void Fling(float dy, int steps) {
        Vector2 p{270, 480};
        Down(p);
        Frame();
        for (int i = 1; i <= steps; ++i) {
            Move({p.x, p.y + dy * static_cast<float>(i) / static_cast<float>(steps)});
            Frame();
        }
        Up({p.x, p.y + dy});
        Frame();
    }

    engine::ui::Canvas& canvas;
    ScrollRect* scroll = nullptr;
};

TEST_F(ScrollRectTest, DragMovesContentWithTheFingerFromWhereTheDragBegan) {
    Down({270, 480});
    Frame();
    Move({270, 500});  // past the 10-pixel threshold: the drag begins here
    Frame();
    EXPECT_TRUE(scroll->IsDragging());
    EXPECT_FLOAT_EQ(y(), 0);
    Move({270, 560});  // 60 more pixels up = 120 canvas units
    Frame();
    EXPECT_FLOAT_EQ(y(), 120);
    Move({300, 540});  // sideways is ignored on a vertical list
    Frame();
    EXPECT_FLOAT_EQ(y(), 80);
    EXPECT_FLOAT_EQ(content().AnchoredPosition().x, 0);
    Up({300, 540});
    Frame();
    EXPECT_FALSE(scroll->IsDragging());
}

TEST_F(ScrollRectTest, InertiaDecaysByTheDecelerationRatePerSecond) {
    Fling(60, 6);  // 20 canvas units a frame, well inside the list
    Frame();
    const float v0 = scroll->Velocity().y;
    const float released = y();
    ASSERT_GT(v0, 100);
    Frame(60);
    EXPECT_GT(y(), released);  // kept gliding
    EXPECT_NEAR(scroll->Velocity().y / v0, 0.135f, 0.002f);
    Frame(600);
    EXPECT_EQ(scroll->Velocity().y, 0);  // stopped, not crawling forever
    const float stopped = y();
    Frame(10);
    EXPECT_EQ(y(), stopped);
    EXPECT_LE(stopped, 800);
}

TEST_F(ScrollRectTest, FlingPastTheEndStopsAtTheEdgeByMovementType) {
    struct Case {
        Movement movement;
        bool overshoots;
    };
    for (Case c : {Case{Movement::Elastic, true}, Case{Movement::Clamped, false}}) {
        content().SetAnchoredPosition({0, 700});
        scroll->StopMovement();
        scroll->SetMovementType(c.movement);
        Frame();
        float highest = 0;
        Vector2 p{270, 480};
        Down(p);
        Frame();
        for (int i = 1; i <= 5; ++i) {
            Move({p.x, p.y + 40.0f * static_cast<float>(i)});
            Frame();
            highest = std::max(highest, y());
        }
        Up({p.x, p.y + 200});
        for (int i = 0; i < 600 && (scroll->Velocity().y != 0 || std::fabs(y() - 800) > 0.01f); ++i) {
            Frame();
            highest = std::max(highest, y());
        }
        EXPECT_NEAR(y(), 800, 0.01f) << static_cast<int>(c.movement);
        EXPECT_EQ(scroll->Velocity().y, 0) << static_cast<int>(c.movement);
        if (c.overshoots) {
            EXPECT_GT(highest, 800);
            EXPECT_LT(highest, 800 + 400);  // the rubber band never gives more than the view's size
        } else {
            EXPECT_FLOAT_EQ(highest, 800);
        }
        EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0, 1e-4f);
    }
}

TEST_F(ScrollRectTest, NormalizedPositionRoundTripsOnBothAxes) {
    scroll->SetHorizontal(true);
    content().SetAnchors({0, 1}, {0, 1});
    content().SetPivot({0, 1});
    content().SetSizeDelta({1000, 1200});  // 600 units hidden across, 800 down
    content().SetAnchoredPosition({0, 0});
    EXPECT_EQ(scroll->NormalizedPosition(), (Vector2{0, 1}));  // left and top shown
    const Vector2 cases[] = {{0, 0}, {0.25f, 0.75f}, {0.5f, 0.5f}, {1, 0.1f}, {1, 1}};
    for (Vector2 n : cases) {
        scroll->SetNormalizedPosition(n);
        EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), n.x, 1e-4f);
        EXPECT_NEAR(scroll->VerticalNormalizedPosition(), n.y, 1e-4f);
        EXPECT_NEAR(content().AnchoredPosition().x, -600 * n.x, 0.01f);
        EXPECT_NEAR(content().AnchoredPosition().y, 800 * (1 - n.y), 0.01f);
    }
    // A list that fits has nowhere to go.
    content().SetSizeDelta({300, 300});
    content().SetAnchoredPosition({0, 0});
    scroll->SetNormalizedPosition({0.5f, 0.5f});
    EXPECT_EQ(content().AnchoredPosition(), (Vector2{0, 0}));
}

TEST_F(ScrollRectTest, ValueChangedOncePerFrameThatMovedTheContent) {
    std::vector<Vector2> seen;
    auto listen = scroll->OnValueChanged().AddListener([&](Vector2 n) { seen.push_back(n); });
    Frame(3);
    EXPECT_TRUE(seen.empty());
    scroll->SetVerticalNormalizedPosition(0.5f);
    scroll->SetVerticalNormalizedPosition(0.25f);
    Frame(3);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NEAR(seen[0].y, 0.25f, 1e-4f);
}

}  // namespace
