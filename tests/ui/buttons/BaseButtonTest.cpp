/*
 * Checks what a button does when clicked, pressed or released: the sound and haptic it asks for,
 * the line it logs, the analytics event it sends and the listeners it raises. The fixture builds
 * one default button beside an engine button, injects it from the world's container and counts its
 * events, and the tests then call the pointer handlers directly. Requests and log lines are read
 * from the world, analytics from the fake framework. These records grow during a test, so later
 * checks clear them first, look at the last entry or count the earlier ones in.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "UiTestWorld.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "framework/FakeFramework.hpp"
#include "ui/buttons/ButtonAnalytics.hpp"
#include "ui/buttons/DefaultButton.hpp"
#include "ui/buttons/PanelCloseButton.hpp"

namespace {

using vorel::HapticPresetType;

// The fixture is built anew for each test, so settings, records and counters start fresh there,
// but not between the cases of one table.
class BaseButtonTest : public ::testing::Test {
protected:
    BaseButtonTest() {
        auto& go = world.MakeUi("PlayButton");
        engineButton = &go.AddComponent<engine::ui::Button>();
        button = &go.AddComponent<vorel::DefaultButton>();
        // Injection comes before the first click, so that the sounds and haptics the button asks
        // for reach the objects of this world, where the tests read them.
        button->InjectFrom(world.container);
        button->OnPointerClickEvent().AddPersistentListener([this] { ++clicks; });
        button->OnPointerDownEvent().AddPersistentListener([this] { ++downs; });
        button->OnPointerUpEvent().AddPersistentListener([this] { ++ups; });
    }

    // The handler is called directly, with no hit test in between, so a click that has no effect
    // was turned down by the button itself.
    void Click() { button->OnPointerClick(pointer); }

    uitest::UiWorld world;
    engine::ui::Button* engineButton = nullptr;
    vorel::DefaultButton* button = nullptr;
    engine::ui::PointerEventData pointer;
    // Clicks are tracked through the framework facade.
    vorel::testing::FakeFramework framework;
    // Members are initialised in the order they are declared, so this reference must stay below
    // the framework it points into.
    std::vector<engine::AnalyticsEvent>& tracked = framework.analytics.events;
    int clicks = 0, downs = 0, ups = 0;
};

TEST_F(BaseButtonTest, DefaultClickPlaysSelectionHapticLogsItsClassAndRaisesTheEvent) {
    Click();
    EXPECT_TRUE(world.sound->requested.empty());
    EXPECT_EQ(world.haptic->played, (std::vector{HapticPresetType::Selection}));
    ASSERT_EQ(world.infoLines.size(), 1u);
    // No description was set, so the log line falls back on the name of the class.
    EXPECT_NE(world.infoLines[0].find("Button clicked: DefaultButton"), std::string::npos) << world.infoLines[0];
    EXPECT_TRUE(tracked.empty());
    EXPECT_EQ(clicks, 1);
}

TEST_F(BaseButtonTest, ClickSoundHapticLogAndAnalyticsFollowTheirSwitches) {
    struct Case {
        const char* name;
        // A sound needs both its master switch and its click switch, and so does a haptic. The
        // rows turn one of the two off at a time and watch that the other outputs keep to their
        // own switches.
        bool soundEnable, clickSound, hapticEnable, clickHaptic, logEvent, sendEvent;
        const char* placement;
        bool expectSound, expectHaptic, expectLog, expectEvent;
    };
    const Case cases[] = {
        {"all on", true, true, true, true, true, true, "home_play", true, true, true, true},
        {"sound master off", false, true, true, true, true, false, "", false, true, true, false},
        {"haptic master off", true, true, false, true, false, false, "", true, false, false, false},
        {"click haptic off", true, false, true, false, true, false, "", false, false, true, false},
        {"send without placement", true, false, true, true, true, true, "", false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one button and one world, so what the previous click left has to go
        // before the counts below can mean this click alone.
        world.sound->requested.clear();
        world.haptic->played.clear();
        world.infoLines.clear();
        tracked.clear();
        clicks = 0;
        // The settings are changed in place after injection, and the next click already follows
        // them.
        auto& s = button->GetSettings();
        s.soundEnable = c.soundEnable;
        s.playClickSound = {c.clickSound, "ButtonTap"};
        s.hapticEnable = c.hapticEnable;
        // A preset other than the default Selection shows that the one from the settings is
        // played.
        s.playClickHaptic = {c.clickHaptic, HapticPresetType::LightImpact};
        s.logEvent = c.logEvent;
        s.sendEvent = c.sendEvent;
        s.placement = c.placement;
        s.description = "Play";

        Click();
        EXPECT_EQ(world.sound->requested,
                  c.expectSound ? std::vector<std::string>{"ButtonTap"} : std::vector<std::string>{});
        EXPECT_EQ(world.haptic->played.size(), c.expectHaptic ? 1u : 0u);
        if (c.expectHaptic) {
            EXPECT_EQ(world.haptic->played[0], HapticPresetType::LightImpact);
        }
        // A wrong count ends the test here, because the line is read by index next.
        ASSERT_EQ(world.infoLines.size(), c.expectLog ? 1u : 0u);
        if (c.expectLog) {
            EXPECT_NE(world.infoLines[0].find("Button clicked: Play"), std::string::npos);
        }
        ASSERT_EQ(tracked.size(), c.expectEvent ? 1u : 0u);
        if (c.expectEvent) {
            EXPECT_EQ(tracked[0].Name, "button_clicked");
            EXPECT_EQ(tracked[0].Parameters, (engine::AnalyticsParameters{{"button_id", c.placement}}));
        }
        // The click event reaches its listeners whatever the switches say.
        EXPECT_EQ(clicks, 1);
    }
}

TEST_F(BaseButtonTest, NonInteractableClickPlaysOnlyItsInactiveSoundAndHaptic) {
    auto& s = button->GetSettings();
    s.playClickSound = {true, "ButtonTap"};
    s.playNonInteractableSound = {true, "ButtonInactive"};
    s.playNonInteractableHaptic = {true, HapticPresetType::Warning};
    // Sending is switched on and has its placement, so the missing event below can only come from
    // the button not being interactable.
    s.sendEvent = true;
    s.placement = "home_play";

    // The call passes through to the engine button, whose own flag is checked next.
    button->SetInteractable(false);
    EXPECT_FALSE(engineButton->Interactable());
    Click();
    EXPECT_EQ(world.sound->requested, (std::vector<std::string>{"ButtonInactive"}));
    EXPECT_EQ(world.haptic->played, (std::vector{HapticPresetType::Warning}));
    EXPECT_TRUE(world.infoLines.empty());
    EXPECT_TRUE(tracked.empty());
    EXPECT_EQ(clicks, 0);

    // A panel locking its buttons through a canvas group above counts as not interactable too.
    button->SetInteractable(true);
    // The group sits on the parent while the button's own flag is on again, so the block has to be
    // found by looking up the hierarchy.
    auto& group = button->GetTransform().Parent()->GetGameObject().AddComponent<engine::ui::CanvasGroup>();
    group.SetInteractable(false);
    Click();
    EXPECT_EQ(clicks, 0);
    group.SetInteractable(true);
    Click();
    EXPECT_EQ(clicks, 1);
    // The list still holds the inactive sounds of the refused clicks, so only its last entry
    // belongs to this one.
    EXPECT_EQ(world.sound->requested.back(), "ButtonTap");
}

TEST_F(BaseButtonTest, PressAndReleasePlayFixedSoundsWhateverTheMasterSwitchAndClipName) {
    auto& s = button->GetSettings();
    // The master switch is off and the clip names are unlike the expected ones, so both would show
    // if press and release paid attention to them.
    s.soundEnable = false;
    s.playDownSound = {true, "Confetti"};
    s.playUpSound = {true, "Swoosh"};
    button->OnPointerDown(pointer);
    button->OnPointerUp(pointer);
    EXPECT_EQ(world.sound->requested, (std::vector<std::string>{"ButtonDown", "ButtonUp"}));
    EXPECT_TRUE(world.haptic->played.empty());
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(clicks, 0);

    // Off by default: no sound, the events still come.
    s.playDownSound.enable = false;
    s.playUpSound.enable = false;
    button->OnPointerDown(pointer);
    button->OnPointerUp(pointer);
    // The two requests are those of the first press and release; the second pair added none, while
    // downs went on to 2.
    EXPECT_EQ(world.sound->requested.size(), 2u);
    EXPECT_EQ(downs, 2);
}

TEST_F(BaseButtonTest, TriggerRaisesTheClickAloneAndCanvasControlsReachTheirComponents) {
    // This goes straight to the click listeners and skips the haptic and the log line that a
    // pointer click gives by default.
    button->Trigger();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(world.haptic->played.empty());
    EXPECT_TRUE(world.infoLines.empty());

    // Without a canvas group the controls do nothing (and do not fail).
    button->SetBlocksRaycasts(false);
    button->SetCanvasState(false);

    auto& go = world.MakeUi("Close");
    auto& group = go.AddComponent<engine::ui::CanvasGroup>();
    auto& close = go.AddComponent<vorel::PanelCloseButton>();
    close.InjectFrom(world.container);
    // The group was added to the same object beforehand, so here the controls have something to
    // act on.
    close.SetCanvasInteractable(false);
    close.SetBlocksRaycasts(false);
    EXPECT_FALSE(group.Interactable());
    EXPECT_FALSE(group.BlocksRaycasts());
    EXPECT_EQ(close.Description(), "PanelCloseButton");
    close.SetActive(false);
    EXPECT_FALSE(go.ActiveSelf());
}

TEST(ButtonSoundData, OffersEveryNamedSoundUnderItsGroup) {
    const auto names = vorel::ButtonSoundData::GetSoundNames();
    // The count and the first and last entries pin the list and its order. In each pair the first
    // text is the name under its group, for choosing, and the second the bare sound name.
    ASSERT_EQ(names.size(), 18u);
    EXPECT_EQ(names.front(), (std::pair<std::string, std::string>{"Common/ButtonDown", "ButtonDown"}));
    EXPECT_EQ(names.back(), (std::pair<std::string, std::string>{"Game/FirstTouch", "FirstTouch"}));
}

}  // namespace
