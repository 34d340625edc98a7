/*
 * The panel life cycle is checked here from outside: appearing, visible, disappearing, invisible
 * and then destroyed. A test builds a panel on the headless world, attaches a StateLog to it,
 * starts a transition, and steps frames until the state or the panel's existence changes. StateLog
 * collects states from both the panel's property and the signal bus, so the two channels can be
 * compared. An engine Ref is held wherever a panel may be destroyed, as it turns false when the
 * object goes. The PanelData tests cover the merging of settings and the defaults of each panel
 * class.
 */
#include <gtest/gtest.h>

#include <vector>

#include "PanelTestKit.hpp"
#include "engine/di/Subscription.hpp"
#include "engine/reactive/ReactiveSubscription.hpp"
#include "engine/scene/Ref.hpp"

namespace vorel::panels_test {
namespace {

using S = UIState;

// Every state the panel publishes, from its property and from the bus.
struct StateLog {
    std::vector<UIState> property;
    std::vector<UIState> signal;
    engine::ReactiveSubscription propertySubscription;
    engine::di::Subscription signalSubscription;

    // Both handlers capture this object's address, so a log has to stay where it was built, and it
    // is created before the first transition so no state is missed.
    StateLog(BasePanel& panel, engine::di::SignalBus& bus) {
        propertySubscription = panel.OnUIStateChanged().Subscribe([this](const UIState& s) { property.push_back(s); });
        property.clear();  // the subscription's first call is the current value, not a change
        signalSubscription = bus.Subscribe<ChangeUIStateSignal>([this, &panel](const ChangeUIStateSignal& s) {
            // Every signal on the bus is expected to come from this one panel, so a test using a
            // log must not let a second panel publish there.
            EXPECT_EQ(s.Panel, &panel);
            signal.push_back(s.State);
        });
    }
};

struct BasePanelTest : ::testing::Test {
    PanelWorld world;

