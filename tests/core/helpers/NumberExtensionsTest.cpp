/*
 * Checks the double, float and integer helpers: abbreviated amounts, rounding to text, powers,
 * ranges, angles, interpolation, chance, ordinals and colours. Many expected texts depend on the
 * current culture, which the fixture sets before each test and sets again afterwards. The
 * overloads for different number types deliberately get separate tables, because they format the
 * same amount differently.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/helpers/Culture.hpp"
#include "core/helpers/DoubleExtensions.hpp"
#include "core/helpers/ExtensionHelpers.hpp"
#include "core/helpers/FloatExtensions.hpp"
#include "core/helpers/IntegerExtensions.hpp"
#include "engine/app/Random.hpp"

namespace {

using vorel::Culture;
using vorel::DoubleExtensions;
using vorel::FloatExtensions;
using vorel::IntegerExtensions;

class NumberExtensionsTest : public ::testing::Test {
protected:
    // The culture is set through a static call and outlives the fixture, so each test must start
    // from a known one; one test below switches to de_DE.
    void SetUp() override { Culture::SetCurrent("en_US"); }
    void TearDown() override { Culture::SetCurrent(""); }
};

// Entry i names the power i + 1 of 1000. Five single letters come first, then pairs: the index is
// 5 + 26 * first + second, so "ba" is 5 + 26 = 31 and "zz" is 5 + 650 + 25 = 680.
TEST_F(NumberExtensionsTest, SuffixTable) {
    const auto& t = vorel::ExtensionHelpers::CURRENCY_ABBREVATIONS();
    EXPECT_EQ(t[0], "k");
    EXPECT_EQ(t[4], "q");
    EXPECT_EQ(t[5], "aa");
    EXPECT_EQ(t[30], "az");
    EXPECT_EQ(t[31], "ba");
    EXPECT_EQ(t[680], "zz");
}

TEST_F(NumberExtensionsTest, LongAbbreviationAtEachBoundary) {
    struct Case {
        double num;
        const char* text;
    };
    // Below 1000, negatives included, the number is written whole with grouping, so 999.6 rounds
    // to "1,000" without a suffix. From 1000 on, the scaled number is cut to four characters:
    // 12.35 becomes "12.3". 999999 scales to 999.999, rounds to 1000.00 and is cut to "1000k"; it
    // does not move up to "m".
    const Case cases[] = {
        {0, "0"},         {999, "999"},     {-5000, "-5,000"},  {999.6, "1,000"}, {1000, "1.00k"},  {1234, "1.23k"},
        {12345, "12.3k"}, {123456, "123k"}, {999999, "1000k"},  {1e6, "1.00m"},   {1e9, "1.00b"},   {1e12, "1.00t"},
        {1e15, "1.00q"},  {1e18, "1.00aa"}, {2.5e18, "2.50aa"}, {1e21, "1.00ab"}, {1e93, "1.00az"}, {1e96, "1.00ba"},
    };
    for (const auto& c : cases) EXPECT_EQ(DoubleExtensions::AbbrivateNum(c.num), c.text) << c.num;
    // The largest double still has a suffix (power 102); infinity is written in full.
    EXPECT_FALSE(DoubleExtensions::AbbrivateNum(std::numeric_limits<double>::max()).empty());
    EXPECT_EQ(DoubleExtensions::AbbrivateNum(std::numeric_limits<double>::infinity()), "∞");

    // The largest 64-bit value is about 18.4 times 1e18, which is the power of "aa".
    const std::pair<std::uint64_t, const char*> unsignedCases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1.00k"},
        {123456, "123k"},
        {999999, "1000k"},
        {1000000, "1.00m"},
        {18446744073709551615ull, "18.4aa"},
    };
    for (const auto& [num, text] : unsignedCases) EXPECT_EQ(IntegerExtensions::AbbrivateNum(num), text) << num;
}

TEST_F(NumberExtensionsTest, SingleAbbreviationAtEachBoundary) {
    // This overload keeps both decimals, so 123456 gives "123.46k" where the double version gives
    // "123k". Negative numbers stay unabbreviated and ungrouped.
    const std::pair<std::int32_t, const char*> cases[] = {
        {-1234, "-1234"},     {0, "0"},           {999, "999"},
        {1000, "1.00k"},      {1234, "1.23k"},    {123456, "123.46k"},
        {999999, "1000.00k"}, {1000000, "1.00m"}, {1000000000, "1.00b"},
        {INT32_MAX, "2.15b"},
    };
    for (const auto& [num, text] : cases) EXPECT_EQ(IntegerExtensions::AbbrivateNum(num), text) << num;
    EXPECT_EQ(FloatExtensions::AbbrivateNum(1234.9f), "1.23k");
    // The fraction is dropped here, while the double overload rounds 999.6 up to "1,000".
    EXPECT_EQ(FloatExtensions::AbbrivateNum(999.9f), "999");
    // Beyond int range the value is still abbreviated, not an overflowed int.
    EXPECT_EQ(FloatExtensions::AbbrivateNum(5e12f), "5.00t");
}

TEST_F(NumberExtensionsTest, CultureDecidesSeparators) {
    Culture::SetCurrent("de_DE");
    EXPECT_EQ(DoubleExtensions::AbbrivateNum(1234), "1,23k");
    // Cutting "123,46" to four characters leaves "123,", and the dangling separator has to go as
    // well.
    EXPECT_EQ(DoubleExtensions::AbbrivateNum(123456), "123k");  // the culture's separator is cut, too
    EXPECT_EQ(DoubleExtensions::AbbrivateNum(-5000), "-5.000");
    EXPECT_EQ(IntegerExtensions::AbbrivateNum(123456), "123,46k");
}

TEST_F(NumberExtensionsTest, ToIntString) {
    // Halves round away from zero in both directions, small negatives do not print as "-0", and no
    // grouping is applied.
    const std::pair<double, const char*> cases[] = {
        {0.0, "0"}, {0.4, "0"}, {-0.4, "0"}, {0.5, "1"}, {2.5, "3"}, {-2.5, "-3"}, {1234567.4, "1234567"},
    };
    for (const auto& [num, text] : cases) EXPECT_EQ(DoubleExtensions::ToIntString(num), text) << num;
    EXPECT_EQ(FloatExtensions::ToIntString(12.6f), "13");
}

TEST_F(NumberExtensionsTest, PowClampAndBetween) {
    EXPECT_EQ(DoubleExtensions::Pow(2, 0), 1);
    // An exponent of zero or below gives 1, so this is not 0.125.
    EXPECT_EQ(DoubleExtensions::Pow(2, -3), 1);
    EXPECT_EQ(DoubleExtensions::Pow(2, 10), 1024);
    EXPECT_EQ(FloatExtensions::Pow(1.5f, 2), 2.25f);
    EXPECT_EQ(IntegerExtensions::Pow(3, 4), 81);
    EXPECT_EQ(IntegerExtensions::Pow(2, 31), INT32_MIN);  // wraps
    // Only the low 32 bits of the product remain, and for 2^32 they are all zero.
    EXPECT_EQ(IntegerExtensions::Pow(2, 32), 0);
    EXPECT_EQ(DoubleExtensions::Clamp(5, 0, 3), 3);
    EXPECT_EQ(DoubleExtensions::Clamp(-1, 0, 3), 0);
    EXPECT_EQ(DoubleExtensions::Clamp(2, 0, 3), 2);

    // The float version accepts its bounds in either order; the integer version needs the lower
    // one first. The last argument makes the bounds inclusive, and without it they are exclusive.
    EXPECT_TRUE(FloatExtensions::Between(5, 10, 1, true));
    EXPECT_FALSE(IntegerExtensions::Between(5, 10, 1, true));
    EXPECT_FALSE(FloatExtensions::Between(1, 1, 10));
    EXPECT_TRUE(FloatExtensions::Between(1, 1, 10, true));
    EXPECT_TRUE(IntegerExtensions::Between(10, 1, 10, true));
    EXPECT_FALSE(IntegerExtensions::Between(10, 1, 10));
}

TEST_F(NumberExtensionsTest, Angles) {
    // Both 180 and -180 are left as they are, so the same direction can have two representations.
    const std::pair<float, float> to180[] = {{190, -170}, {180, 180}, {-180, -180}, {540, 180}, {-190, 170}, {0, 0}};
    for (auto [in, out] : to180) EXPECT_FLOAT_EQ(FloatExtensions::ToAngle180(in), out) << in;
    // Positive full turns end at 360, not 0: 720 gives 360, while 0 stays 0.
    const std::pair<float, float> to360[] = {{-10, 350}, {360, 360}, {720, 360}, {725, 5}, {0, 0}};
    for (auto [in, out] : to360) EXPECT_FLOAT_EQ(FloatExtensions::ToAngle360(in), out) << in;
    // Far-off and non-finite angles end instead of looping forever.
    const float far = FloatExtensions::ToAngle180(1e30f);
    EXPECT_TRUE(far >= -180 && far <= 180);
    EXPECT_TRUE(std::isnan(FloatExtensions::ToAngle360(std::numeric_limits<float>::infinity())));

    // The shorter way decides: from 350 to 10 is 20 degrees upwards across zero. Equal angles are
    // not clockwise.
    EXPECT_TRUE(FloatExtensions::IsClockwise(350, 10));
    EXPECT_FALSE(FloatExtensions::IsClockwise(10, 350));
    EXPECT_FALSE(FloatExtensions::IsClockwise(10, 10));
    auto dir = FloatExtensions::DegreeToDirection(90);
    EXPECT_NEAR(dir.x, 0, 1e-6);
    EXPECT_NEAR(dir.y, 1, 1e-6);
}

TEST_F(NumberExtensionsTest, LerpAndChance) {
    // The factor is the first argument and is clamped to 0..1: 10 + 0.25 * 10 = 12.5, while -1 and
    // 3 land on the ends.
    EXPECT_DOUBLE_EQ(FloatExtensions::Lerp(0.25f, 10, 20), 12.5);
    EXPECT_DOUBLE_EQ(FloatExtensions::Lerp(-1.f, 10, 20), 10);
    EXPECT_DOUBLE_EQ(FloatExtensions::Lerp(3.f, 10, 20), 20);
    engine::Random::Global().Seed(5);
    int hits = 0;
    for (int i = 0; i < 1000; ++i) hits += FloatExtensions::RandomChance(100) ? 1 : 0;
    EXPECT_EQ(hits, 1000);  // the whole range is at most the denominator
    for (int i = 0; i < 1000; ++i) EXPECT_FALSE(FloatExtensions::RandomChance(-1));
}

TEST_F(NumberExtensionsTest, OrdinalsAndColours) {
    // The last digit picks the suffix unless the last two digits are 11 to 13: 101 is "101st" but
    // 111 is "111th".
    const std::pair<int, const char*> cases[] = {
        {1, "1st"},   {2, "2nd"},   {3, "3rd"},     {4, "4th"},     {11, "11th"},   {12, "12th"}, {13, "13th"},
        {21, "21st"}, {22, "22nd"}, {101, "101st"}, {111, "111th"}, {112, "112th"}, {0, "0th"},
    };
    for (const auto& [n, text] : cases) EXPECT_EQ(IntegerExtensions::GetOrderText(n), text) << n;

    // The bytes are red, green, blue and alpha from the top, so the alpha is 0x80 / 255, about
    // 0.502.
    auto c = IntegerExtensions::ToColor(0xFF000080u);
    EXPECT_FLOAT_EQ(c.r, 1);
    EXPECT_FLOAT_EQ(c.g, 0);
    EXPECT_FLOAT_EQ(c.b, 0);
    EXPECT_NEAR(c.a, 0.502f, 1e-3);
    // The same bits are a negative number as a signed int, and the sign must not disturb the
    // channels.
    EXPECT_EQ(IntegerExtensions::ToColor(static_cast<std::int32_t>(0xFF000080u)), c);
    EXPECT_EQ(IntegerExtensions::AddRange({1, 2}, {3}), (std::vector<std::int32_t>{1, 2, 3}));
}

}  // namespace
