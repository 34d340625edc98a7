/*
 * Exercises the random picks, shuffles, neighbour lookups and small sequence utilities of
 * IEnumerableExtensions, with weight on what they return for empty, unmatched or out-of-range
 * input. The fixture reseeds the global generator before each test, so sampled results do not
 * depend on which tests ran earlier. Tests that draw at random check sets, ranges or frequencies
 * instead of an exact sequence, so they survive a change in how many numbers a helper consumes.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "core/helpers/IEnumerableExtensions.hpp"
#include "engine/core/Math.hpp"

namespace {

using vorel::IEnumerableExtensions;

class IEnumerableExtensionsTest : public ::testing::Test {
protected:
    // GoogleTest calls this on a fresh fixture before each test, so draws made by one test cannot
    // shift the results of the next.
    void SetUp() override { engine::Random::Global().Seed(1234); }
};

// Zero has the value 0, so it equals a value-initialised Kind and can stand for the absent pick
// below.
enum class Kind { Zero = 0, One = 1 };

// A pick that finds nothing returns the default value of the element type and does not throw. A
// caller therefore cannot tell a picked 0 from no pick at all.
TEST_F(IEnumerableExtensionsTest, AbsentPicksGiveTheDefaultValue) {
    EXPECT_EQ(IEnumerableExtensions::GetRandom(std::vector<int>{}), 0);
    EXPECT_EQ(IEnumerableExtensions::GetRandom(std::vector<std::string>{}), "");
    EXPECT_EQ(IEnumerableExtensions::GetRandom(std::vector<Kind>{}), Kind::Zero);
    EXPECT_EQ(IEnumerableExtensions::GetRandom(std::vector<engine::Vector3>{}), engine::Vector3::Zero());
    // No element is even, so the filter leaves nothing and the result is the same as for an empty
    // list.
    EXPECT_EQ(IEnumerableExtensions::GetRandom(std::vector<int>{1, 3, 5}, [](int v) { return v % 2 == 0; }), 0);
    EXPECT_EQ(IEnumerableExtensions::GetRandomDistinct(std::vector<int>{}, {1}), 0);
    // With 0 trials no draw takes place, so the default comes back although 4 is available and not
    // selected.
    EXPECT_EQ(IEnumerableExtensions::GetRandomDistinct(std::vector<int>{4}, {}, 0), 0);
    // Index lookups answer -1 because 0 is a valid position.
    EXPECT_EQ(IEnumerableExtensions::GetRandomIndex(std::vector<int>{1, 3}, [](int v) { return v > 5; }), -1);
    EXPECT_EQ(
        IEnumerableExtensions::GetRandomPriority(std::vector<std::string>{}, [](const std::string&) { return 1; }), "");
}

TEST_F(IEnumerableExtensionsTest, PicksCoverEveryMatchingElement) {
    const std::vector<int> list{1, 2, 3, 4, 5, 6};
    std::set<int> seen;
    std::set<int> seenEven;
    // Among six equally likely values, the chance that 400 draws miss a given one is (5/6)^400,
    // about 2e-32. Comparing whole sets also catches a value that should not turn up, such as an
    // odd one in seenEven.
    for (int i = 0; i < 400; ++i) {
        seen.insert(IEnumerableExtensions::GetRandom(list));
        seenEven.insert(IEnumerableExtensions::GetRandom(list, [](int v) { return v % 2 == 0; }));
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(seenEven, (std::set<int>{2, 4, 6}));
}

TEST_F(IEnumerableExtensionsTest, DistinctAvoidsSelectedUntilTrialsRunOut) {
    const std::vector<int> list{1, 2, 3};
    // Each draw hits 3 with chance 1/3, so all 50 trials fail with a chance of about (2/3)^50, or
    // 1.6e-9.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(IEnumerableExtensions::GetRandomDistinct(list, {1, 2}), 3);
    // Every element selected: 50 draws, and the last one (a selected element) is returned.
    const int r = IEnumerableExtensions::GetRandomDistinct(list, {1, 2, 3});
    EXPECT_TRUE(r >= 1 && r <= 3);
}

TEST_F(IEnumerableExtensionsTest, RandomElementsAreDistinctPositions) {
    const std::vector<int> list{1, 2, 3, 4, 5};
    auto picked = IEnumerableExtensions::GetRandomElements(list, 3);
    ASSERT_EQ(picked.size(), 3u);
    // The values in the list are all different, so three different values prove three different
    // positions.
    EXPECT_EQ(std::set<int>(picked.begin(), picked.end()).size(), 3u);
    // A count above the list size is capped at the size, and a negative one gives an empty result.
    EXPECT_EQ(IEnumerableExtensions::GetRandomElements(list, 9).size(), 5u);
    EXPECT_TRUE(IEnumerableExtensions::GetRandomElements(list, -1).empty());
}

// The reported index is that of the first element equal to the drawn one. The 7s stand at 0, 2 and
// 3, yet each draw reports 0, so the index cannot tell equal elements apart.
TEST_F(IEnumerableExtensionsTest, RandomIndexIsTheFirstEqualElement) {
    const std::vector<int> list{7, 1, 7, 7};
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(IEnumerableExtensions::GetRandomIndex(list, [](int v) { return v == 7; }), 0);
    EXPECT_EQ(IEnumerableExtensions::GetRandomIndex(list, [](int v) { return v == 1; }), 1);
}

// The first index gets one share more than its priority. That is why {0} still yields index 0
// although its priorities sum to 0.
TEST_F(IEnumerableExtensionsTest, PriorityPickFavoursTheFirstIndexByOne) {
    EXPECT_EQ(IEnumerableExtensions::GetPriorityRandomIndex({}), -1);
    EXPECT_EQ(IEnumerableExtensions::GetPriorityRandomIndex({0}), 0);
    // A negative total leaves nothing to draw from.
    EXPECT_EQ(IEnumerableExtensions::GetPriorityRandomIndex({-3, -4}), -1);
    // Large priorities do not overflow the sum.
    const int big = IEnumerableExtensions::GetPriorityRandomIndex({INT32_MAX, INT32_MAX});
    // The sum is 4294967294, beyond the range of int. Which index wins is chance, so only validity
    // is checked.
    EXPECT_TRUE(big == 0 || big == 1);

    std::map<int, int> counts;
    const int draws = 6000;
    // The shares are 1, 0 and 5 out of 6, so about 1000 draws should give index 0 and 5000 index
    // 2.
    for (int i = 0; i < draws; ++i) ++counts[IEnumerableExtensions::GetPriorityRandomIndex({0, 0, 5})];
    EXPECT_EQ(counts.count(1), 0u);  // a later priority of 0 never wins
    // The standard deviation of this frequency is about 0.005, so a tolerance of 0.03 leaves
    // roughly six of them.
    EXPECT_NEAR(counts[0] / double(draws), 1.0 / 6.0, 0.03);
    EXPECT_NEAR(counts[2] / double(draws), 5.0 / 6.0, 0.03);
}

// The priority callback may have side effects or be costly, so it must run exactly once per
// element, in list order.
TEST_F(IEnumerableExtensionsTest, PriorityPickEvaluatesPrioritiesOnceInOrder) {
    std::vector<std::string> calls;
    const std::vector<std::string> list{"a", "b", "c"};
    auto r = IEnumerableExtensions::GetRandomPriority(list, [&](const std::string& s) {
        calls.push_back(s);
        return s == "c" ? 100 : 0;
    });
    EXPECT_EQ(calls, list);
    // The first element keeps its extra share and wins 1 time in 101; "b" has priority 0 and is
    // not first, so it cannot win.
    EXPECT_TRUE(r == "a" || r == "c");
    // The filter comes before the priority callback in the arguments. With "c" removed, "a" has 1
    // share and "b" has 50.
    auto filtered = IEnumerableExtensions::GetRandomPriority(
        list, [](const std::string& s) { return s != "c"; }, [](const std::string& s) { return s == "b" ? 50 : 0; });
    EXPECT_TRUE(filtered == "a" || filtered == "b");
}

TEST_F(IEnumerableExtensionsTest, SeededShuffleRepeatsAndKeepsElements) {
    std::vector<int> base(20);
    // The list starts sorted, so sorting a shuffled copy must give it back; that proves no element
    // was lost or doubled.
    for (int i = 0; i < 20; ++i) base[i] = i;
    auto a = base, b = base, c = base;
    IEnumerableExtensions::Shuffle(a, 42);
    IEnumerableExtensions::Shuffle(b, 42);
    IEnumerableExtensions::Shuffle(c, 43);
    EXPECT_EQ(a, b);
    // Twenty elements have about 2.4e18 orders, so two different seeds agreeing by chance is not a
    // concern.
    EXPECT_NE(a, c);
    EXPECT_NE(a, base);
    auto sorted = a;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, base);

    // The global generator: same seed, same order; small lists stay as they are.
    auto g1 = base, g2 = base;
    engine::Random::Global().Seed(9);
    IEnumerableExtensions::Shuffle(g1);
    // The first shuffle advanced the global generator, so it must be reseeded to repeat the order.
    engine::Random::Global().Seed(9);
    IEnumerableExtensions::Shuffle(g2);
    EXPECT_EQ(g1, g2);
    std::vector<int> one{5}, none;
    IEnumerableExtensions::Shuffle(one);
    IEnumerableExtensions::Shuffle(none, 3);
    EXPECT_EQ(one, std::vector<int>{5});
    EXPECT_TRUE(none.empty());
}

TEST_F(IEnumerableExtensionsTest, CyclicNeighbours) {
    const std::vector<int> s{1, 2, 3};
    struct Case {
        int current;
        bool loop;
        int next;
        int previous;
    };
    // Without looping, stepping past either end gives 0. The value 7 is not in the list, and there
    // the two directions differ: next gives 0, previous gives the last element, 3, whatever the
    // loop flag says.
    const Case cases[] = {
        {1, false, 2, 0}, {1, true, 2, 3},  {2, false, 3, 1}, {3, false, 0, 2},
        {3, true, 1, 2},  {7, false, 0, 3}, {7, true, 0, 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IEnumerableExtensions::GetNext(s, c.current, c.loop), c.next) << c.current << " " << c.loop;
        EXPECT_EQ(IEnumerableExtensions::GetPrevious(s, c.current, c.loop), c.previous) << c.current << " " << c.loop;
    }
    EXPECT_EQ(IEnumerableExtensions::GetNext(std::vector<int>{}, 1, true), 0);
    EXPECT_EQ(IEnumerableExtensions::GetPrevious(std::vector<int>{}, 1, true), 0);
}

TEST_F(IEnumerableExtensionsTest, SequenceUtilities) {
    // The first occurrence of each value stays, in its original order.
    EXPECT_EQ(IEnumerableExtensions::RemoveDuplicates(std::vector<int>{3, 1, 3, 2, 1}), (std::vector<int>{3, 1, 2}));
    const std::vector<int> s{1, 2, 3};
    // Asking for more than there is returns the whole list; zero or a negative count returns
    // nothing.
    EXPECT_EQ(IEnumerableExtensions::TakeLast(s, 5), s);
    EXPECT_EQ(IEnumerableExtensions::TakeLast(s, 2), (std::vector<int>{2, 3}));
    EXPECT_TRUE(IEnumerableExtensions::TakeLast(s, 0).empty());
    EXPECT_TRUE(IEnumerableExtensions::TakeLast(s, -2).empty());
    EXPECT_EQ(IEnumerableExtensions::Average(std::vector<int>{}), 0.0f);
    EXPECT_EQ(IEnumerableExtensions::Average(std::vector<float>{}), 0.0f);
    // Integers are averaged as floats: 3 / 2 gives 1.5, not 1.
    EXPECT_FLOAT_EQ(IEnumerableExtensions::Average(std::vector<int>{1, 2}), 1.5f);
    EXPECT_FLOAT_EQ(IEnumerableExtensions::Average(std::vector<float>{1.f, 2.f, 4.5f}), 2.5f);
}

TEST_F(IEnumerableExtensionsTest, RandomSequencesHonourTheirBounds) {
    auto ints = IEnumerableExtensions::RandomIntIEnumerable(500, 2, 5);
    ASSERT_EQ(ints.size(), 500u);
    EXPECT_EQ(std::set<int>(ints.begin(), ints.end()), (std::set<int>{2, 3, 4}));  // 5 excluded
    auto floats = IEnumerableExtensions::RandomFloatIEnumerable(500, -1.f, 1.f);
    // Unlike the integer range, the upper bound is accepted here.
    for (float f : floats) EXPECT_TRUE(f >= -1.f && f <= 1.f);
    EXPECT_TRUE(IEnumerableExtensions::RandomIntIEnumerable(-3, 0, 1).empty());
    // An empty range draws its lower end instead of failing.
    EXPECT_EQ(IEnumerableExtensions::RandomIntIEnumerable(3, 4, 4), (std::vector<int>{4, 4, 4}));
}

}  // namespace
