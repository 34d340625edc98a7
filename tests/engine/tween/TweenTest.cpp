/*
 * Drives tweens with a hand-stepped clock and compares the variables they write with values worked
 * out beforehand. The fixture makes its own TweenManager current, so tweens built by the free
 * functions land in it without being handed a manager. A test builds a tween, configures it
 * through the chained setters, then calls Step, which advances the scaled and unscaled clocks
 * alike. Values move during such an update, apart from calls such as From, Rewind, Complete and a
 * completing Kill, which write at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenTestKit.hpp"
#include "engine/tween/Tween.hpp"

namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using engine::tween::Ease;
using engine::tween::LoopType;
using engine::tween::TweenHandle;
using tweentest::TweenFloat;

// The Tweens base sets its manager current before the test body runs and clears it before that
// manager is destroyed. A tween created in a test therefore belongs to that test alone, and counts
// start from zero.
class TweenTest : public ::testing::Test, public tweentest::Tweens {};

// ---- timelines -------------------------------------------------------------

TEST_F(TweenTest, HitsItsValuesAtTheRightTimes) {
    float v = 0;
    int completes = 0;
    // Linear makes the value proportional to time: 0.25 s of 1 s gives 2.5, and 0.75 s gives 7.5.
    // The steps add up to 1.25 s, so the last one also shows that OnComplete runs once and the
    // tween is dropped from the active count.
    TweenFloat(v, 10, 1).SetEase(Ease::Linear).OnComplete([&] { ++completes; });
    Step(0.25f);
    EXPECT_FLOAT_EQ(v, 2.5f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(v, 7.5f);
    Step(0.5f);  // overshoot of the last step is cut at the end
    EXPECT_FLOAT_EQ(v, 10);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(manager.ActiveCount(), 0);
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    float v = 0;
    // No SetEase here, so the default applies. OutQuad is 1 - (1 - t)^2, which at t = 0.5 gives 1
    // - 0.25 = 0.75; a linear default would give 0.5.
    TweenFloat(v, 1, 1);
    Step(0.5f);
    EXPECT_FLOAT_EQ(v, 0.75f);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
    float v = 0;
    std::vector<float> startedAt;
    // OnStart records the value it sees, which shows both when the start happens and what the
    // variable held then. The delay of 0.5 s must run out first, so the first step of 0.25 s
    // leaves the list empty.
    TweenFloat(v, 10, 1).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] { startedAt.push_back(v); });
    Step(0.25f);
    EXPECT_TRUE(startedAt.empty());
    v = 4;       // changed during the delay: the tween starts from here
    Step(0.5f);  // 0.25 s of delay left, then 0.25 s of play
    ASSERT_EQ(startedAt.size(), 1u);
    EXPECT_FLOAT_EQ(startedAt[0], 4);
    // The start was read as 4, so the way to 10 is 6 long, and the quarter second left over from
    // the delay covers a quarter of it: 5.5.
    EXPECT_FLOAT_EQ(v, 4 + 6 * 0.25f);
}

TEST_F(TweenTest, RelativeSnappingAndFrom) {
    float rel = 5;
    // Relative turns the end value into an offset from the start: 5 + 2 = 7.
    TweenFloat(rel, 2, 1).SetEase(Ease::Linear).SetRelative();
    float snapped = 0;
    TweenFloat(snapped, 10, 1).SetEase(Ease::Linear).SetSnapping();
    float from = 3;
    TweenFloat(from, 9, 1).SetEase(Ease::Linear).From();
    EXPECT_FLOAT_EQ(from, 9);  // From jumps to its start at once
    float fromRel = 3;
    // With fromRelative the given value is an offset from the current one, so the tween jumps to 3
    // + 2 = 5 and plays back to 3.
    TweenFloat(fromRel, 2, 1).SetEase(Ease::Linear).From(/*fromRelative*/ true);
    EXPECT_FLOAT_EQ(fromRel, 5);

    Step(0.33f);
    EXPECT_FLOAT_EQ(rel, 5 + 2 * 0.33f);
    EXPECT_FLOAT_EQ(snapped, 3);  // 3.3 rounded
    EXPECT_FLOAT_EQ(from, 9 - 6 * 0.33f);
    Step(1);
    EXPECT_FLOAT_EQ(rel, 7);
    EXPECT_FLOAT_EQ(snapped, 10);
    EXPECT_FLOAT_EQ(from, 3);
    EXPECT_FLOAT_EQ(fromRel, 3);
}

