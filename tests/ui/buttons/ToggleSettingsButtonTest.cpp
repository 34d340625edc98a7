/*
 * Simulated clicks drive two toggle widgets on a headless world, and the tests read back bar size,
 * arrow angle, ball position, colours and counters after stepping the virtual clock. The fixture
 * builds a 128 by 128 bar holding a ToggleSettingsButton with its arrow, and its listeners count
 * the toggle events. Time moves only through the world's Run and Step, so each check depends on
 * the sum of the runs before it. The last test uses its own world, because it pairs a
 * DefaultToggleButton with a separate look that follows it.
 */
#include <gtest/gtest.h>

#include "UiTestWorld.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "ui/buttons/CustomToggleButtonBehaviour.hpp"
#include "ui/buttons/DefaultToggleButton.hpp"
#include "ui/buttons/ToggleSettingsButton.hpp"

namespace {

using engine::Vector2;

class ToggleSettingsButtonTest : public ::testing::Test {
protected:
    ToggleSettingsButtonTest() {
        auto& barObject = world.MakeUi("Bar", nullptr, {128, 128});
        bar = barObject.GetComponent<engine::ui::RectTransform>();
        auto& buttonObject = world.MakeUi("SettingsButton", &barObject.GetTransform());
        icon = world.MakeUi("Arrow", &buttonObject.GetTransform()).GetComponent<engine::ui::RectTransform>();
        button = &buttonObject.AddComponent<vorel::ToggleSettingsButton>();
        button->InjectFrom(world.container);
        // The button learns which arrow to turn and which bar to resize from these two pointers,
        // so they are set before a test can click.
        button->GetBarSettings().iconTransform = icon;
        button->GetBarSettings().parentTransform = bar;
        button->OnToggleOnEvent().AddPersistentListener([this] { ++opens; });
        button->OnToggleOffEvent().AddPersistentListener([this] { ++closes; });
    }
    void Click() { button->OnPointerClick(pointer); }

