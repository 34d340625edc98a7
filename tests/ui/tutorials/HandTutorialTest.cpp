#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TutorialTestKit.hpp"
#include "engine/ui/Text.hpp"
#include "support/LogLines.hpp"
#include "ui/tutorials/EightSlideHandTutorial.hpp"
#include "ui/tutorials/FigureEightAnimation.hpp"
#include "ui/tutorials/HeaderTextTutorial.hpp"
#include "ui/tutorials/SlideHandTutorial.hpp"
#include "ui/tutorials/TapAndHoldHandTutorial.hpp"
#include "ui/tutorials/TapHandTutorial.hpp"
#include "ui/tutorials/TextTutorial.hpp"

namespace vorel::tutorials_test {
namespace {

using engine::Vector2;
using testing::LogLines;

// A loop may begin a frame after the last ended (a tween made in a callback starts at the next step).
constexpr double kSlack = 1.5 * kFrame;

float ScaleOf(const engine::ui::RectTransform* rect) {
    return rect ? rect->LocalScale().x : -1.0f;
}
Vector2 PositionOf(const BaseHandTutorial& tutorial) {
    return tutorial.GetRectTransform()->AnchoredPosition();
}
void ExpectAt(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.5f);
    EXPECT_NEAR(actual.y, expected.y, 0.5f);
}

TEST(TutorialService, CreatesTheFirstTemplateOfTheClassUnderItsCanvasAsTheLastChildUnshown) {
    TutorialWorld world;
    engine::GameObject& earlier = engine::ui::CreateUiObject("Earlier", world.Canvas().GetTransform());
    (void)earlier;
    TapHandTutorial* tap = world.Service().Create<TapHandTutorial>();
    ASSERT_NE(tap, nullptr);
    EXPECT_EQ(tap->GetTransform().Parent(), &world.Canvas().GetTransform());
    EXPECT_EQ(&world.Canvas().GetTransform().GetChild(world.Canvas().GetTransform().ChildCount() - 1),
              &tap->GetTransform());
    EXPECT_EQ(tap->State(), UIState::IsInvisible);
    // The one-time set-up gave the class's values.
    EXPECT_FLOAT_EQ(tap->Duration(), 0.3f);
    EXPECT_FLOAT_EQ(tap->DelayBetweenLoops(), 0.75f);

    // Subclasses count: the first template whose root is a BaseHandTutorial is the tap's.
    BaseHandTutorial* any = world.Service().Create<BaseHandTutorial>();
    ASSERT_NE(any, nullptr);
    EXPECT_NE(dynamic_cast<TapHandTutorial*>(any), nullptr);
    // A text tutorial is no header text tutorial, nor the other way round.
    EXPECT_NE(dynamic_cast<HeaderTextTutorial*>(world.Service().Create<HeaderTextTutorial>()), nullptr);
    EXPECT_NE(dynamic_cast<TextTutorial*>(world.Service().Create<TextTutorial>()), nullptr);

    // A canvas given to Create wins over the service's.
    engine::ui::Canvas& other = engine::ui::CreateCanvas(world.Scene(), "Other", 5);
    SlideHandTutorial* slide = world.Service().Create<SlideHandTutorial>(&other);
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(slide->GetTransform().Parent(), &other.GetTransform());

    // A given template of another class yields none and leaves nothing behind.
    const int before = static_cast<int>(world.Scenes().FindObjectsOfType<BaseHandTutorial>(true).size());
    EXPECT_EQ(world.Service().Create<SlideHandTutorial>(nullptr, std::string(HandTutorialTemplates::kTap)), nullptr);
    world.RunFrames(1);
    EXPECT_EQ(static_cast<int>(world.Scenes().FindObjectsOfType<BaseHandTutorial>(true).size()), before);
}

TEST(TutorialService, WithoutATemplateOfTheClassLogsTheErrorAndMakesNothing) {
    TutorialWorld world;
    world.Settings().HandTutorialPrefabs.clear();
    LogLines log;
    EXPECT_EQ(world.Service().Create<TapHandTutorial>(), nullptr);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, TutorialService::kMissingPrefab));
    EXPECT_EQ(world.Scenes().FindObjectOfType<BaseHandTutorial>(true), nullptr);
}

