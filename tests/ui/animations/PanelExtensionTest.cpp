/*
 * Checks how panel extensions show and hide a panel over time, by reading back the opacity, scale,
 * size and colours they animate. A test adds an extension to a new UI object, lets Initialize put
 * it in its starting state, calls Appear or Disappear, and then moves the world's clock on. Values
 * are compared at chosen moments midway, and the time until a state is reported is compared with a
 * tolerance of just over one frame. Settings are filled in before Initialize, since that call
 * applies the starting look.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "ui/animations/FadePanelExtension.hpp"
#include "ui/animations/MaskFadePanelExtension.hpp"
#include "ui/animations/RectSizePanelExtension.hpp"
#include "ui/animations/ScalePanelExtension.hpp"
#include "ui/buttons/UiTestWorld.hpp"

namespace {

using engine::Vector2;
using engine::Vector3;
using engine::tween::Ease;
using vorel::UIState;

class PanelExtensionTest : public ::testing::Test {
protected:
    // Each call makes another object, so the cases of one test share the world and its clock but
    // no component.
    engine::GameObject& Object() { return world.MakeUi("Panel", nullptr, {300, 300}); }
    // Runs until the extension reports state, at most limit seconds; the seconds it took.
    double TimeUntil(vorel::IPanelExtension& ext, UIState state, double limit = 5) {
        // The start is taken from the world's clock, so earlier runs in the same test do not
        // count. A state that never comes gives a time near the limit, far from the fractions of a
        // second the tests expect.
        const double start = world.Now();
        world.RunUntil([&] { return ext.State() == state; }, limit);
        return world.Now() - start;
    }

    // A state is reported in the frame its timing ends, or in the next.
    static constexpr double kWithinAFrame = uitest::UiWorld::kFrame + 1e-3;

    uitest::UiWorld world;
};

TEST_F(PanelExtensionTest, FadeStartsWhereItsFlagSaysAndTakesItsOwnOrTheGivenTiming) {
    struct Case {
        const char* name;
        bool visibleAtStart;
        // An empty value leaves the timing to the extension itself; a given zero is a real value
        // and means no wait.
        std::optional<float> delay, duration;
        double expectedSeconds;
        float alphaAtStart;
    };
    const Case cases[] = {
        {"defaults", false, {}, {}, 0.25, 0},
        {"given delay and duration", false, 1.0f, 0.5f, 1.5, 0},
        // Already at the appear value: it still runs the whole timing.
        {"visible at start", true, {}, {}, 0.25, 1},
        {"zero timing", false, 0.0f, 0.0f, uitest::UiWorld::kFrame, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& go = Object();
        auto& group = go.AddComponent<engine::ui::CanvasGroup>();
        auto& fade = go.AddComponent<vorel::FadePanelExtension>();
        // The flag has to be set before Initialize, which turns it into the first state and
        // opacity.
        fade.GetSettings().visibleAtStart = c.visibleAtStart;
        fade.Initialize(nullptr);
        EXPECT_TRUE(fade.IsInitialized());
        EXPECT_EQ(fade.State(), c.visibleAtStart ? UIState::IsVisible : UIState::IsInvisible);
        EXPECT_FLOAT_EQ(group.Alpha(), c.alphaAtStart);

        // The state changes within the call, before a frame has run, even when the panel was
        // visible already.
        fade.Appear(c.delay, c.duration);
        EXPECT_EQ(fade.State(), UIState::IsAppearing);
        // A delay of zero goes to the other branch, as there is no waiting frame to look at.
        if (c.delay && *c.delay > 0) {
            world.Run(*c.delay - uitest::UiWorld::kFrame);
            EXPECT_FLOAT_EQ(group.Alpha(), 0);  // still waiting in the delay's last frame
            // With a delay of 1 s and a duration of 0.5 s, this finishes the last frame of the
            // delay and runs 0.25 s of the fade, so the opacity is half way and another 0.25 s
            // remains.
            world.Run(uitest::UiWorld::kFrame + *c.duration / 2);
            EXPECT_NEAR(group.Alpha(), 0.5f, 1e-4);  // linear
            EXPECT_NEAR(TimeUntil(fade, UIState::IsVisible), *c.duration / 2, kWithinAFrame);
        } else {
            // Zero timing is expected to take about one frame, since the state right after the
            // call is still appearing.
            EXPECT_NEAR(TimeUntil(fade, UIState::IsVisible), c.expectedSeconds, kWithinAFrame);
        }
        EXPECT_FLOAT_EQ(group.Alpha(), 1);
        // In the cases that start hidden, applying the starting state again would pull the opacity
        // back from 1 to 0.
        fade.Initialize(nullptr);  // a second set-up changes nothing
        EXPECT_FLOAT_EQ(group.Alpha(), 1);
    }
}

TEST_F(PanelExtensionTest, DisappearDuringAppearTurnsBackFromWhereItIsAndNeverReportsVisible) {
    auto& go = Object();
    auto& group = go.AddComponent<engine::ui::CanvasGroup>();
    auto& fade = go.AddComponent<vorel::FadePanelExtension>();
    fade.Initialize(nullptr);
    fade.Appear(std::nullopt, 1.0f);
    world.Run(0.6);
    EXPECT_NEAR(group.Alpha(), 0.6f, 1e-4);
    // The fade back lasts 0.6 s from an opacity of 0.6, so after 0.3 s it reads 0.3. Had it jumped
    // to fully visible first, it would read 0.5.
    fade.Disappear(std::nullopt, 0.6f);
    EXPECT_EQ(fade.State(), UIState::IsDisappearing);
    world.Run(0.3);
    EXPECT_NEAR(group.Alpha(), 0.3f, 1e-4);  // from 0.6 down to 0 over 0.6 s
    // The interrupted appear would have ended 0.1 s from here. Looking after each frame catches a
    // single report of visible that a check at the end would miss.
    bool sawVisible = false;
    for (int i = 0; i < 40; ++i) {
        world.Step();
        sawVisible |= fade.State() == UIState::IsVisible;
    }
    EXPECT_FALSE(sawVisible);
    EXPECT_EQ(fade.State(), UIState::IsInvisible);
    EXPECT_FLOAT_EQ(group.Alpha(), 0);
}

TEST_F(PanelExtensionTest, ScaleUsesItsOwnEaseEachWayAndRectSizeGrowsToASquare) {
    auto& go = Object();
    auto& scale = go.AddComponent<vorel::ScalePanelExtension>();
    // Only the way out gets another ease, so a mix-up of the two directions would show in the
    // values midway.
    scale.GetSettings().disappearEase = Ease::InQuad;
    scale.Initialize(nullptr);
    auto& rect = *go.GetComponent<engine::ui::RectTransform>();
    EXPECT_EQ(rect.LocalScale(), (Vector3{0, 0, 0}));
    scale.Appear(std::nullopt, std::nullopt);
    // The default timing is 0.25 s, so 0.15 s is a progress of 0.6, and the further 0.1 s brings
    // it to the end.
    world.Run(0.15);
    EXPECT_NEAR(rect.LocalScale().x, 0.6f, 1e-4);  // linear on the way in
    world.Run(0.1);
    EXPECT_EQ(scale.State(), UIState::IsVisible);
    EXPECT_EQ(rect.LocalScale(), (Vector3{1, 1, 1}));
    scale.Disappear(std::nullopt, std::nullopt);
    world.Run(0.15);
    // The progress is again 0.6, but InQuad squares it to 0.36, so the scale is about 0.64 where a
    // linear ease would give 0.4.
    EXPECT_NEAR(rect.LocalScale().x, 1 - engine::tween::EvaluateEase(Ease::InQuad, 0.6f), 1e-4);
    world.Run(0.1);
    EXPECT_EQ(scale.State(), UIState::IsInvisible);
    EXPECT_EQ(rect.LocalScale(), (Vector3{0, 0, 0}));

    auto& sizeObject = Object();
    auto& size = sizeObject.AddComponent<vorel::RectSizePanelExtension>();
    size.Initialize(nullptr);
    auto& sizeRect = *sizeObject.GetComponent<engine::ui::RectTransform>();
    EXPECT_EQ(sizeRect.SizeDelta(), (Vector2{0, 0}));
    size.Appear(std::nullopt, std::nullopt);
    EXPECT_NEAR(TimeUntil(size, UIState::IsVisible), 0.25, kWithinAFrame);
    // The end size comes from the extension, not from the 300 by 300 passed to MakeUi.
    EXPECT_EQ(sizeRect.SizeDelta(), (Vector2{512, 512}));
    size.Disappear(std::nullopt, std::nullopt);
    EXPECT_NEAR(TimeUntil(size, UIState::IsInvisible), 0.25, kWithinAFrame);
    EXPECT_EQ(sizeRect.SizeDelta(), (Vector2{0, 0}));
}

TEST_F(PanelExtensionTest, MaskKeepsItsFixedTimelineWhateverThePanelPasses) {
    auto& go = Object();
    // The position here and the scale of 3 below are deliberately off, so that the resets done by
    // Initialize can be seen.
    go.GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition({50, 70});
    auto& loading = world.MakeUi("Loading", &go.GetTransform()).AddComponent<engine::ui::Image>();
    auto& colored = world.MakeUi("Colored", &go.GetTransform()).AddComponent<engine::ui::Image>();
    auto& background = world.MakeUi("Background", &go.GetTransform()).AddComponent<engine::ui::Image>();
    // The colour has channels other than 0 and 1, so that a fade overwriting more than the opacity
    // would be noticed.
    colored.SetColor({0.2f, 0.4f, 0.6f, 0});
    background.SetColor({0, 0, 0, 0});
    loading.GetRectTransform()->SetLocalScale({3, 3, 3});
    auto& mask = go.AddComponent<vorel::MaskFadePanelExtension>();
    auto& s = mask.GetSettings();
    s.loadingImage = &loading;
    s.coloredLoadingImage = &colored;
    s.backgroundImage = &background;
    mask.Initialize(nullptr);
    EXPECT_EQ(mask.State(), UIState::IsInvisible);
    EXPECT_EQ(loading.GetRectTransform()->LocalScale(), (Vector3{1, 1, 1}));
    EXPECT_EQ(go.GetComponent<engine::ui::RectTransform>()->AnchoredPosition(), (Vector2{0, 0}));
    EXPECT_FLOAT_EQ(mask.DisappearDelay(), 0.3f);
    EXPECT_FLOAT_EQ(mask.AppearDuration(), 0.75f);

    // A delay of 2 s and a duration of 3 s would take five seconds, yet visible is expected at 0.2
    // + 0.35 = 0.55 s: the mask ignores both.
    mask.Appear(2.0f, 3.0f);
    EXPECT_EQ(mask.State(), UIState::IsAppearing);
    world.Run(0.2);
    EXPECT_FLOAT_EQ(background.GetColor().a, 1);
    EXPECT_FLOAT_EQ(colored.GetColor().a, 0);  // its fade starts at 0.3 s
    EXPECT_NEAR(TimeUntil(mask, UIState::IsVisible), 0.35, kWithinAFrame);
    EXPECT_FLOAT_EQ(colored.GetColor().a, 1);
    EXPECT_FLOAT_EQ(colored.GetColor().b, 0.6f);  // opacity leaves the colour alone

    // The given 0.1 s is ignored as well, and the way out ends at 0.5 + 0.4 = 0.9 s.
    mask.Disappear(std::nullopt, 0.1f);
    EXPECT_EQ(mask.State(), UIState::IsDisappearing);
    world.Run(0.5);
    // The loading image grows while the background is still opaque, and ends at 40 times its size.
    EXPECT_GT(loading.GetRectTransform()->LocalScale().x, 1);
    EXPECT_FLOAT_EQ(background.GetColor().a, 1);  // its fade starts at 0.7 s
    EXPECT_NEAR(TimeUntil(mask, UIState::IsInvisible), 0.4, kWithinAFrame);
    EXPECT_EQ(loading.GetRectTransform()->LocalScale(), (Vector3{40, 40, 40}));
    EXPECT_FLOAT_EQ(colored.GetColor().a, 0);
    EXPECT_FLOAT_EQ(background.GetColor().a, 0);
}

}  // namespace