TEST_F(TweenTest, VectorsColoursAndAlpha) {
    Vector2 v2{0, 0};
    engine::tween::To([&] { return v2; }, [&](Vector2 v) { v2 = v; }, Vector2{2, -4}, 1).SetEase(Ease::Linear);
    Vector3 v3{1, 1, 1};
    engine::tween::To([&] { return v3; }, [&](Vector3 v) { v3 = v; }, Vector3{3, 5, -1}, 1).SetEase(Ease::Linear);
    Color c = Color::Black();
    // Alpha is tweened with the other channels: black starts at alpha 1 and heads for 0, hence 0.5
    // halfway. ToAlpha below leaves red, green and blue to whoever owns the colour.
    engine::tween::To([&] { return c; }, [&](Color v) { c = v; }, Color(1, 0.5f, 0, 0), 1).SetEase(Ease::Linear);
    Color faded{0.2f, 0.4f, 0.6f, 1};
    engine::tween::ToAlpha([&] { return faded; }, [&](Color v) { faded = v; }, 0, 1).SetEase(Ease::Linear);

    Step(0.5f);
    EXPECT_EQ(v2, (Vector2{1, -2}));
    EXPECT_EQ(v3, (Vector3{2, 3, 0}));
    EXPECT_EQ(c, Color(0.5f, 0.25f, 0, 0.5f));
    EXPECT_EQ(faded, Color(0.2f, 0.4f, 0.6f, 0.5f));
    faded.r = 0.9f;  // someone else tints it: the alpha tween keeps the new tint
    Step(0.5f);
    EXPECT_EQ(faded, Color(0.9f, 0.4f, 0.6f, 0));
}

TEST_F(TweenTest, AnimationCurveAsEase) {
    float v = 0;
    using engine::tween::AnimationCurve;
    // The curve climbs from 0 to 1 in the first half and stays flat. At 0.25 s it yields 0.5, so
    // the value is 5; at 0.75 s it already yields 1, so the value is 10 before the tween has
    // ended.
    TweenFloat(v, 10, 1).SetEase(
        AnimationCurve({{0, 0}, {0.5f, 1}, {1, 1}}, engine::tween::CurveInterpolation::Linear));
    Step(0.25f);
    EXPECT_FLOAT_EQ(v, 5);
    Step(0.5f);
    EXPECT_FLOAT_EQ(v, 10);
}

TEST_F(TweenTest, ZeroDurationLandsOnTheEndAtTheFirstUpdate) {
    float v = 0;
    int completes = 0;
    TweenFloat(v, 4, 0).OnComplete([&] { ++completes; });
    EXPECT_EQ(v, 0);  // nothing before an update
    // Even a step of zero seconds counts as an update, and a tween of no length needs nothing more
    // to land and complete.
    Step(0);
    EXPECT_EQ(v, 4);
    EXPECT_EQ(completes, 1);
}

// ---- clocks ----------------------------------------------------------------

TEST_F(TweenTest, ScaledTweensStopAtTimeScaleZeroUnscaledOnesRun) {
    float scaled = 0;
    float unscaled = 0;
    TweenFloat(scaled, 1, 1).SetEase(Ease::Linear).SetDelay(0.1f);
    TweenFloat(unscaled, 1, 1).SetEase(Ease::Linear).SetDelay(0.1f).SetUpdate(/*unscaledTime*/ true);
    // Only the unscaled clock moves here. The delay runs on the same clock as its tween, so the
    // scaled tween has not used up any of its 0.1 s when the next update gives both clocks 0.25 s.
    for (int i = 0; i < 30; ++i) manager.Update(/*scaled*/ 0, /*unscaled*/ 0.05f);
    EXPECT_EQ(scaled, 0);
    EXPECT_NEAR(unscaled, 1.0f, 1e-6f);  // 1.5 s unscaled: the delay and the whole tween
    manager.Update(0.25f, 0.25f);
    EXPECT_NEAR(scaled, 0.15f, 1e-6f);  // 0.1 s of delay, then 0.15 s
}

// ---- kills -----------------------------------------------------------------

