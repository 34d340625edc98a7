// Centring a scroll view on a child: the offset from the view's centre over the scrollable length, clamped.

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/objecthelpers/detail/ScrollMath.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiFactory.hpp"

namespace {

using engine::Vector2;
using engine::ui::RectTransform;
namespace detail = vorel::detail;

// A 200 x 100 view over a 600 x 100 content strip: 400 units to scroll horizontally, none vertically.
class ScrollMath : public ::testing::Test {
protected:
    RectTransform& Box(const char* name, engine::Transform& parent, Vector2 anchored, Vector2 size) {
        auto& rt = *engine::ui::CreateUiObject(name, parent).GetComponent<RectTransform>();
        rt.SetAnchoredPosition(anchored);
        rt.SetSizeDelta(size);
        return rt;
    }

    // Each member below is built from the ones above it, down to content inside view, so the
    // declaration order has to stay.
    engine::SceneManager scenes;
    engine::Scene& scene = scenes.CreateScene("Test");
    engine::ui::Canvas& canvas = engine::ui::CreateCanvas(scene, "Root");
    RectTransform& view = Box("View", canvas.GetTransform(), {0, 0}, {200, 100});
    RectTransform& content = Box("Content", view.GetTransform(), {0, 0}, {600, 100});
};

TEST_F(ScrollMath, DistanceIsMeasuredOverTheScrollableLength) {
    // The scrollable length is 600 - 200 = 400, so 100 units give 0.25.
    EXPECT_FLOAT_EQ(detail::NormalizeScrollDistance(view, &content, 0, 100), 0.25f);
    // A full length backwards gives -1: the distance is signed and is not limited to 0..1 at this
    // stage.
    EXPECT_FLOAT_EQ(detail::NormalizeScrollDistance(view, &content, 0, -400), -1.0f);
    // Content and view are both 100 high; the zero length yields 0 instead of a division by it.
    EXPECT_EQ(detail::NormalizeScrollDistance(view, &content, 1, 50), 0) << "nothing to scroll vertically";
    EXPECT_EQ(detail::NormalizeScrollDistance(view, &content, 2, 50), 0) << "flat UI has no depth to scroll";
    EXPECT_EQ(detail::NormalizeScrollDistance(view, nullptr, 0, 100), 0) << "no content: nothing to scroll";
    // Axis 2 is still a valid index, but one past it or below 0 throws.
    EXPECT_THROW(detail::NormalizeScrollDistance(view, &content, 3, 1), std::out_of_range);
    EXPECT_THROW(detail::NormalizeScrollDistance(view, &content, -1, 1), std::out_of_range);
}

TEST_F(ScrollMath, ScrollToCenterMovesByTheTargetsOffset) {
    struct Case {
        const char* name;
        float targetX;  // in the view's space
        Vector2 current;
        Vector2 expected;
    };
    // The new position is current + targetX / 400, limited to 0..1: 0.5 + 100 / 400 = 0.75 and 0.5
    // - 40 / 400 = 0.4, while 1000 would reach 3 and stops at 1. The y value passes through
    // unchanged.
    const Case cases[] = {
        {"already centred", 0, {0.3f, 0.7f}, {0.3f, 0.7f}},
        {"right of centre scrolls forward", 100, {0.5f, 0.5f}, {0.75f, 0.5f}},
        {"left of centre scrolls back", -40, {0.5f, 0.5f}, {0.4f, 0.5f}},
        {"far right clamps to the end", 1000, {0.5f, 0.5f}, {1, 0.5f}},
        {"far left clamps to the start", -1000, {0.5f, 0.5f}, {0, 0.5f}},
    };
    for (const auto& c : cases) {
        // Content is centred in the view, so an anchored x under it is also the offset in the
        // view's space.
        RectTransform& target = Box(c.name, content.GetTransform(), {c.targetX, 0}, {50, 50});
        const Vector2 r = detail::GetScrollToCenter(view, &content, target, c.current);
        EXPECT_NEAR(r.x, c.expected.x, 1e-5f) << c.name;
        EXPECT_NEAR(r.y, c.expected.y, 1e-5f) << c.name;
    }
}

}  // namespace