TEST(BaseTextPanel, AppearPositionAdvancesAtEveryReadInOrderAndAWriteReplacesTheList) {
    TutorialWorld world;
    TapHandTutorial* tap = world.Service().Create<TapHandTutorial>();
    ASSERT_NE(tap, nullptr);
    const Vector2 p0{-100, 0}, p1{0, 100}, p2{100, 0};
    tap->SetAppearPositions({p0, p1, p2});
    for (Vector2 expected : {p1, p2, p0, p1}) ExpectAt(tap->AppearPosition(), expected);
    tap->SetAppearPosition({7, 8});
    ExpectAt(tap->AppearPosition(), {7, 8});
    ExpectAt(tap->AppearPosition(), {7, 8});
    tap->SetAppearPositions({});
    ExpectAt(tap->AppearPosition(), {0, 0});
    // Out of order: always one of the list.
    tap->SetAppearPositions({p0, p2});
    tap->SetAppearInOrder(false);
    for (int i = 0; i < 10; ++i) {
        const Vector2 p = tap->AppearPosition();
        EXPECT_TRUE((p.x == p0.x && p.y == p0.y) || (p.x == p2.x && p.y == p2.y));
    }
}

TEST(TapHandTutorial, WithThreePositionsTapsAtTheSecondThenTheFirstSecondThirdFirst) {
    TutorialWorld world;
    std::vector<LoopStart> starts;
    auto& tap = world.CreateRecording<TapHandTutorial>(HandTutorialTemplates::kTap, starts);
    const Vector2 p0{-300, 0}, p1{0, 300}, p2{300, 0};
    tap.SetAppearPositions({p0, p1, p2});
    tap.Appear().Forget();
    // Where each loop tapped: when the next begins, the hand is still where it tapped.
    std::vector<Vector2> tappedAt;
    std::size_t seen = 0;
    auto* container = tap.handContainer.Get();
    float deepest = 1.0f;
    ASSERT_TRUE(world.RunUntil(
        [&] {
            deepest = std::min(deepest, ScaleOf(container));
            if (starts.size() > seen) {
                if (seen > 0) tappedAt.push_back(PositionOf(tap));
                seen = starts.size();
            }
            return starts.size() == 6;
        },
        10));
    const Vector2 expected[] = {p1, p0, p1, p2, p0};
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        ExpectAt(tappedAt[i], expected[i]);
    }

    // The first loop starts once the fade-in ended; it presses from 0 to 0.3 s and releases to 0.6 s.
    EXPECT_TRUE(starts[0].isFirst);
    EXPECT_NEAR(starts[1].time - starts[0].time, 0.6, kSlack);
    // Each later one moves for 0.75 s first.
    for (std::size_t i = 2; i < starts.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(starts[i].isFirst);
        EXPECT_NEAR(starts[i].time - starts[i - 1].time, 1.35, kSlack);
    }

    // The press goes down to 0.8 of the rest scale.
    EXPECT_NEAR(deepest, 0.8f, 0.01f);
}

TEST(TapHandTutorial, WithOnePositionTapsInPlaceWithThePauseOfItsMove) {
    TutorialWorld world;
    std::vector<LoopStart> starts;
    auto& tap = world.CreateRecording<TapHandTutorial>(HandTutorialTemplates::kTap, starts);
    tap.SetAppearPosition({120, -40});
    tap.Appear().Forget();
    ASSERT_TRUE(world.RunUntil(
        [&] {
            if (!starts.empty()) ExpectAt(PositionOf(tap), {120, -40});
            return starts.size() == 4;
        },
        10));
    EXPECT_NEAR(starts[1].time - starts[0].time, 0.6, kSlack);
    EXPECT_NEAR(starts[2].time - starts[1].time, 1.35, kSlack);
    EXPECT_NEAR(starts[3].time - starts[2].time, 1.35, kSlack);
}

TEST(TapAndHoldHandTutorial, ReleasesWhenTheCircleEndsNotTheShakeAndRestartShortensTheCircle) {
    struct Case {
        RepeatType repeat;
        double circleEnds;  // from the loop's start, where the release begins
        double loopLength;
    };
    const Case cases[] = {
        {RepeatType::PingPong, 0.25 + 4.0, 0.25 + 4.0 + 0.25},
        // The fades add 0.15 s at each end; the circle takes 2 s.
        {RepeatType::Restart, 0.15 + 0.25 + 2.0, 0.15 + 0.25 + 2.0 + 0.25 + 0.15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.repeat));
        TutorialWorld world;
        std::vector<LoopStart> starts;
        auto& hold = world.CreateRecording<TapAndHoldHandTutorial>(HandTutorialTemplates::kTapAndHold, starts);
        hold.SetRepeatType(c.repeat);
        hold.Appear().Forget();
        ASSERT_TRUE(world.RunUntil([&] { return !starts.empty(); }, 1));
        const double start = starts[0].time;
        auto* hand = hold.handImage->GetRectTransform();
        auto* circle = hold.circleImage->GetRectTransform();
        // Past the shake's 2 s the hand is still pressed while the circle grows.
        world.RunUntil([&] { return world.Now() >= start + c.circleEnds - 0.05; }, 10);
        EXPECT_NEAR(ScaleOf(hand), 0.8f, 0.01f);
        EXPECT_GT(circle->SizeDelta().x, 50.0f);
        // Released a quarter second after the circle ended.
        world.RunUntil([&] { return world.Now() >= start + c.circleEnds + 0.25 - kFrame; }, 10);
        EXPECT_NEAR(ScaleOf(hand), 1.0f, 0.03f);
        ASSERT_TRUE(world.RunUntil([&] { return starts.size() == 2; }, 10));
        EXPECT_NEAR(starts[1].time - start, c.loopLength, kSlack);
    }
}

