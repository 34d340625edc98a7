/*
 * Drives a panel service over a headless scene world and checks how panels are created, found,
 * hidden, replaced and recorded. The fixture registers templates for two menus and a popup; the
 * tests then send requests and step the virtual clock until the fake 0.25 s extensions reach their
 * end states. A request changes a panel's state at once, so the checks right after a call see it
 * appearing or disappearing, while visibility and destruction need frames to run. The last part of
 * the behaviour, the request log, is also checked on services that have no scene world.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PanelTestKit.hpp"
#include "engine/core/Log.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/UiFactory.hpp"
#include "ui/panels/PanelService.hpp"

namespace vorel {
// Named by the game before its class exists: only declared.
class NotYetWrittenPopup;
}  // namespace vorel

namespace vorel::panels_test {
namespace {

using S = UIState;

// Error lines logged while it lives.
struct ErrorLog {
    std::vector<std::string> lines;
    // The sink captures this, so the object must stay where it was built until its destructor
    // takes the sink out again.
    ErrorLog() {
        engine::Log::SetStderr(false);
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
            // The line arrives as a view; emplace_back makes an owned string that stays valid
            // after the logger returns.
            if (level == engine::LogLevel::Error) lines.emplace_back(line);
        });
    }
    // Resets to no sink and stderr on, whatever was set before, so two of these must not overlap:
    // the first to end would silence the other.
    ~ErrorLog() {
        engine::Log::SetSink(nullptr);
        engine::Log::SetStderr(true);
    }
};

struct PanelServiceTest : ::testing::Test {
    PanelWorld world;
    // Declared after world, so it is built from a live bus and scene manager and destroyed before
    // them.
    PanelService panels{world.Bus(), world.Scenes()};
    engine::ui::Canvas* menuCanvas = nullptr;

    // No FeedbackCanvas is made here, and the test of the canvas made on demand depends on that.
    PanelServiceTest() {
        menuCanvas = &engine::ui::CreateCanvas(world.Scene(), "MenuCanvas");
        engine::ui::CreateCanvas(world.Scene(), "PopupCanvas");
        panels.RegisterPanel<MenuA>(world.RegisterTemplate<MenuA>());
        panels.RegisterPanel<MenuB>(world.RegisterTemplate<MenuB>());
        panels.RegisterPanel<TestPopup>(world.RegisterTemplate<TestPopup>());
        panels.Initialize();
    }
    ~PanelServiceTest() override { panels.Dispose(); }

    // Uses EXPECT because ASSERT cannot return from a function with a result; on a timeout the
    // test fails but still gets the pointer, which may be null.
    template <class T>
    T* ShowVisible() {
        T* panel = panels.Show<T>();
        EXPECT_TRUE(world.RunUntil([&] { return panels.IsVisible<T>(); }, 2.0));
        return panel;
    }
};

TEST_F(PanelServiceTest, ShowCreatesPlacesAndStartsOnceThenFindsTheSamePanel) {
    MenuA* menu = panels.Show<MenuA>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->State(), S::IsAppearing);
    EXPECT_EQ(&menu->GetTransform().Parent()->GetGameObject(), &menuCanvas->GetGameObject());
    EXPECT_EQ(panels.Show<MenuA>(), menu) << "the second show in the frame starts nothing";
    EXPECT_EQ(panels.Get<MenuA>(), menu);
    EXPECT_FALSE(panels.IsVisible<MenuA>()) << "not visible while appearing";
    ASSERT_TRUE(world.RunUntil([&] { return panels.IsVisible<MenuA>(); }, 2.0));
    EXPECT_EQ(panels.Get<MenuB>(), nullptr);
    // The second show is recorded although it started nothing, while Get and IsVisible leave no
    // entry.
    EXPECT_EQ(panels.Requests(), (std::vector<std::string>{"Show MenuA", "Show MenuA"}));
    EXPECT_TRUE(panels.WasShown<MenuA>());
    EXPECT_FALSE(panels.WasShown<MenuB>());
}

TEST_F(PanelServiceTest, HideForgetsAtOnceDestroysLaterAndTheNextShowMakesANewOne) {
    // A Ref, not a raw pointer, because the panel is destroyed during the test and the Ref then
    // tests false.
    engine::Ref<MenuA> first(ShowVisible<MenuA>());
    panels.Hide<MenuA>();
    EXPECT_EQ(first->State(), S::IsDisappearing);
    EXPECT_EQ(panels.Get<MenuA>(), nullptr) << "unregistered when it starts to disappear";
    MenuA* second = panels.Show<MenuA>();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first.Get()) << "a new one even while the old one fades out";
    ASSERT_TRUE(world.RunUntil([&] { return !first; }, 2.0));
    // The end of the old panel must not unregister the new one of the same class.
    EXPECT_EQ(panels.Get<MenuA>(), second);

    // Created only now, so the count of one covers just the Hide below.
    ErrorLog errors;
    panels.Hide<MenuB>();
    ASSERT_EQ(errors.lines.size(), 1u);
    // With start position 0, rfind can match only at the very beginning, which makes this a prefix
    // check.
    EXPECT_EQ(errors.lines[0].rfind("Panel prefab can not be found! ", 0), 0u);
    EXPECT_NE(errors.lines[0].find("MenuB"), std::string::npos);
}

TEST_F(PanelServiceTest, MenusReplaceEachOtherPopupsAddToThem) {
    engine::Ref<MenuA> a(ShowVisible<MenuA>());
    MenuB* b = panels.Show<MenuB>();
    EXPECT_EQ(a->State(), S::IsDisappearing) << "Only: the visible menu goes";
    ASSERT_TRUE(world.RunUntil([&] { return panels.IsVisible<MenuB>(); }, 2.0));
    EXPECT_FALSE(a);

    TestPopup* popup = panels.Show<TestPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(b->State(), S::IsVisible) << "Additive: the popup leaves the menu alone";

    // A menu still appearing is left to finish.
    engine::Ref<MenuB> appearing(b);
    // Called on the panel, not the service: b still unregisters as it starts to disappear, so the
    // next Show builds a new MenuB that is appearing when MenuA is requested.
    b->Disappear().Forget();
    world.RunFrames(1);
    MenuB* b2 = panels.Show<MenuB>();
    panels.Show<MenuA>();
    EXPECT_EQ(b2->State(), S::IsAppearing);
    EXPECT_TRUE(world.RunUntil([&] { return panels.IsVisible<MenuB>() && panels.IsVisible<MenuA>(); }, 2.0));
}

TEST_F(PanelServiceTest, HideAllMenuLeavesAppearingMenusAndForcedHidesEverything) {
    // Two visible menus (shown directly so Only does not hide the first) and one appearing.
    MenuA* a = panels.Create<MenuA>();
    // Create builds a panel without starting it or recording a request, and makes a new one even
    // when the class already has a panel, as the second MenuA below needs.
    MenuB* b = panels.Create<MenuB>();
    a->Appear().Forget();
    b->Appear().Forget();
    ASSERT_TRUE(world.RunUntil([&] { return a->State() == S::IsVisible && b->State() == S::IsVisible; }, 2.0));
    MenuA* appearing = panels.Create<MenuA>();
    appearing->Appear().Forget();
    TestPopup* popup = panels.Create<TestPopup>();  // created, never shown

    panels.HideAllMenu(false);
    EXPECT_EQ(a->State(), S::IsDisappearing);
    EXPECT_EQ(b->State(), S::IsDisappearing);
    EXPECT_EQ(appearing->State(), S::IsAppearing);
    EXPECT_EQ(popup->State(), S::IsInvisible);
    ASSERT_TRUE(world.RunUntil([&] { return appearing->State() == S::IsVisible; }, 2.0));
    // The two disappearing menus have already left the list, so only the one that was spared
    // remains.
    EXPECT_EQ(panels.Actives(PanelType::Menu), (std::vector<BasePanel*>{appearing}));

    panels.HideAll(true);
    EXPECT_EQ(appearing->State(), S::IsDisappearing);
    EXPECT_EQ(popup->State(), S::IsDisappearing) << "forced: also the panel never shown";
    EXPECT_TRUE(panels.Actives(PanelType::Menu).empty());
    EXPECT_TRUE(panels.Actives(PanelType::Popup).empty());
    // The Appear calls went straight to the panels, so only the two service calls are in the
    // record.
    EXPECT_EQ(panels.Requests(), (std::vector<std::string>{"HideAllMenu", "HideAll forced"}));
}

TEST_F(PanelServiceTest, DataGivenAtCreationTravelsToTheExtensions) {
    PanelData data;
    data.Delay = 1.0f;
    data.Priority = 7;
    const double start = world.Now();
    TestPopup* popup = panels.Show<TestPopup>(data);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->PanelData().Priority, 7) << "carried along";
    // CanvasID was not set in the data passed in, so the popup's own default must survive the
    // merge with the given values.
    EXPECT_EQ(popup->PanelData().CanvasID, "PopupCanvas") << "class defaults kept";
    auto* extension = popup->GetComponent<FakeExtension>();
    ASSERT_EQ(extension->delaysGiven.size(), 1u);
    EXPECT_EQ(extension->delaysGiven[0], 1.0f);
    ASSERT_TRUE(world.RunUntil([&] { return panels.IsVisible<TestPopup>(); }, 3.0));
    // The given 1.0 s delay replaces the extension's own 0, and its 0.25 s duration follows: 1.25
    // s at the earliest, less a margin for rounding.
    EXPECT_GE(world.Now() - start, 1.25 - 1e-6);

    PanelData ignored;
    ignored.Delay = 5.0f;
    EXPECT_EQ(panels.Show<TestPopup>(ignored), popup) << "an existing panel keeps its data";
    EXPECT_EQ(popup->PanelData().Delay, 1.0f);
}

// A menu that is not there does nothing, so it must not do so in silence: whether its class has no
// template yet or its template is missing, the show is an error in the log.
TEST_F(PanelServiceTest, AClassWithoutTemplateYieldsNoneIsRecordedAndLoggedAsAnError) {
    ErrorLog errors;
    // The class is incomplete here, so Show, Get, IsVisible and WasShown must work from the type's
    // name alone; code in them that needs the full definition would stop this test from compiling.
    EXPECT_EQ(panels.Show<NotYetWrittenPopup>(), nullptr);
    EXPECT_EQ(panels.Get<NotYetWrittenPopup>(), nullptr);
    EXPECT_FALSE(panels.IsVisible<NotYetWrittenPopup>());
    // WasShown tells whether a show was requested, not whether a panel came of it.
    EXPECT_TRUE(panels.WasShown<NotYetWrittenPopup>());
    EXPECT_EQ(panels.Requests().front(), "Show NotYetWrittenPopup");
    // Exactly one line: Get and IsVisible on a missing panel log nothing.
    EXPECT_EQ(errors.lines, std::vector<std::string>{"Prefab is null or not found for type NotYetWrittenPopup"});

    // Replaces the fixture's registration of MenuA with a name that no template has.
    panels.RegisterPanel<MenuA>("Test/NoSuchTemplate");
    EXPECT_EQ(panels.Show<MenuA>(), nullptr);
    EXPECT_EQ(errors.lines, (std::vector<std::string>{"Prefab is null or not found for type NotYetWrittenPopup",
                                                      "Prefab is null or not found for type MenuA"}));

    PanelService detached;  // not attached to a scene world: records and shows nothing
    detached.RegisterPanel<MenuA>("Test/Menu");
    EXPECT_EQ(detached.Show<MenuA>(), nullptr);
    EXPECT_TRUE(detached.WasShown<MenuA>());
}

// The service lives as long as the app, so its record of requests keeps only the latest.
TEST(PanelServiceRequests, TheRecordKeepsTheLatestRequestsOnly) {
    PanelService panels;  // records, shows nothing
    for (std::size_t i = 0; i < 10 * PanelService::kRequestLogLimit; ++i) panels.HideAllMenu(false);
    panels.HideAll(true);
    // A range, not an exact size, so old entries may be dropped one at a time or in batches, as
    // long as more than half the limit stays.
    EXPECT_LE(panels.Requests().size(), PanelService::kRequestLogLimit);
    EXPECT_GT(panels.Requests().size(), PanelService::kRequestLogLimit / 2);
    EXPECT_EQ(panels.Requests().front(), "HideAllMenu");
    EXPECT_EQ(panels.Requests().back(), "HideAll forced");
}

// A module below a panel's own shows it by its class name: the same panel and the same record as Show<T>.
TEST_F(PanelServiceTest, ShowByClassNameShowsTheRegisteredClass) {
    BasePanel* menu = panels.Show("MenuA");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu, panels.Get<MenuA>());
    EXPECT_EQ(panels.Show("vorel::panels_test::MenuA"), menu) << "the full name names it too";
    PanelData data;
    data.Delay = 1.0f;
    BasePanel* popup = panels.Show("TestPopup", data);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->PanelData().Delay, 1.0f);
    EXPECT_EQ(panels.Show("NotYetWrittenPopup"), nullptr);
    EXPECT_TRUE(panels.WasShown<NotYetWrittenPopup>()) << "recorded as a class without a template is";
    // The show by full name is recorded under the short one, so both spellings give the same
    // entry.
    EXPECT_EQ(panels.Requests(),
              (std::vector<std::string>{"Show MenuA", "Show MenuA", "Show TestPopup", "Show NotYetWrittenPopup"}));
}

TEST_F(PanelServiceTest, ACanvasIsMadeWhenNoneHasTheIdentifier) {
    panels.RegisterPanel<TestFeedback>(world.RegisterTemplate<TestFeedback>());
    TestFeedback* feedback = panels.Show<TestFeedback>();
    ASSERT_NE(feedback, nullptr);
    auto* canvas = feedback->GetTransform().Parent()->GetGameObject().GetComponent<engine::ui::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->Identifier(), "FeedbackCanvas");
    // The panel under the newly made canvas is found again like any other, not built twice.
    EXPECT_EQ(panels.Show<TestFeedback>(), feedback);
}

}  // namespace
}  // namespace vorel::panels_test
