/*
 * Checks how injected pointer events become fingers with a position, an age and a lifetime, and
 * how listeners are told about them. Down and up reach the listeners as soon as they are injected,
 * while moves are gathered and reported by Update. BeginFrame advances time and drops the fingers
 * that went up in the frame before. Listeners stay registered as long as their handles live.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.hpp"

namespace {

using engine::Finger;
using engine::Input;
using engine::Vector2;

struct Journal {
    std::vector<std::string> lines;
    void Note(const std::string& what, const Finger& f) {
        // Builds entries such as "down0@10" from the event, the finger index and the x position
        // cut to a whole number.
        lines.push_back(what + std::to_string(f.Index) + "@" + std::to_string(static_cast<int>(f.ScreenPosition.x)));
    }
};

TEST(Input, FingerLivesFromDownToTheFrameAfterUp) {
    Input input;
    Journal j;
    auto d = input.OnFingerDown([&](const Finger& f) { j.Note("down", f); });
    auto u = input.OnFingerUpdate([&](const Finger& f) { j.Note("update", f); });
    auto p = input.OnFingerUp([&](const Finger& f) { j.Note("up", f); });

    input.BeginFrame(1.0 / 60);
    input.InjectFingerDown(0, {10, 20});
    input.Update();
    const Finger* f = input.FindFinger(0);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Down);
    EXPECT_EQ(f->StartScreenPosition, (Vector2{10, 20}));

    input.BeginFrame(0.5);
    input.InjectFingerMove(0, {40, 20});
    input.InjectFingerMove(0, {50, 25});  // moves coalesce: one update per frame
    input.Update();
    EXPECT_FALSE(f->Down);
    EXPECT_EQ(f->LastScreenPosition, (Vector2{10, 20}));
    // Measured from the last frame's position to the newest one, so both moves count together: 50
    // - 10 = 40 and 25 - 20 = 5.
    EXPECT_EQ(f->ScreenDelta(), (Vector2{40, 5}));
    // Only the 0.5 of the second frame counts, since the finger went down after the first
    // BeginFrame.
    EXPECT_FLOAT_EQ(f->Age, 0.5f);

    input.BeginFrame(1.0 / 60);
    input.InjectFingerUp(0, {55, 25});
    input.Update();  // a finger that went up gets no update
    // Lookup by index finds held fingers only, so the lifted one is missing here although the list
    // still has it.
    EXPECT_EQ(input.FindFinger(0), nullptr);
    ASSERT_EQ(input.Fingers().size(), 1u);  // still listed this frame, flagged up
    EXPECT_TRUE(input.Fingers()[0]->Up);
    input.BeginFrame(1.0 / 60);
    EXPECT_TRUE(input.Fingers().empty());

    EXPECT_EQ(j.lines, (std::vector<std::string>{"down0@10", "update0@10", "update0@50", "up0@55"}));
}

TEST(Input, ListenersRunByOrderAndTheOverGuiTestComesFirst) {
    Input input;
    std::vector<std::string> calls;
    auto game = input.OnFingerDown([&](const Finger& f) { calls.push_back(f.IsOverGui ? "game:gui" : "game:board"); });
    // Registered second but called first, because the order value outranks the order of
    // registration.
    auto gui = input.OnFingerDown([&](const Finger&) { calls.push_back("gui"); }, Input::kGuiOrder);
    auto test = input.SetOverGuiTest([](Vector2 p) { return p.y > 100; });

    input.InjectFingerDown(0, {0, 150});
    input.InjectFingerDown(1, {0, 50});
    // The over-GUI flag is settled before any listener runs: y 150 is above the limit of 100, y 50
    // is not.
    EXPECT_EQ(calls, (std::vector<std::string>{"gui", "game:gui", "gui", "game:board"}));

    test.Reset();  // without a test nothing is over the GUI
    calls.clear();
    input.InjectFingerDown(2, {0, 150});
    EXPECT_EQ(calls, (std::vector<std::string>{"gui", "game:board"}));
}

TEST(Input, ListenerRemovedDuringDispatchIsNotCalledAfterwards) {
    Input input;
    std::vector<std::string> calls;
    // Declared before the first listener, whose callback resets it.
    engine::HookHandle second;
    auto first = input.OnFingerDown([&](const Finger&) {
        calls.push_back("first");
        second.Reset();
    });
    second = input.OnFingerDown([&](const Finger&) { calls.push_back("second"); });
    input.InjectFingerDown(0, {});
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
}

TEST(Input, StrayEventsAreSafe) {
    Input input;
    int downs = 0, ups = 0;
    auto d = input.OnFingerDown([&](const Finger&) { ++downs; });
    auto u = input.OnFingerUp([&](const Finger&) { ++ups; });

    input.InjectFingerMove(3, {1, 1});  // never went down
    input.InjectFingerUp(3, {1, 1});
    EXPECT_EQ(input.HeldCount(), 0);
    EXPECT_EQ(ups, 0);

    // A second down without an up (a lost event) ends the first finger.
    input.InjectFingerDown(0, {1, 1});
    // The old finger is reported up before the new one starts, so downs and ups stay paired and
    // only one finger is held, starting at the new position.
    input.InjectFingerDown(0, {9, 9});
    EXPECT_EQ(downs, 2);
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(input.HeldCount(), 1);
    EXPECT_EQ(input.FindFinger(0)->StartScreenPosition, (Vector2{9, 9}));

    // A cancel ends the finger the same way as a normal up, so listeners need no separate case for
    // it.
    input.FeedPointer(0, engine::PointerPhase::Cancel, {9, 9});
    EXPECT_EQ(ups, 2);
    EXPECT_EQ(input.HeldCount(), 0);
}

}  // namespace