    // Owns the scene objects behind the raw pointers below, which are valid only while this member
    // lives.
    uitest::UiWorld world;
    engine::ui::RectTransform* bar = nullptr;
    engine::ui::RectTransform* icon = nullptr;
    vorel::ToggleSettingsButton* button = nullptr;
    engine::ui::PointerEventData pointer;
    int opens = 0, closes = 0;
};

TEST_F(ToggleSettingsButtonTest, OpensOverItsDurationThenClosesByItselfAfterTheWait) {
    Click();
    EXPECT_TRUE(button->ToggleState());
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(world.sound->requested, (std::vector<std::string>{}));  // no click sound configured
    // Half of the 0.3 s opening, so the height must lie strictly between the closed 128 and the
    // open 256.
    world.Run(0.15);
    EXPECT_GT(bar->SizeDelta().y, 128);
    EXPECT_LT(bar->SizeDelta().y, 256);
    EXPECT_EQ(bar->SizeDelta().y, std::round(bar->SizeDelta().y));  // snapped to whole units
    world.Run(0.15);
    EXPECT_EQ(bar->SizeDelta(), (Vector2{128, 256}));
    EXPECT_NEAR(icon->LocalRotationZ(), -180, 1e-3);

    world.Run(4.6);  // 4.9 s after the click: still open
    EXPECT_TRUE(button->ToggleState());
    // 0.15 + 0.15 + 4.6 + 0.2 = 5.1 s after the click, just past the 5 s wait, while the check
    // above stood at 4.9 s.
    world.Run(0.2);
    EXPECT_FALSE(button->ToggleState());
    // The closing began at most 0.2 s ago and takes time of its own, so the bar and arrow are read
    // only after another 0.4 s.
    world.Run(0.4);
    EXPECT_EQ(bar->SizeDelta(), (Vector2{128, 128}));
    EXPECT_NEAR(icon->LocalRotationZ(), 0, 1e-3);
    EXPECT_EQ(closes, 0);  // closing by itself raises no click event
}

TEST_F(ToggleSettingsButtonTest, AClickClosesAtOnceAndOnlyTheLatestOpeningClosesByItself) {
    button->GetSettings().playClickSound = {true, ""};
    Click();
    world.Run(1);
    Click();
    EXPECT_FALSE(button->ToggleState());
    EXPECT_EQ(closes, 1);
    // The sound names the state after the click.
    EXPECT_EQ(world.sound->requested, (std::vector<std::string>{"ButtonEnabled", "ButtonDisabled"}));
    world.Run(2);
    Click();         // opened again 3 s after the first opening
    world.Run(2.5);  // 5.5 s after the first opening: its close was cancelled
    EXPECT_TRUE(button->ToggleState());
    // 2.5 + 2.4 = 4.9 s since the reopening. A wait still counted from the first opening would
    // have ended during the previous run.
    world.Run(2.4);  // 4.9 s after the latest
    EXPECT_TRUE(button->ToggleState());
    world.Run(0.2);
    EXPECT_FALSE(button->ToggleState());

    // Closing twice or opening twice does nothing more; reopening during the closing turn
    // still ends with the arrow and the bar exactly at the open state.
    button->CloseSettings();
    // The button closed itself within the last 0.2 s, so this call can catch the bar and arrow on
    // their way back.
    button->OpenSettings();
    button->OpenSettings();
    world.Run(0.3);
    EXPECT_NEAR(icon->LocalRotationZ(), -180, 1e-3);
    EXPECT_EQ(bar->SizeDelta(), (Vector2{128, 256}));
}

TEST_F(ToggleSettingsButtonTest, QuickClicksDuringATurnLeaveTheArrowAtAStateAngle) {
    // Each click comes 0.1 s after the last, before a 0.3 s turn can finish, so every turn but the
    // last is interrupted.
    for (int i = 0; i < 5; ++i) {
        Click();
        world.Run(0.1);
    }
    EXPECT_TRUE(button->ToggleState());  // five clicks: open
    world.Run(0.3);
    // The angle is compared with the fixed open angle. A turn that added half a circle to wherever
    // the arrow had stopped would miss it.
    EXPECT_NEAR(icon->LocalRotationZ(), -180, 1e-3);
    // Three clicks from open give closed, open, closed, with uneven gaps of 0.1 s and 0.05 s so
    // the interruptions fall at different angles.
    Click();
    world.Run(0.1);
    Click();
    world.Run(0.05);
    Click();
    world.Run(0.3);
    EXPECT_NEAR(icon->LocalRotationZ(), 0, 1e-3);
    EXPECT_EQ(bar->SizeDelta(), (Vector2{128, 128}));
}

TEST(CustomToggleButtonBehaviour, SlidesOncePerChangeHoweverOftenItWasEnabled) {
    uitest::UiWorld world;
    auto& go = world.MakeUi("Switch");
    auto& toggle = go.AddComponent<vorel::DefaultToggleButton>();
    toggle.InjectFrom(world.container);
    auto& look = go.AddComponent<vorel::CustomToggleButtonBehaviour>();
    auto& root = go.GetTransform();
    auto& s = look.GetSettings();
    // The ball and both marks share one parent, so their local positions can be compared directly:
    // -40 is off and 40 is on.
    s.ball = &world.MakeUi("Ball", &root).GetTransform();
    s.background = &go.AddComponent<engine::ui::Image>();
    auto& onMark = world.MakeUi("OnMark", &root).GetTransform();
    auto& offMark = world.MakeUi("OffMark", &root).GetTransform();
    onMark.SetLocalPosition({40, 0, 0});
    offMark.SetLocalPosition({-40, 0, 0});
    s.ballOnPosition = &onMark;
    s.ballOffPosition = &offMark;
    auto& onText = world.MakeUi("OnText", &root).AddComponent<engine::ui::Text>();
    auto& offText = world.MakeUi("OffText", &root).AddComponent<engine::ui::Text>();
    s.onText = &onText;
    s.offText = &offText;

    world.Step();  // first frame: shows the toggle's state (off) at once
    EXPECT_FLOAT_EQ(s.ball->LocalPosition().x, -40);
    EXPECT_EQ(s.background->GetColor(), s.offBackgroundColor);
    EXPECT_FLOAT_EQ(onText.GetColor().a, 0);
    EXPECT_FLOAT_EQ(offText.GetColor().a, 1);

    // Enabling must not stack subscriptions: a leftover listener from any of the three rounds
    // would raise the counts below above one.
    for (int i = 0; i < 3; ++i) {
        look.SetEnabled(false);
        look.SetEnabled(true);
    }
    EXPECT_EQ(toggle.OnToggleOnEvent().ListenerCount(), 1);
    EXPECT_EQ(toggle.OnToggleOffEvent().ListenerCount(), 1);

    engine::ui::PointerEventData pointer;
    toggle.OnPointerClick(pointer);
    world.Run(0.05);  // its delay
    EXPECT_FLOAT_EQ(s.ball->LocalPosition().x, -40);
    // 0.05 + 0.13 = 0.18 s after the click: the texts are done, but the ball's 0.2 s slide, begun
    // at 0.05 s, has until 0.25 s.
    world.Run(0.13);  // the texts fade over 0.65 × 0.2 s
    EXPECT_FLOAT_EQ(onText.GetColor().a, 1);
    EXPECT_FLOAT_EQ(offText.GetColor().a, 0);
    EXPECT_LT(s.ball->LocalPosition().x, 40);
    world.Run(0.07);
    EXPECT_FLOAT_EQ(s.ball->LocalPosition().x, 40);
    EXPECT_EQ(s.background->GetColor(), s.onBackgroundColor);

    look.SetEnabled(false);  // a disabled look does not follow the toggle
    // The toggle goes back to off here, yet the ball must stay at the on mark, even after longer
    // than a whole slide.
    toggle.OnPointerClick(pointer);
    world.Run(0.3);
    EXPECT_FLOAT_EQ(s.ball->LocalPosition().x, 40);
}

}  // namespace
