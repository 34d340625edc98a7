// The outline pairs, the focus area and its overlay, the banner's backdrop and the rewarded
// availability checker.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Ref.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "framework/FakeFramework.hpp"
#include "ui/buttons/UiTestWorld.hpp"
#include "ui/widgets/BannerBGSizer.hpp"
#include "ui/widgets/FocusArea.hpp"
#include "ui/widgets/FocusOverlay.hpp"
#include "ui/widgets/RewardedAvailabilityChecker.hpp"
#include "ui/widgets/TextController.hpp"
#include "ui/widgets/TextOutlineCreator.hpp"

namespace {

using vorel::TextOutlineCreator;

// Builds a white label of 300 by 80 under the given parent and returns its Text, so a test can
// compare the same object before and after the outline is made. It sets no outline itself, which
// is why the source is expected to keep a width of 0 later.
engine::ui::Text& TextAt(uitest::UiWorld& world, const std::string& name, engine::Transform& parent,
                         engine::Vector2 position, const std::string& text) {
    auto& object = world.MakeUi(name, &parent, {300, 80});
    object.GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition(position);
    auto& label = object.AddComponent<engine::ui::Text>();
    label.SetText(text);
    label.SetFontSize(52);
    label.SetColor(engine::Color::White());
    return label;
}

// The children of the card are made in the order title, score, and one more, so their sibling
// indexes are 0, 1 and 2. The test holds the pairs to those same indexes, since draw order among
// siblings follows them.
TEST(TextOutlineCreator, MakesEachTextAnOutlinedPairInItsPlaceThatItsControllerWrites) {
    uitest::UiWorld world;
    auto& card = world.MakeUi("Card", nullptr, {800, 600});
    engine::ui::Text& title = TextAt(world, "Title", card.GetTransform(), {0, 200}, "BEST");
    engine::ui::Text& score = TextAt(world, "Score", card.GetTransform(), {0, -100}, "1,250");
    auto& after = world.MakeUi("Drawn over the score", &card.GetTransform());
    // The rectangles are read after a step and before any outline exists, as the reference for the
    // later check that neither text of a pair has shifted.
    world.Step();
    const engine::Rect titleRect = title.GetComponent<engine::ui::RectTransform>()->ScreenRect();
    const engine::Rect scoreRect = score.GetComponent<engine::ui::RectTransform>()->ScreenRect();

    const vorel::TextOutlineMaterial brown{7, engine::Color(0.36f, 0.22f, 0.13f, 1)};
    card.AddComponent<TextOutlineCreator>().CreateTextOutlines(brown);
    world.Step();

    // Each source is listed with the rectangle and sibling index it had before the call. The
    // pointers stay usable because the creator reparents the original Text instead of replacing
    // it.
    const struct {
        engine::ui::Text* source;
        engine::Rect rect;
        int index;
    } pairs[] = {{&title, titleRect, 0}, {&score, scoreRect, 1}};
    for (const auto& p : pairs) {
        SCOPED_TRACE(p.source->GetGameObject().Name());
        // The hierarchy turns from card > text into card > outline copy > text: the copy takes the
        // slot under the card and the original becomes its child. A parent is drawn before its
        // children, so the plain text lands on top of its outline.
        engine::Transform* copyTransform = p.source->GetTransform().Parent();
        ASSERT_NE(copyTransform, nullptr);
        engine::GameObject& copyObject = copyTransform->GetGameObject();
        EXPECT_EQ(copyObject.Name(), p.source->GetGameObject().Name() + " - Outline");
        EXPECT_EQ(copyTransform->Parent(), &card.GetTransform());
        EXPECT_EQ(copyTransform->GetSiblingIndex(), p.index) << "in the text's place";
        auto* copy = copyObject.GetComponent<engine::ui::Text>();
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->GetText(), p.source->GetText());
        EXPECT_EQ(copy->FontSize(), p.source->FontSize());
        EXPECT_EQ(copy->OutlineWidth(), 7.0f);
        EXPECT_EQ(copy->OutlineColor(), brown.color);
        EXPECT_EQ(p.source->OutlineWidth(), 0.0f);
        EXPECT_EQ(copyObject.GetComponent<engine::ui::RectTransform>()->ScreenRect(), p.rect);
        EXPECT_EQ(p.source->GetComponent<engine::ui::RectTransform>()->ScreenRect(), p.rect) << "it has not moved";

        // The controller is added to the copy, not to the original. With no further set-up it
        // takes the Text on its own object as the outline and the one below it as the child, and
        // one SetText writes both, so the two can't show different strings.
        auto& controller = copyObject.AddComponent<vorel::TextController>();
        EXPECT_EQ(controller.GetOutlineText(), copy);
        EXPECT_EQ(controller.GetChildText(), p.source);
        controller.SetText("2,000");
        EXPECT_EQ(copy->GetText(), "2,000");
        EXPECT_EQ(p.source->GetText(), "2,000");
    }
    // Wrapping two texts added no siblings under the card, so the third child is still at index 2
    // and is still drawn over the score.
    EXPECT_EQ(after.GetTransform().GetSiblingIndex(), 2);
}