TEST_F(TweenTest, KillWithoutCompleteLeavesTheValueWithCompleteJumpsToTheEnd) {
    float a = 0;
    float b = 0;
    std::vector<std::string> calls;
    TweenHandle ha =
        TweenFloat(a, 10, 1).SetEase(Ease::Linear).OnComplete([&] { calls.push_back("a.complete"); }).OnKill([&] {
            calls.push_back("a.kill");
        });
    TweenHandle hb =
        TweenFloat(b, 10, 1).SetEase(Ease::Linear).OnComplete([&] { calls.push_back("b.complete"); }).OnKill([&] {
            calls.push_back("b.kill");
        });
    Step(0.5f);
    // Both tweens stand at 5. A plain Kill raises only OnKill and leaves the value, while a
    // completing one first writes the end value, then raises OnComplete and then OnKill. The
    // shared list pins that order.
    ha.Kill();
    hb.Kill(/*complete*/ true);
    EXPECT_FLOAT_EQ(a, 5);
    EXPECT_FLOAT_EQ(b, 10);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.kill", "b.complete", "b.kill"}));
    EXPECT_FALSE(ha.IsActive());
    Step(0.5f);
    EXPECT_FLOAT_EQ(a, 5);
}

TEST_F(TweenTest, KillWithCompleteBeforeTheStartReadsTheStartAndLands) {
    float v = 2;
    bool started = false;
    // Complete arrives while the 5 s delay is still pending, so the start has to be made up for:
    // OnStart runs, the start value 2 is read, and the relative end becomes 2 + 1 = 3.
    TweenFloat(v, 1, 1).SetRelative().SetDelay(5).OnStart([&] { started = true; }).Complete();
    EXPECT_TRUE(started);
    EXPECT_FLOAT_EQ(v, 3);
}

TEST_F(TweenTest, KillByIdAndTarget) {
    float a = 0, b = 0, c = 0, d = 0;
    int key = 0;
    // Three ways to address a tween: an integer id, a string id and a target pointer. The fourth
    // tween has another id and must survive the kills, so it alone reaches 0.5 and stays active.
    TweenFloat(a, 1, 1).SetEase(Ease::Linear).SetId(7);
    TweenFloat(b, 1, 1).SetEase(Ease::Linear).SetId("panel");
    TweenFloat(c, 1, 1).SetEase(Ease::Linear).SetTarget(&key);
    TweenFloat(d, 1, 1).SetEase(Ease::Linear).SetId(8);
    Step(0.25f);
    EXPECT_TRUE(manager.IsTweening(7));
    // The return value is the number of tweens killed, which is why the repeated call below gives
    // 0.
    EXPECT_EQ(manager.Kill(7), 1);
    EXPECT_EQ(manager.Kill("panel", /*complete*/ true), 1);
    EXPECT_EQ(manager.KillTarget(&key), 1);
    EXPECT_EQ(manager.Kill(7), 0);  // already gone
    EXPECT_FALSE(manager.IsTweening(7));
    Step(0.25f);
    EXPECT_FLOAT_EQ(a, 0.25f);
    EXPECT_FLOAT_EQ(b, 1);
    EXPECT_FLOAT_EQ(c, 0.25f);
    EXPECT_FLOAT_EQ(d, 0.5f);
    EXPECT_EQ(manager.ActiveCount(), 1);
}

TEST_F(TweenTest, TargetThatReportsDeadIsKilledWithoutItsSetter) {
    bool alive = true;
    int sets = 0;
    int completes = 0;
    int kills = 0;
    int key = 0;
    // The getter returns a constant and the setter only counts, so sets shows whether the tween
    // wrote anything. The second argument of SetTarget is asked whether the target still lives.
    engine::tween::To([] { return 0.0f; }, [&](float) { ++sets; }, 1.0f, 1)
        .SetTarget(&key, [&] { return alive; })
        .OnComplete([&] { ++completes; })
        .OnKill([&] { ++kills; });
    Step(0.25f);
    EXPECT_EQ(sets, 1);
    alive = false;
    // This update finds the target dead and kills the tween before its setter runs. OnKill is
    // raised, OnComplete is not, and the completing KillTarget that follows has nothing left to
    // complete.
    Step(0.25f);
    EXPECT_EQ(manager.KillTarget(&key, /*complete*/ true), 0);  // already gone
    Step(0.25f);
    EXPECT_EQ(sets, 1);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(kills, 1);
}

// ---- controls and handles --------------------------------------------------

TEST_F(TweenTest, PausePlayRewind) {
    float v = 0;
    TweenHandle h = TweenFloat(v, 1, 1).SetEase(Ease::Linear);
    Step(0.25f);
    h.Pause();
    EXPECT_FALSE(h.IsPlaying());
    Step(0.25f);
    EXPECT_FLOAT_EQ(v, 0.25f);
    h.Play();
    Step(0.25f);
    EXPECT_FLOAT_EQ(v, 0.5f);
    // Rewind writes the start value back and also pauses, so the next step changes nothing until
    // Play is called again.
    h.Rewind();
    EXPECT_FLOAT_EQ(v, 0);
    EXPECT_FALSE(h.IsPlaying());
    Step(0.25f);
    EXPECT_FLOAT_EQ(v, 0);
    h.Play();
    Step(0.25f);
    EXPECT_FLOAT_EQ(v, 0.25f);
}