    // The tests pass -1 for a panel without an extension and a positive number for one whose
    // extension takes that many seconds.
    PlainPanel& Make(float extensionSeconds) {
        PlainPanel& panel = BuildPanel<PlainPanel>(world.Scene(), nullptr, extensionSeconds);
        // The bus is set before the panel is handed out, so signals from its very first transition
        // reach a log.
        panel.SetSignalBus(&world.Bus());
        return panel;
    }
};

TEST_F(BasePanelTest, AppearAndDisappearWaitForTheExtensionsAndPublishEveryStep) {
    PlainPanel& panel = Make(0.25f);
    engine::Ref<PlainPanel> ref(panel);
    StateLog log(panel, world.Bus());
    ASSERT_EQ(panel.Extensions().size(), 1u);
    ASSERT_TRUE(panel.Extensions()[0]->IsInitialized());

    const double start = world.Now();
    panel.AppearDelayed(1.0f).Forget();
    EXPECT_EQ(panel.State(), S::IsAppearing);
    EXPECT_EQ(panel.hooks.preAppear, 1);
    ASSERT_TRUE(world.RunUntil([&] { return panel.State() == S::IsVisible; }, 3.0));
    // The delay reaches the extension, which then takes its own 0.25 s.
    EXPECT_GE(world.Now() - start, 1.25 - 1e-6);
    // The states change on frame boundaries, so the delay of 1 s plus the extension's 0.25 s may
    // end up to two frames late, but not early.
    EXPECT_LE(world.Now() - start, 1.25 + 2 * kFrame + 1e-6);
    EXPECT_EQ(panel.hooks.postAppear, 1);

    panel.Disappear().Forget();
    EXPECT_EQ(panel.State(), S::IsDisappearing);
    EXPECT_EQ(panel.hooks.preDisappear, 1);
    ASSERT_TRUE(world.RunUntil([&] { return !ref; }, 2.0)) << "a finished disappearance destroys the panel";
    // The panel is gone by now. The log can still be read because it copied each state into its
    // own vectors.
    EXPECT_EQ(log.property, (std::vector<S>{S::IsAppearing, S::IsVisible, S::IsDisappearing, S::IsInvisible}));
    EXPECT_EQ(log.signal, log.property);
}

TEST_F(BasePanelTest, WithoutExtensionsTheEndStateComesAtTheNextUpdateNeverWithinTheCall) {
    PlainPanel& panel = Make(-1.0f);
    engine::Ref<PlainPanel> ref(panel);
    StateLog log(panel, world.Bus());
    panel.Appear().Forget();
    // The call returns with the panel still appearing even though there is nothing to wait for. A
    // caller can therefore rely on seeing the end state in a later update.
    EXPECT_EQ(panel.State(), S::IsAppearing);
    world.RunFrames(1);
    EXPECT_EQ(panel.State(), S::IsVisible);
    panel.Disappear().Forget();
    EXPECT_EQ(panel.State(), S::IsDisappearing);
    world.RunFrames(1);  // its end state at the update, its destruction at the end of that frame
    EXPECT_FALSE(ref);
    EXPECT_EQ(log.signal, (std::vector<S>{S::IsAppearing, S::IsVisible, S::IsDisappearing, S::IsInvisible}));
}

TEST_F(BasePanelTest, DisappearDuringTheAppearanceCancelsIt) {
    PlainPanel& panel = Make(0.25f);
    engine::Ref<PlainPanel> ref(panel);
    StateLog log(panel, world.Bus());
    // The task is kept rather than forgotten, so its cancellation can be checked below.
    engine::Task<> appearing = panel.Appear();
    // 0.1 s is less than the extension's 0.25 s, so the appearance is still under way when the
    // panel is told to disappear.
    world.RunFor(0.1);
    panel.Disappear().Forget();
    EXPECT_TRUE(appearing.IsCanceled());
    ASSERT_TRUE(world.RunUntil([&] { return !ref; }, 2.0));
    // IsVisible is missing from the list: a cancelled appearance must not publish its end state
    // later.
    EXPECT_EQ(log.property, (std::vector<S>{S::IsAppearing, S::IsDisappearing, S::IsInvisible}));
}

TEST_F(BasePanelTest, AppearAgainRunsTheWholeSequenceAndKeepsThePanel) {
    PlainPanel& panel = Make(0.25f);
    engine::Ref<PlainPanel> ref(panel);
    StateLog log(panel, world.Bus());
    panel.Appear().Forget();
    panel.Appear().Forget();  // twice in a row: only the second ends
    ASSERT_TRUE(world.RunUntil([&] { return panel.State() == S::IsVisible; }, 2.0));
    panel.Disappear().Forget();
    world.RunFor(0.1);
    panel.Appear().Forget();  // while disappearing
    // Long enough for the rest of the old disappearance, 0.15 s, as well as the new appearance,
    // 0.25 s. A destruction left pending would show by the end.
    world.RunFor(1.0);
    ASSERT_TRUE(ref) << "an appearance cancels the pending destruction";
    // Three appearances were started, but the first was replaced by the second, so two reach their
    // end. The interrupted disappearance does not reach its hook.
    EXPECT_EQ(panel.hooks.postAppear, 2);
    EXPECT_EQ(panel.hooks.postDisappear, 0);
    // The two IsAppearing in a row come from the doubled call: each call publishes its start, even
    // one that is replaced at once.
    EXPECT_EQ(log.property, (std::vector<S>{S::IsAppearing, S::IsAppearing, S::IsVisible, S::IsDisappearing,
                                            S::IsAppearing, S::IsVisible}));
}

TEST_F(BasePanelTest, PublishingTheSameStateStillNotifies) {
    PlainPanel& panel = Make(-1.0f);
    StateLog log(panel, world.Bus());
    panel.SetState(S::IsInvisible);
    panel.SetState(S::IsInvisible);
    EXPECT_EQ(log.property, (std::vector<S>{S::IsInvisible, S::IsInvisible}));
    EXPECT_EQ(log.signal, log.property);
}

TEST_F(BasePanelTest, ChildPanelsFollowTheParentAndGoWithIt) {
    // Built asleep so the one-time set-up reads the child list given here.
    engine::GameObject& holder = MakeUiObject(world.Scene(), "Holder", nullptr);
    holder.SetActive(false);
    holder.AddComponent<FakeExtension>().ownDuration = 0.1f;
    PlainPanel& parent = holder.AddComponent<PlainPanel>();
    // The child's extension takes 1 s against the parent's 0.1 s. This gap lets the checks below
    // tell the two panels' end times apart.
    PlainPanel& child = BuildPanel<PlainPanel>(world.Scene(), &holder.GetTransform(), 1.0f);
    engine::Ref<PlainPanel> childRef(child);
    parent.panels.push_back(&child);
    holder.SetActive(true);
    ASSERT_EQ(parent.Panels().size(), 1u);

    parent.Appear().Forget();
    EXPECT_EQ(child.State(), S::IsAppearing);
    ASSERT_TRUE(world.RunUntil([&] { return parent.State() == S::IsVisible; }, 1.0));
    EXPECT_EQ(child.State(), S::IsAppearing) << "the parent does not wait for its children";
    // Lets the child finish its own 1 s appearance, so the disappearance below starts with both
    // panels visible.
    world.RunFor(1.0);
    parent.Disappear().Forget();
    EXPECT_EQ(child.State(), S::IsDisappearing);
    // The child alone would need 1 s to disappear. Going within 0.5 s shows that the parent's
    // destruction took it along.
    ASSERT_TRUE(world.RunUntil([&] { return !childRef; }, 0.5)) << "destroyed with its parent before its own end";
}

TEST(PanelData, OverrideTakesOnlyTheSetFields) {
    PanelData defaults;
    defaults.CanvasID = "MenuCanvas";
    defaults.PanelType = PanelType::Menu;
    defaults.PanelBehavior = PanelBehavior::Only;
    PanelData delayOnly;
    delayOnly.Delay = 1.0f;
    const PanelData merged = defaults.OverrideWith(delayOnly);
    EXPECT_EQ(merged.CanvasID, "MenuCanvas");
    EXPECT_EQ(merged.PanelType, PanelType::Menu);
    EXPECT_EQ(merged.PanelBehavior, PanelBehavior::Only);
    EXPECT_EQ(merged.Delay, 1.0f);
    // Neither side set a duration, so the merged value stays absent instead of turning into zero.
    EXPECT_FALSE(merged.Duration.has_value());

    PanelData zero;
    zero.Duration = 0.0f;  // zero is a value, unlike absent
    zero.CanvasID = "PopupCanvas";
    // None is a set value here, so it replaces Menu in the merge and is not taken as missing.
    zero.PanelType = PanelType::None;
    EXPECT_EQ(defaults.OverrideWith(zero).Duration, 0.0f);
    EXPECT_EQ(defaults.OverrideWith(zero).CanvasID, "PopupCanvas");
    EXPECT_EQ(defaults.OverrideWith(zero).PanelType, PanelType::None);
    // Merging with nothing returns the defaults. MenuCanvas also shows that the earlier merges
    // with PopupCanvas left the defaults themselves unchanged.
    EXPECT_EQ(defaults.OverrideWith(std::nullopt).CanvasID, "MenuCanvas");
    EXPECT_NE(merged.ToJson().find("\"Delay\":1.0"), std::string::npos);
}

TEST(PanelData, ClassDefaults) {
    PanelWorld world;
    // One row per panel class. The canvas name is also printed when a type or behavior check
    // fails, to tell which row it was.
    const struct {
        BasePanel* panel;
        const char* canvas;
        PanelType type;
        PanelBehavior behavior;
    } cases[] = {
        {&BuildPanel<PlainPanel>(world.Scene(), nullptr), "MainSceneCanvas", PanelType::None, PanelBehavior::Additive},
        {&BuildPanel<MenuA>(world.Scene(), nullptr), "MenuCanvas", PanelType::Menu, PanelBehavior::Only},
        {&BuildPanel<TestPopup>(world.Scene(), nullptr), "PopupCanvas", PanelType::Popup, PanelBehavior::Additive},
        {&BuildPanel<TestFeedback>(world.Scene(), nullptr), "FeedbackCanvas", PanelType::Feedback,
         PanelBehavior::Additive},
    };
    for (const auto& c : cases) {
        const PanelData data = c.panel->PanelData();
        EXPECT_EQ(data.CanvasID, c.canvas);
        EXPECT_EQ(data.PanelType, c.type) << c.canvas;
        EXPECT_EQ(data.PanelBehavior, c.behavior) << c.canvas;
        // The class sets nothing beyond the three fields above: the prefab name is empty and the
        // optional fields are absent, leaving them to an override.
        EXPECT_TRUE(data.Prefab.empty() && !data.Canvas && !data.Priority && !data.Delay && !data.Duration);
    }
}

}  // namespace
}  // namespace vorel::panels_test
