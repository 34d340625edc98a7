// The no-internet notice: it checks every half second of game time from when it starts to
// appear, closes itself at the first check online, and checks no more once closed by hand.

#include <gtest/gtest.h>

#include <functional>

#include "PopupWorld.hpp"
#include "engine/scene/Ref.hpp"
#include "ui/animations/FadePanelExtension.hpp"
#include "ui/standardpopups/NoInternetPopup.hpp"

namespace vorel {
namespace {

using testing::PopupWorld;

TEST(NoInternetPopup, ClosesItselfAtTheFirstHalfSecondCheckThatFindsAConnection) {
    const struct {
        double onlineAfter;  // seconds after the show
        int checks;          // the check that finds it
    } cases[] = {{0.0, 1}, {0.2, 1}, {0.7, 2}, {1.2, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.onlineAfter);
        PopupWorld world;
        world.platform->online = c.onlineAfter == 0.0;
        const double shownAt = world.Now();
        NoInternetPopup* popup = world.panels->Show<NoInternetPopup>();
        ASSERT_NE(popup, nullptr);
        engine::Ref<NoInternetPopup> ref(popup);
        double closingAt = -1;
        ASSERT_TRUE(world.RunUntil(
            [&] {
                if (world.Now() - shownAt >= c.onlineAfter) world.platform->online = true;
                if (ref && ref->State() == UIState::IsDisappearing && closingAt < 0) closingAt = world.Now();
                return closingAt >= 0;
            },
            3.0));
        EXPECT_NEAR(closingAt - shownAt, 0.5 * c.checks, 1.5 / 60.0);
        EXPECT_EQ(popup->Checks(), c.checks);
        EXPECT_FALSE(popup->IsChecking());
        ASSERT_TRUE(world.RunUntil([&] { return !ref; }, 2.0)) << "gone after its disappearance";
    }
}

TEST(NoInternetPopup, ClosedByHandItChecksNoMore) {
    PopupWorld world;
    world.platform->online = false;
    NoInternetPopup* popup = world.ShowVisible<NoInternetPopup>();
    ASSERT_NE(popup, nullptr);
    engine::Ref<NoInternetPopup> ref(popup);
    // A slow fade keeps the popup on screen long enough for several more checks.
    popup->GetComponent<FadePanelExtension>()->GetSettings().disappearDuration = 2.0f;
    world.RunFor(0.6);
    EXPECT_EQ(popup->Checks(), 1);
    ASSERT_TRUE(popup->closeButton);
    world.Tap(*popup->closeButton);
    EXPECT_FALSE(popup->IsChecking());
    EXPECT_EQ(popup->State(), UIState::IsDisappearing);
    world.RunFor(1.5);
    ASSERT_TRUE(ref) << "still fading";
    EXPECT_EQ(popup->Checks(), 1);
    ASSERT_TRUE(world.RunUntil([&] { return !ref; }, 2.0));
}

}  // namespace
}  // namespace vorel