TEST_F(TweenTest, HandleOfAnEndedTweenIsInert) {
    float v = 0;
    TweenHandle h = TweenFloat(v, 1, 0.5f);
    TweenHandle empty;
    Step(1);
    EXPECT_FALSE(h.IsActive());
    // The tween ended in the step above, so these calls must change nothing. FAIL in the callback
    // would report it if the completing Kill reached a live tween. The default-built handle gets
    // the same treatment.
    h.SetEase(Ease::InBack).SetDelay(1).OnComplete([] { FAIL(); }).Kill(true);
    h.Rewind();
    h.Play();
    empty.SetLoops(3).Kill();
    EXPECT_EQ(h.Elapsed(), 0.0f);
    EXPECT_FLOAT_EQ(v, 1);
    EXPECT_TRUE(h.AwaitCompletion().IsDone());
}

// ---- loops -----------------------------------------------------------------

TEST_F(TweenTest, LoopsRestartYoyoAndIncremental) {
    float restart = 0, yoyo = 0, incremental = 0;
    TweenFloat(restart, 1, 1).SetEase(Ease::Linear).SetLoops(2, LoopType::Restart);
    TweenFloat(yoyo, 1, 1).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    TweenFloat(incremental, 1, 1).SetEase(Ease::Linear).SetLoops(3, LoopType::Incremental);
    struct Expect {
        float at, restart, yoyo, incremental;
    };
    // At 1.25 s each tween is a quarter into its second loop: Restart is back at 0.25, Yoyo has
    // come down to 0.75, and Incremental adds to the finished loop, 1 + 0.25. After 2 s the first
    // two have ended and keep their last values.
    const Expect table[] = {
        {0.5f, 0.5f, 0.5f, 0.5f},
        {1.25f, 0.25f, 0.75f, 1.25f},
        {2.0f, 1.0f, 0.0f, 2.0f},
        {3.0f, 1.0f, 0.0f, 3.0f},
    };
    float now = 0;
    for (const auto& e : table) {
        // The table holds absolute times while Step takes a difference, so the steps are 0.5,
        // 0.75, 0.75 and 1.
        Step(e.at - now);
        now = e.at;
        SCOPED_TRACE(e.at);
        EXPECT_NEAR(restart, e.restart, 1e-5f);
        EXPECT_NEAR(yoyo, e.yoyo, 1e-5f);
        EXPECT_NEAR(incremental, e.incremental, 1e-5f);
    }
    EXPECT_EQ(manager.ActiveCount(), 0);
}

TEST_F(TweenTest, YoyoRunsTheEaseBackwards) {
    float v = 0;
    TweenFloat(v, 1, 1).SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo);
    // The way back mirrors time, not the eased value: 0.75 squared is 0.5625. Easing the return
    // leg afresh would give 1 - 0.25 squared = 0.9375.
    Step(1.25f);  // a quarter back: the value an InQuad has at 0.75
    EXPECT_NEAR(v, 0.5625f, 1e-5f);
}

TEST_F(TweenTest, EndlessLoopsNeverCompleteAndCompleteEndsTheCurrentLoop) {
    float v = 0;
    int completes = 0;
    TweenHandle h =
        TweenFloat(v, 1, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Incremental).OnComplete([&] { ++completes; });
    Steps(100, 0.125f);  // 12.5 s
    EXPECT_TRUE(h.IsActive());
    // A total length does not exist for endless loops, and -1 stands for that.
    EXPECT_EQ(h.Duration(true), -1.0f);
    EXPECT_NEAR(v, 12.5f, 1e-4f);
    // At 12.5 s the thirteenth loop is half done. Complete finishes that loop, so the value goes
    // to 13, and it raises OnComplete, which the loops themselves had not done.
    h.Complete();
    EXPECT_NEAR(v, 13, 1e-4f);
    EXPECT_EQ(completes, 1);
}

// ---- callbacks -------------------------------------------------------------

