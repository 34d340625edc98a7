/*
 * Checks that the bounded log drops its oldest entries once full and that even a limit of zero
 * leaves room for one.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "engine/core/RecentLog.hpp"

namespace engine {
namespace {

TEST(RecentLog, KeepsTheMostRecentEntriesOldestFirst) {
    RecentLog<int> log(3);
    log.Add(1);
    log.Add(2);
    EXPECT_EQ(log.Entries(), (std::deque<int>{1, 2}));
    // Seven entries pass through a log of three, so 1 to 4 fall off the front.
    for (int i = 3; i <= 7; ++i) log.Add(i);
    EXPECT_EQ(log.Entries(), (std::deque<int>{5, 6, 7}));
    EXPECT_EQ(log.Limit(), 3u);
}

TEST(RecentLog, ALimitOfZeroStillKeepsTheLatest) {
    RecentLog<std::string> log(0);
    log.Add("a");
    log.Add("b");
    EXPECT_EQ(log.Entries(), (std::deque<std::string>{"b"}));
}

}  // namespace
}  // namespace engine
