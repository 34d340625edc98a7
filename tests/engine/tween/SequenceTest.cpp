/*
 * Checks the timeline of a sequence: where its steps and callbacks fall, and what loops, delays,
 * kills and nesting do to it. The tests build sequences from linear tweens of plain floats, move
 * time with Advance and compare the floats with values worked out from the elapsed time. Callbacks
 * run inside Advance, so counters and logs can be read straight after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenTestKit.hpp"
#include "engine/tween/Tween.hpp"

namespace {

using engine::tween::Ease;
using engine::tween::LoopType;
using engine::tween::SequenceHandle;
using engine::tween::TweenHandle;
using tweentest::TweenFloat;

class SequenceTest : public ::testing::Test, public tweentest::Tweens {
protected:
    // The time of the current step's end, for callbacks to note when they ran.
    float now = 0;
    // now is raised before the step, so a callback notes the end of the step it ran in, not its
    // own place on the timeline.
    void Advance(float dt) {
        now += dt;
        Step(dt);
    }
    TweenHandle Linear(float& v, float end, float duration) {
        return TweenFloat(v, end, duration).SetEase(Ease::Linear);
    }
};

TEST_F(SequenceTest, AppendJoinInsertIntervalAndCallbacksPlayAtTheirTimes) {
    float a = 0, b = 0, c = 0, d = 0;
    std::vector<std::string> log;
    auto note = [&](const char* what) {
        // what is captured by value because the parameter is gone once note returns; log and now
        // are reached by reference and must still exist when the callback runs.
        return [&, what] { log.push_back(std::string(what) + "@" + std::to_string(now)); };
    };
    SequenceHandle seq = engine::tween::Sequence();
    seq.Append(Linear(a, 1, 1))             // 0 .. 1
        .Append(Linear(b, 1, 0.5f))         // 1 .. 1.5
        .Join(Linear(c, 1, 1))              // 1 .. 2
        .Insert(0.25f, Linear(d, 1, 0.5f))  // 0.25 .. 0.75
        .AppendInterval(0.5f)               // ends at 2.5
        .AppendCallback(note("end"))
        .InsertCallback(1.25f, note("mid"));
    seq.OnComplete(note("complete"));
    EXPECT_FLOAT_EQ(seq.Duration(), 2.5f);

    struct Expect {
        float at, a, b, c, d;
    };
    const Expect table[] = {
        {0.25f, 0.25f, 0, 0, 0},    {0.5f, 0.5f, 0, 0, 0.5f}, {1.0f, 1, 0, 0, 1},
        {1.25f, 1, 0.5f, 0.25f, 1}, {1.5f, 1, 1, 0.5f, 1},    {2.25f, 1, 1, 1, 1},
    };
    for (const auto& e : table) {
        // The table holds absolute times, so the step is the difference to the last row. The times
        // are binary fractions, which keeps now exact for the log's text.
        Advance(e.at - now);
        SCOPED_TRACE(e.at);
        EXPECT_FLOAT_EQ(a, e.a);
        EXPECT_FLOAT_EQ(b, e.b);
        EXPECT_FLOAT_EQ(c, e.c);
        EXPECT_FLOAT_EQ(d, e.d);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"mid@" + std::to_string(1.25f)}));
    Advance(0.25f);
    EXPECT_EQ(log.size(), 3u);
    EXPECT_EQ(log[1], "end@" + std::to_string(2.5f));
    EXPECT_EQ(log[2], "complete@" + std::to_string(2.5f));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, ALaterStepOfTheSameValueStartsWhereTheEarlierEnded) {
    float x = 0;
    SequenceHandle seq = engine::tween::Sequence();
    // The second tween must read its start when it begins, not when it is appended: from 1 to 3 it
    // is at 2 halfway, whereas from 0 it would be at 1.5.
    seq.Append(Linear(x, 1, 1)).Append(Linear(x, 3, 1));
    Advance(1.5f);  // one step across the seam: the first ends, then the second reads 1
    EXPECT_FLOAT_EQ(x, 2);
    Advance(0.5f);
    EXPECT_FLOAT_EQ(x, 3);
}

TEST_F(SequenceTest, DelaysOfChildrenAndOfTheSequence) {
    float a = 0;
    int calls = 0;
    SequenceHandle seq = engine::tween::Sequence();
    seq.AppendCallback([&] { ++calls; }).Append(Linear(a, 1, 1).SetDelay(0.5f));
    seq.SetDelay(1);
    // The child's delay counts, 0.5 + 1 = 1.5; the sequence's own delay of 1 does not.
    EXPECT_FLOAT_EQ(seq.Duration(), 1.5f);
    Advance(0.75f);
    EXPECT_EQ(calls, 0);
    Advance(0.5f);  // 1.25: the callback at 0 ran, the child still in its delay
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(a, 0);
    Advance(1);  // 2.25: 0.75 into the child
    EXPECT_FLOAT_EQ(a, 0.75f);
}

TEST_F(SequenceTest, LoopsRestartAndYoyo) {
    float r = 0, y = 0;
    int restartCalls = 0;
    SequenceHandle restart = engine::tween::Sequence();
    restart.Append(Linear(r, 1, 1)).AppendCallback([&] { ++restartCalls; }).SetLoops(3, LoopType::Restart);
    SequenceHandle yoyo = engine::tween::Sequence();
    yoyo.Append(Linear(y, 1, 1)).SetLoops(2, LoopType::Yoyo);

    // r is 0.25 into its second pass; y is on its way back, at 1 - 0.25 = 0.75.
    Advance(1.25f);
    EXPECT_FLOAT_EQ(r, 0.25f);
    EXPECT_FLOAT_EQ(y, 0.75f);
    EXPECT_EQ(restartCalls, 1);
    Advance(1.0f);
    EXPECT_FLOAT_EQ(r, 0.25f);
    EXPECT_FLOAT_EQ(y, 0);
    EXPECT_FALSE(yoyo.IsActive());
    EXPECT_EQ(restartCalls, 2);
    // 3.25 s in total, past the three passes, so r rests at its end value and the callback has run
    // once a pass.
    Advance(1.0f);
    EXPECT_FLOAT_EQ(r, 1);
    EXPECT_EQ(restartCalls, 3);
    EXPECT_FALSE(restart.IsActive());
}

TEST_F(SequenceTest, KillStopsWhereItIsCompleteRunsEverythingToTheEnd) {
    float a = 0, b = 0, a2 = 0, b2 = 0;
    int callbacks = 0;
    SequenceHandle stopped = engine::tween::Sequence();
    stopped.Append(Linear(a, 1, 1)).Append(Linear(b, 1, 1)).AppendCallback([&] { ++callbacks; }).SetId(42);
    SequenceHandle completed = engine::tween::Sequence();
    completed.Append(Linear(a2, 1, 1)).Append(Linear(b2, 1, 1)).AppendCallback([&] { ++callbacks; }).SetId(43);
    Advance(0.5f);
    EXPECT_EQ(manager.Kill(42), 1);
    EXPECT_EQ(manager.Kill(43, /*complete*/ true), 1);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 0);
    EXPECT_FLOAT_EQ(a2, 1);
    EXPECT_FLOAT_EQ(b2, 1);
    // Only the completed sequence ran its callback; the killed one had not got there.
    EXPECT_EQ(callbacks, 1);
    Advance(2);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(SequenceTest, CallbackThatKillsItsSequenceStopsTheRestOfTheStep) {
    float a = 0, b = 0;
    SequenceHandle seq = engine::tween::Sequence();
    seq.Append(Linear(a, 1, 1)).AppendCallback([&] { seq.Kill(); }).Append(Linear(b, 1, 1));
    // The callback is due at 1, inside this step. If the step went on past it, b would reach 0.5.
    Advance(1.5f);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_FLOAT_EQ(b, 0);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, RefusedAddsAreLoggedAndIgnored) {
    tweentest::Warnings warnings;
    float a = 0, b = 0;
    TweenHandle running = Linear(a, 1, 1);
    Advance(0.25f);  // started: may no longer join a sequence
    TweenHandle endless = Linear(b, 1, 1).SetLoops(-1);
    SequenceHandle seq = engine::tween::Sequence();
    seq.Append(running).Append(endless);
    EXPECT_EQ(warnings.lines.size(), 2u);
    EXPECT_FLOAT_EQ(seq.Duration(), 0);
    Advance(0.25f);
    EXPECT_FLOAT_EQ(a, 0.5f);  // both still play on their own
    EXPECT_FLOAT_EQ(b, 0.25f);
}