TEST_F(TweenTest, TweenMadeInACallbackStartsAtTheNextUpdate) {
    float a = 0;
    float b = 0;
    // The new tween is created during the update that ends the first one. It must not receive any
    // of that update's time, so b is still 0 after it and gets its first 0.25 s from the next
    // step.
    TweenFloat(a, 1, 0.5f).SetEase(Ease::Linear).OnComplete([&] { TweenFloat(b, 1, 1).SetEase(Ease::Linear); });
    Step(0.5f);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_FLOAT_EQ(b, 0);
    Step(0.25f);
    EXPECT_FLOAT_EQ(b, 0.25f);
}

TEST_F(TweenTest, KillingInsideCallbacksIsSafe) {
    float a = 0, b = 0, c = 0;
    int updatesOfA = 0;
    TweenHandle ha;
    // The lambda holds ha by reference and so sees the handle assigned after the whole chain has
    // returned. The value is written before OnUpdate runs, which is why a keeps 0.25 although it
    // kills itself in its first update.
    ha = TweenFloat(a, 1, 1).SetEase(Ease::Linear).OnUpdate([&] {
        ++updatesOfA;
        ha.Kill();  // itself, mid-update
    });
    // Tweens are stepped in the order they were made, so KillAll in b's callback hits c before its
    // turn. The loop over the tweens has to cope with entries dying ahead of it and under it.
    TweenFloat(b, 1, 1).SetEase(Ease::Linear).SetId(1).OnUpdate([&] { manager.KillAll(); });
    TweenFloat(c, 1, 1).SetEase(Ease::Linear);
    Step(0.25f);
    Step(0.25f);
    EXPECT_EQ(updatesOfA, 1);
    EXPECT_FLOAT_EQ(a, 0.25f);
    EXPECT_FLOAT_EQ(b, 0.25f);
    EXPECT_FLOAT_EQ(c, 0);  // killed by b before its first step
    EXPECT_EQ(manager.ActiveCount(), 0);
}

TEST_F(TweenTest, CompletingItselfFromOnUpdateCallsOnCompleteOnce) {
    float v = 0;
    int completes = 0;
    TweenHandle h;
    // Complete is called while the tween is still inside its own update at 0.25 s. It jumps to 1,
    // and the rest of that update must not complete it again.
    h = TweenFloat(v, 1, 1).SetEase(Ease::Linear).OnUpdate([&] { h.Complete(); }).OnComplete([&] { ++completes; });
    Step(0.25f);
    EXPECT_FLOAT_EQ(v, 1);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTest, UpdateFromInsideACallbackIsRefused) {
    float v = 0;
    bool threw = false;
    TweenFloat(v, 1, 1).OnUpdate([&] {
        try {
            // The exception is caught within the callback, so it does not unwind through the outer
            // Update that is still running.
            manager.Update(1, 1);
        } catch (const std::logic_error&) {
            threw = true;
        }
    });
    Step(0.1f);
    EXPECT_TRUE(threw);
}

// ---- capacity --------------------------------------------------------------

TEST_F(TweenTest, CapacityGrowsBeyondItsSettingAndWarnsOnce) {
    tweentest::Warnings warnings;
    // Twenty tweens exceed the 4 and two sequences exceed the 1, yet a single warning is expected
    // in total. The recorder is set up first so that it catches that line.
    manager.SetCapacity(/*tweens*/ 4, /*sequences*/ 1);
    std::vector<float> values(20, 0.0f);
    for (auto& v : values) TweenFloat(v, 1, 1).SetEase(Ease::Linear);
    engine::tween::Sequence();
    engine::tween::Sequence();
    EXPECT_EQ(warnings.lines.size(), 1u);
    EXPECT_NE(warnings.lines[0].find("capacity of 4"), std::string::npos) << warnings.lines[0];
    EXPECT_GE(manager.TweenCapacity(), 20);
    EXPECT_GE(manager.SequenceCapacity(), 2);
    // Sequences are not part of this count: it stays at 20 although two of them were made.
    EXPECT_EQ(manager.TweenCount(), 20);
    Step(1);
    for (float v : values) EXPECT_FLOAT_EQ(v, 1);
    EXPECT_EQ(manager.TweenCount(), 0);  // finished tweens leave the pool
}

TEST_F(TweenTest, NoCurrentManagerIsAProgrammingError) {
    // Undoes what the fixture set up. Creating a tween then throws at once, before there is any
    // handle to return.
    engine::tween::TweenManager::SetCurrent(nullptr);
    float v = 0;
    EXPECT_THROW(TweenFloat(v, 1, 1), std::logic_error);
}

}  // namespace