TEST(SlideHandTutorial, PingPongSlidesBackAndForthInOneLoopAndRestartStartsOverFromItsStart) {
    {
        TutorialWorld world;
        std::vector<LoopStart> starts;
        auto& slide = world.CreateRecording<SlideHandTutorial>(HandTutorialTemplates::kSlide, starts);
        slide.Appear().Forget();
        ASSERT_TRUE(world.RunUntil([&] { return !starts.empty(); }, 1));
        const double start = starts[0].time;
        auto* container = slide.handContainer.Get();
        // Forwards: at To after press and slide (1 s a pass); back at the start after the second pass.
        const struct {
            double at;
            float x;
        } samples[] = {{0.9, 200}, {1.95, 0}, {2.9, 200}, {3.95, 0}, {4.9, 200}};
        for (const auto& s : samples) {
            SCOPED_TRACE(s.at);
            world.RunUntil([&] { return world.Now() >= start + s.at; }, 10);
            EXPECT_NEAR(container->AnchoredPosition().x, s.x, 2.0f);
        }
        EXPECT_EQ(starts.size(), 1u);
    }
    {
        TutorialWorld world;
        std::vector<LoopStart> starts;
        auto& slide = world.CreateRecording<SlideHandTutorial>(HandTutorialTemplates::kSlide, starts);
        slide.SetRepeatType(RepeatType::Restart);
        slide.Appear().Forget();
        ASSERT_TRUE(world.RunUntil([&] { return starts.size() == 3; }, 10));
        // Fade in, press, slide, a pause, fade out.
        EXPECT_NEAR(starts[2].time - starts[1].time, 0.15 + 0.25 + 0.5 + 0.2 + 0.15, kSlack);
        // Each loop starts again from the start, the hand faded out at the end of the last.
        ExpectAt(slide.handContainer->AnchoredPosition(), {0, 0});
    }
}

TEST(BaseHandTutorial, DisappearingMidLoopStopsTheLoopAndTheFadeOutIsSeenToItsEnd) {
    using Make = std::function<BaseHandTutorial&(TutorialWorld&, std::vector<LoopStart>&)>;
    const Make makes[] = {
        [](TutorialWorld& w, std::vector<LoopStart>& s) -> BaseHandTutorial& {
            return w.CreateRecording<TapHandTutorial>(HandTutorialTemplates::kTap, s);
        },
        [](TutorialWorld& w, std::vector<LoopStart>& s) -> BaseHandTutorial& {
            auto& t = w.CreateRecording<TapAndHoldHandTutorial>(HandTutorialTemplates::kTapAndHold, s);
            t.SetRepeatType(RepeatType::Restart);
            return t;
        },
        [](TutorialWorld& w, std::vector<LoopStart>& s) -> BaseHandTutorial& {
            auto& t = w.CreateRecording<SlideHandTutorial>(HandTutorialTemplates::kSlide, s);
            t.SetRepeatType(RepeatType::Restart);
            return t;
        },
    };
    int index = 0;
    for (const Make& make : makes) {
        SCOPED_TRACE(index++);
        TutorialWorld world;
        std::vector<LoopStart> starts;
        BaseHandTutorial& tutorial = make(world, starts);
        engine::Ref<BaseHandTutorial> ref(tutorial);
        tutorial.Appear().Forget();
        ASSERT_TRUE(world.RunUntil([&] { return starts.size() == 2; }, 10));
        world.RunFor(0.2);  // mid-loop
        tutorial.Disappear().Forget();
        world.RunFor(0.08);
        // Half-way through the fade-out: still there, part transparent.
        ASSERT_TRUE(ref);
        const float alpha = ref->GetCanvasGroup()->Alpha();
        EXPECT_GT(alpha, 0.1f);
        EXPECT_LT(alpha, 0.9f);
        world.RunFor(0.3);
        EXPECT_FALSE(ref);
        world.RunFor(3);
        EXPECT_EQ(starts.size(), 2u);
    }
}