TEST(TextOutlineCreator, ALabelWithoutAnOutlineIsOneText) {
    uitest::UiWorld world;
    // The last argument is the outline material. Left empty it gives a label of one Text, while a
    // width of 5 below gives two, and the controller returned then sits on the outline object, as
    // its name shows.
    vorel::TextController& plain =
        TextOutlineCreator::CreateLabel("Plain", world.Root(), {0, -100}, {300, 80}, 40, engine::Color::White(), {});
    EXPECT_EQ(plain.Texts().size(), 1u);
    vorel::TextController& outlined = TextOutlineCreator::CreateLabel("Outlined", world.Root(), {0, -200}, {300, 80},
                                                                      40, engine::Color::White(), {5, {}});
    ASSERT_EQ(outlined.Texts().size(), 2u);
    EXPECT_EQ(outlined.GetGameObject().Name(), "Outlined - Outline");
}

// A focus area over a button, made as a template makes it.
struct Focus {
    vorel::FocusArea* area;
    engine::ui::Button* button;
    int raised = 0;
    engine::HookHandle listener;
};

// The listener captures the Focus by reference, so the caller's struct must stay where it is for
// as long as clicks can arrive. It is filled in place for that reason and not returned by value.
void MakeFocus(uitest::UiWorld& world, Focus& focus) {
    auto& object = world.MakeUi("Focus", nullptr, {200, 200});
    // The object stays inactive while its parts are added, so the area already has its button when
    // it is first enabled.
    object.SetActive(false);
    object.AddComponent<engine::ui::Image>();
    focus.button = &object.AddComponent<engine::ui::Button>();
    focus.area = &object.AddComponent<vorel::FocusArea>();
    focus.area->button = focus.button;
    object.SetActive(true);
    focus.listener = focus.area->OnFocusAreaClickEvent().AddListener([&focus] { ++focus.raised; });
}

TEST(FocusArea, HearsNothingInItsFirstSecondAndThenOnlyItsFirstClick) {
    uitest::UiWorld world;
    Focus focus;
    MakeFocus(world, focus);
    world.Run(0.5);
    focus.button->OnClick().Invoke();
    EXPECT_EQ(focus.raised, 0) << "too early: not heard, and the one click is not used up";
    // 0.5 s and 0.6 s make 1.1 s since the area was enabled, just past the one second of deafness.
    world.Run(0.6);
    focus.button->OnClick().Invoke();
    EXPECT_EQ(focus.raised, 1);
    focus.button->OnClick().Invoke();
    EXPECT_EQ(focus.raised, 1) << "only the first";

    // The wait is game time: at time scale 0 the area stays deaf.
    Focus paused;
    MakeFocus(world, paused);
    world.SetTimeScale(0);
    world.Run(2.0);
    paused.button->OnClick().Invoke();
    EXPECT_EQ(paused.raised, 0);
}

TEST(FocusArea, DrawsItsHoleWithTheMaterialItIsGiven) {
    uitest::UiWorld world;
    Focus focus;
    MakeFocus(world, focus);
    focus.area->defaultStencilMaterial.color = engine::Color(1, 1, 1, 0);
    focus.area->overMaskMaterial.color = engine::Color(1, 0.8f, 0.2f, 1);
    // The two colours differ, so each case shows which material was picked. The default one comes
    // last on purpose: the area is left with that colour, and the SetUseDefault check below starts
    // from it.
    const struct {
        bool useDefault;
        engine::Color expected;
    } cases[] = {{false, focus.area->overMaskMaterial.color}, {true, focus.area->defaultStencilMaterial.color}};
    for (const auto& c : cases) {
        focus.area->Init(c.useDefault);
        EXPECT_EQ(focus.area->Image()->GetColor(), c.expected);
    }
    focus.area->SetUseDefault(false);  // stored only
    EXPECT_EQ(focus.area->Image()->GetColor(), focus.area->defaultStencilMaterial.color);
    // SetMaterial applies the flag stored by the line above, so a change of flag shows only after
    // this call or through Init.
    focus.area->SetMaterial();
    EXPECT_EQ(focus.area->Image()->GetColor(), focus.area->overMaskMaterial.color);
}

