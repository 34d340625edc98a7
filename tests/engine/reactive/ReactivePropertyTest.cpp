/*
 * Checks how a reactive property delivers values to its subscribers. A callback runs once inside
 * Subscribe with the current value, then again on changes, for as long as the returned handle is
 * active. The tests record calls in vectors and compare the whole sequence, so a missing, extra or
 * reordered call fails. The later ones change subscriptions or the value from inside a callback.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/reactive/ReactiveProperty.hpp"

namespace {

using engine::ReactiveProperty;
using engine::ReactiveSubscription;

TEST(ReactiveProperty, SubscribeIsCalledAtOnceAndSetNotifiesOnChangeOnly) {
    ReactiveProperty<int> score(5);
    std::vector<int> seen;
    auto sub = score.Subscribe([&](const int& v) { seen.push_back(v); });
    score.SetValue(5);  // same value: quiet
    score.SetValue(6);
    score.SetValue(6);
    score.SetValueAndForceNotify(6);  // always
    EXPECT_EQ(seen, (std::vector<int>{5, 6, 6}));
    EXPECT_EQ(score.Value(), 6);
}

TEST(ReactiveProperty, TheHandleEndsTheSubscription) {
    ReactiveProperty<std::string> name;
    std::vector<std::string> seen;
    {
        auto sub = name.Subscribe([&](const std::string& v) { seen.push_back(v); });
        name.SetValue("a");
    }
    name.SetValue("b");
    ReactiveSubscription kept = name.Subscribe([&](const std::string& v) { seen.push_back("kept " + v); });
    kept.End();
    name.SetValue("c");
    // The empty string is the default value delivered on subscribing; "b" reaches only the later
    // subscriber, as its current value.
    EXPECT_EQ(seen, (std::vector<std::string>{"", "a", "kept b"}));
    EXPECT_FALSE(kept.IsActive());
}

TEST(ReactiveProperty, AHandleMayOutliveItsProperty) {
    ReactiveSubscription sub;
    {
        ReactiveProperty<int> p;
        sub = p.Subscribe([](const int&) {});
        EXPECT_TRUE(sub.IsActive());
    }
    EXPECT_FALSE(sub.IsActive());
}

TEST(ReactiveProperty, SubscribersAddedOrEndedDuringANotification) {
    ReactiveProperty<int> p;
    std::vector<std::string> calls;
    ReactiveSubscription added;
    // Declared ahead of the first callback, which captures both handles by reference and ends or
    // assigns them while it runs.
    ReactiveSubscription second;
    auto first = p.Subscribe([&](const int& v) {
        calls.push_back("first " + std::to_string(v));
        if (v == 1) {
            second.End();
            added = p.Subscribe([&](const int& w) { calls.push_back("added " + std::to_string(w)); });
        }
    });
    second = p.Subscribe([&](const int& v) { calls.push_back("second " + std::to_string(v)); });
    // Drops the calls made on subscribing with 0, leaving only those caused by the set.
    calls.clear();
    p.SetValue(1);
    // "added" got the current value when it subscribed, and not again from this notification.
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "added 1"}));
    calls.clear();
    p.SetValue(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 2", "added 2"}));
}

TEST(ReactiveProperty, ASetInsideASubscriberLeavesNobodyOnAnOldValue) {
    ReactiveProperty<int> p;
    int last = -1;
    std::vector<int> firstSaw;
    auto clamp = p.Subscribe([&](const int& v) {
        firstSaw.push_back(v);
        if (v > 10) p.SetValue(10);
    });
    auto reader = p.Subscribe([&](const int& v) { last = v; });
    // The clamp callback runs first and sets 10 while 15 is still being delivered. That inner set
    // calls both subscribers, and the clamp stops there because 10 > 10 is false.
    p.SetValue(15);
    EXPECT_EQ(p.Value(), 10);
    EXPECT_EQ(last, 10);  // not overwritten by the interrupted notification of 15
    EXPECT_EQ(firstSaw, (std::vector<int>{0, 15, 10}));
}

}  // namespace