TEST(EightSlideHandTutorial, TracesItsEightAtOneLoopPerDuration) {
    TutorialWorld world;
    auto* eight = world.Service().Create<EightSlideHandTutorial>();
    ASSERT_NE(eight, nullptr);
    eight->SetDuration(2.0f);
    eight->Appear().Forget();
    auto* container = eight->handContainer.Get();
    auto* path = container->GetGameObject().GetComponent<FigureEightAnimation>();
    ASSERT_TRUE(world.RunUntil([&] { return path->IsPlaying(); }, 1));
    const double start = world.Now();
    // A quarter of the loop: the eight's right end.
    world.RunUntil([&] { return world.Now() >= start + 0.5; }, 2);
    EXPECT_NEAR(container->AnchoredPosition().x, path->extent.x, 12.0f);
    // A whole loop later it is back where it began, and still going.
    world.RunUntil([&] { return world.Now() >= start + 2.0; }, 3);
    EXPECT_NEAR(container->AnchoredPosition().x, 0.0f, 12.0f);
    EXPECT_TRUE(path->IsPlaying());
}

TEST(TextTutorial, ABlankTextShowsNoBubbleTheTextVariantsLogTextIsNullAndATextSizesTheBubbleTheNextFrame) {
    TutorialWorld world;
    LogLines log;
    for (const char* blank : {"", "   "}) {
        SCOPED_TRACE(blank);
        log.Clear();
        TextTutorial* text = world.Service().Create<TextTutorial>();
        text->SetTextValue(blank);
        text->Appear().Forget();
        world.RunFrames(3);
        EXPECT_FALSE(text->textArea->GetGameObject().ActiveSelf());
        EXPECT_TRUE(log.Has(engine::LogLevel::Info, "Text is null!"));
        // A hand tutorial hides its bubble without the line.
        log.Clear();
        TapHandTutorial* tap = world.Service().Create<TapHandTutorial>();
        tap->SetTextValue(blank);
        tap->Appear().Forget();
        world.RunFrames(3);
        EXPECT_FALSE(tap->textArea->GetGameObject().ActiveSelf());
        EXPECT_FALSE(log.Has(engine::LogLevel::Info, "Text is null!"));
    }

    TapHandTutorial* tap = world.Service().Create<TapHandTutorial>();
    tap->SetTextValue("Tap here");
    tap->Appear().Forget();
    world.RunFrames(3);
    auto* area = tap->textArea->GetRectTransform();
    auto* text = tap->textMesh->GetRectTransform();
    EXPECT_TRUE(tap->textArea->GetGameObject().ActiveSelf());
    EXPECT_EQ(tap->textMesh->GetText(), "Tap here");
    ExpectAt(area->AnchoredPosition(), {0, -150});
    EXPECT_GT(text->Size().x, 0.0f);
    EXPECT_NEAR(area->SizeDelta().x, text->Size().x * 1.35f, 0.5f);
    EXPECT_NEAR(area->SizeDelta().y, text->Size().y * 1.35f, 0.5f);
}

TEST(HeaderTextTutorial, PopsInOnItsAnchorAndShrinksAwayBeforeItGoes) {
    TutorialWorld world;
    engine::GameObject& anchorObject = engine::ui::CreateUiObject("Anchor", world.Canvas().GetTransform());
    auto* anchor = anchorObject.GetComponent<engine::ui::RectTransform>();
    anchor->SetAnchoredPosition({40, 600});
    HeaderTextTutorial* header = world.Service().Create<HeaderTextTutorial>();
    header->SetAnchor(anchor);
    header->SetTextValue("Level 3");
    header->Appear().Forget();
    world.RunFrames(2);
    ExpectAt(PositionOf(*header), {40, 600});
    EXPECT_LT(ScaleOf(header->GetRectTransform()), 1.0f);
    world.RunFor(0.2);
    EXPECT_NEAR(ScaleOf(header->GetRectTransform()), 1.0f, 0.01f);
    // The anchor moves; Reposition follows it at once.
    anchor->SetAnchoredPosition({-40, 500});
    header->Reposition();
    ExpectAt(PositionOf(*header), {-40, 500});

    engine::Ref<HeaderTextTutorial> ref(*header);
    header->Disappear().Forget();
    // In-back first swells a little, then shrinks: most of the way down by 0.12 s.
    world.RunFor(0.12);
    ASSERT_TRUE(ref);
    EXPECT_GT(ScaleOf(ref->GetRectTransform()), 0.0f);
    EXPECT_LT(ScaleOf(ref->GetRectTransform()), 1.0f);
    world.RunFor(0.3);
    EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace vorel::tutorials_test