TEST(FocusOverlay, DimsAroundTheHoleAndLetsTapsThroughIt) {
    uitest::UiWorld world;
    auto& dim = world.MakeUi("Dim", nullptr, {1080, 1920});
    auto& overlay = dim.AddComponent<vorel::FocusOverlay>();
    auto& hole = world.MakeUi("Hole", nullptr, {200, 200});
    overlay.hole = hole.GetComponent<engine::ui::RectTransform>();
    world.Step();
    // The hole and the dim both have screen rectangles, and the probes are taken 5 px either side
    // of an edge. A true Raycast means the overlay takes the tap, and false lets it pass to what
    // lies beneath.
    const engine::Rect h = hole.GetComponent<engine::ui::RectTransform>()->ScreenRect();
    const engine::Rect all = dim.GetComponent<engine::ui::RectTransform>()->ScreenRect();
    EXPECT_FALSE(overlay.Raycast(h.Center()));
    EXPECT_TRUE(overlay.Raycast({h.x - 5, h.Center().y}));
    EXPECT_TRUE(overlay.Raycast({all.x + 5, all.y + 5}));
    EXPECT_FALSE(overlay.Raycast({all.x - 5, all.y + 5})) << "nothing outside its own rectangle";
}

// Members are destroyed in reverse order, so the world and its widgets go first, while the
// framework and the ads they may ask still exist. Keep the world last.
struct FrameworkWorld {
    vorel::testing::FakeFramework framework;
    vorel::testing::FakeAdService ads;
    uitest::UiWorld world;
};

TEST(BannerBGSizer, IsTheBannerAndATenthTallOrATenthOfTheScreenWithoutOne) {
    for (bool banner : {false, true}) {
        SCOPED_TRACE(banner ? "a banner of 150 px" : "no banner");
        FrameworkWorld w;
        if (banner) w.framework.ads = &w.ads;
        w.world.Step();  // the canvas has met the screen
        auto& strip = w.world.MakeUi("BannerBG", nullptr, {1080, 10});
        // The strip is activated only once it is complete. The first height check follows with no
        // step between, so the sizer must have set the height by the time activation returns.
        strip.SetActive(false);
        strip.AddComponent<engine::ui::Image>();
        strip.AddComponent<vorel::BannerBGSizer>();
        strip.SetActive(true);
        const auto* canvas = strip.GetComponentInParent<engine::ui::Canvas>();
        // With a banner the strip is 150 * 1.1 = 165 px tall. Without one it is a tenth of the
        // canvas's height on screen.
        const float pixels = banner ? 150 * 1.1f : canvas->ScreenRect().height * 0.1f;
        // SizeDelta is in canvas units, hence the division by the scale factor: at a factor of
        // 0.5, for instance, 165 px would need 330 units.
        EXPECT_NEAR(strip.GetComponent<engine::ui::RectTransform>()->SizeDelta().y, pixels / canvas->ScaleFactor(),
                    1e-3f);
        w.world.Step();
        EXPECT_NEAR(strip.GetComponent<engine::ui::RectTransform>()->ScreenRect().height, pixels, 0.5f)
            << "that many pixels on screen";
    }
}

TEST(RewardedAvailabilityChecker, ShowsOneSetOrTheOtherAsTheFrameworkReportsAVideo) {
    FrameworkWorld w;
    w.framework.ads = &w.ads;
    w.ads.loaded = false;
    auto& on = w.world.MakeUi("WatchButton");
    auto& off = w.world.MakeUi("NoVideoLabel");
    auto& holder = w.world.MakeUi("Checker");
    holder.SetActive(false);
    auto& checker = holder.AddComponent<vorel::RewardedAvailabilityChecker>();
    checker.onRewardedObjects.emplace_back(on);
    checker.offRewardedObjects.emplace_back(off);
    // Enabling the checker makes it ask the framework, and as no video is loaded it hides the
    // first set and shows the second before any event is raised.
    holder.SetActive(true);
    EXPECT_FALSE(on.ActiveSelf());
    EXPECT_TRUE(off.ActiveSelf());

    // The fake still says that nothing is loaded here, so the switch comes from the value the
    // event carries and not from a new query.
    vorel::VorelFramework::OnRewardedAvailabilityChanged().Invoke(true);
    EXPECT_TRUE(on.ActiveSelf());
    EXPECT_FALSE(off.ActiveSelf());

    holder.SetActive(false);
    vorel::VorelFramework::OnRewardedAvailabilityChanged().Invoke(false);
    EXPECT_TRUE(on.ActiveSelf()) << "not listening while disabled";
    w.ads.loaded = true;
    holder.SetActive(true);
    EXPECT_TRUE(on.ActiveSelf()) << "asked again when enabled";
    EXPECT_FALSE(off.ActiveSelf());
}

}  // namespace
