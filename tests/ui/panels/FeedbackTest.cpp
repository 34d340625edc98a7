#include <gtest/gtest.h>

#include "PanelTestKit.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/ui/UiFactory.hpp"

namespace vorel::panels_test {
namespace {

// A feedback panel with its content, built asleep so the one-time set-up sees the content.
TestFeedback& MakeFeedback(PanelWorld& world) {
    engine::GameObject& object = MakeUiObject(world.Scene(), "Feedback", nullptr);
    object.SetActive(false);
    object.AddComponent<engine::ui::CanvasGroup>();
    TestFeedback& feedback = object.AddComponent<TestFeedback>();
    feedback.content =
        engine::ui::CreateUiObject("Content", object.GetTransform()).GetComponent<engine::ui::RectTransform>();
    feedback.SetSignalBus(&world.Bus());
    object.SetActive(true);
    return feedback;
}

TEST(BaseFeedback, ClosesItselfWhenItsTimelineEnds) {
    const struct {
        bool fade;
        int repeat;
        float duration;
        double disappearsAt;  // seconds after the appearance began
    } cases[] = {
        {true, 5, 1.0f, 5.6},    // T = 0.6, then 5 legs of 1 s
        {false, 5, 1.0f, 6.35},  // then back to 0 in 0.5 s and shrink in 0.25 s
        {true, 0, 3.0f, 4.6},    // a toast-like wait: T = 1.6, one leg of 3 s
    };
    for (const auto& c : cases) {
        PanelWorld world;
        TestFeedback& feedback = MakeFeedback(world);
        engine::Ref<TestFeedback> ref(feedback);
        EXPECT_EQ(feedback.content->GetTransform().LocalScale().x, 0.0f) << "the set-up resets the content";
        feedback.SetHasFadeOnDisappear(c.fade);
        feedback.SetRotationRepeat(c.repeat);
        feedback.SetDuration(c.duration);

        const double start = world.Now();
        feedback.Appear().Forget();
        ASSERT_TRUE(world.RunUntil([&] { return feedback.State() == UIState::IsVisible; }, 1.0));
        world.RunFor(0.3);
        EXPECT_NEAR(feedback.content->GetTransform().LocalScale().x, 1.0f, 1e-4) << "popped in within 0.25 s";
        ASSERT_TRUE(world.RunUntil([&] { return feedback.State() == UIState::IsDisappearing; }, 10.0))
            << c.disappearsAt;
        EXPECT_NEAR(world.Now() - start, c.disappearsAt, 2 * kFrame) << c.disappearsAt;
        if (c.fade) {
            EXPECT_NEAR(feedback.GetCanvasGroup()->Alpha(), 0.0f, 1e-4);
        }
        ASSERT_TRUE(world.RunUntil([&] { return !ref; }, 1.0)) << "destroyed after its disappearance";
    }
}

}  // namespace
}  // namespace vorel::panels_test