TEST_F(SequenceTest, AStepStoppedByItsTargetLetsTheSequencePlayOn) {
    float a = 0, b = 0;
    int key = 0;
    bool done = false;
    SequenceHandle seq = engine::tween::Sequence();
    seq.Append(Linear(a, 1, 1).SetTarget(&key)).Join(Linear(b, 1, 1)).OnComplete([&] { done = true; });
    Advance(0.5f);
    EXPECT_EQ(manager.KillTarget(&key), 0);  // not a sequence of its own: stopped inside
    // a stays where it was stopped, while the joined b still runs to 1 s and brings the sequence
    // to its completion.
    Advance(0.5f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 1);
    EXPECT_TRUE(done);
}

TEST_F(SequenceTest, NestedSequence) {
    float a = 0, b = 0;
    SequenceHandle inner = engine::tween::Sequence();
    inner.Append(Linear(a, 1, 1));
    SequenceHandle outer = engine::tween::Sequence();
    // The inner sequence takes 0.5 .. 1.5 and b takes 1.5 .. 2.5, so at 2 s a is done and b is
    // halfway.
    outer.AppendInterval(0.5f).Append(inner).Append(Linear(b, 1, 1));
    Advance(1);
    EXPECT_FLOAT_EQ(a, 0.5f);
    Advance(1);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_FLOAT_EQ(b, 0.5f);
}

}  // namespace
