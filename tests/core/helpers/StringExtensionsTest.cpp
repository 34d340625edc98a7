/*
 * Checks the text helpers: rich-text tags, clock and duration texts, trimming, URL escaping, title
 * case, date parsing, currency symbols and JSON indentation. The fixture fixes the culture to
 * en_US, since at least one accepted date form is taken from it. Most tests are tables or single
 * calls that pair ordinary input with its edge cases: empty text, negative lengths or times,
 * non-ASCII characters and malformed input.
 */
#include <gtest/gtest.h>

#include "core/helpers/Culture.hpp"
#include "core/helpers/DateTimeExtensions.hpp"
#include "core/helpers/StringExtensions.hpp"
#include "core/helpers/TimeSpanExtensions.hpp"

namespace {

using namespace std::chrono;
using vorel::Culture;
using vorel::StringExtensions;
using vorel::TimeSpanExtensions;

class StringExtensionsTest : public ::testing::Test {
protected:
    // Set before each test, because the expected texts are written for this culture.
    void SetUp() override { Culture::SetCurrent("en_US"); }
    void TearDown() override { Culture::SetCurrent(""); }
};

TEST_F(StringExtensionsTest, RichTextWrappers) {
    EXPECT_EQ(StringExtensions::ToBold("a"), "<b>a</b>");
    EXPECT_EQ(StringExtensions::ToItalic("a"), "<i>a</i>");
    EXPECT_EQ(StringExtensions::ToColor("a", "red"), "<color=red>a</color>");
    EXPECT_EQ(StringExtensions::ToColor("a", "#FF0000"), "<color=#FF0000>a</color>");
    // Channels are scaled to 255 and rounded: 0.5 gives 127.5, written as 80 in hex. The alpha
    // byte is always written for a Color, whereas a colour given as text is passed through
    // unchanged.
    EXPECT_EQ(StringExtensions::ToColor("a", engine::Color(1, 0, 0.5f, 1)), "<color=#FF0080FF>a</color>");
    // Channels outside 0..1 are clamped before conversion: 2 becomes FF and -1 becomes 00.
    EXPECT_EQ(StringExtensions::ToColor("a", engine::Color(2, -1, 0, 0)), "<color=#FF000000>a</color>");
    EXPECT_EQ(StringExtensions::ToSize("a", 40), "<size=40>a</size>");
}

TEST_F(StringExtensionsTest, ClockTexts) {
    struct Case {
        // The float parameter selects the overload, since FormatToMinutesAndSeconds also takes an
        // int, as the calls after the table show.
        std::string (*fn)(float);
        float seconds;
        const char* text;
    };
    // The minute formats drop whole hours: 3725 seconds are 62 minutes and 5 seconds, shown as
    // "02:05". Hours are not wrapped at a day, so 90000 seconds give "25:00". Fractions of a
    // second are cut, so 59.9 stays at 59.
    const Case cases[] = {
        {StringExtensions::FormatToMinutesAndSeconds, 59.9f, "00:59"},
        {StringExtensions::FormatToMinutesAndSeconds, 3600.f, "00:00"},
        {StringExtensions::FormatToMinutesAndSeconds, 3725.f, "02:05"},
        {StringExtensions::FormatToMinutesAndSeconds, -5.f, "00:-05"},
        {StringExtensions::FormatToMinutesAndSecondsWithTag, 125.f, "02m:05s"},
        {StringExtensions::FormatToHoursAndMinutes, 90000.f, "25:00"},
        {StringExtensions::FormatToHoursAndMinutes, 3725.f, "01:02"},
        {StringExtensions::FormatToHoursAndMinutesWithTag, 7260.f, "02h:01m"},
        {StringExtensions::FormatToHoursAndMinutesAndSecond, 3725.f, "01:02:05"},
        {StringExtensions::FormatToHoursAndMinutesAndSecond, 1e30f, "9200000000000000000:44:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.fn(c.seconds), c.text) << c.seconds;
    EXPECT_EQ(StringExtensions::FormatToMinutesAndSeconds(61), "01:01");
    EXPECT_EQ(StringExtensions::FormatToMinutesAndSeconds(3725), "02:05");
    // NaN counts as zero.
    EXPECT_EQ(StringExtensions::FormatToMinutesAndSeconds(std::nanf("")), "00:00");
}

TEST_F(StringExtensionsTest, SpansOfTime) {
    struct Case {
        milliseconds span;
        const char* longForm;
        const char* shortForm;
        const char* single;
        const char* singleShort;
    };
    // The two-part forms show the largest unit and the next one down, even if that is zero. The
    // single forms cut and do not round, so a day and a half is "1 day". Seconds keep their plural
    // even for 1, and the short single form writes zero and negative spans as a bare "0".
    const Case cases[] = {
        {days{1} + hours{5}, "1d 5hr", "1d 5h", "1 day", "1d"},
        {days{1} + hours{12}, "1d 12hr", "1d 12h", "1 day", "1d"},
        {days{2}, "2d 0hr", "2d 0h", "2 days", "2d"},
        {hours{1} + minutes{3}, "1hr 3min", "1h 3m", "1 hour", "1h"},
        {hours{3}, "3hr 0min", "3h 0m", "3 hours", "3h"},
        {minutes{1} + seconds{5}, "1min 5sec", "1m 5s", "1 minute", "1m"},
        {seconds{1}, "1sec", "1s", "1 seconds", "1s"},
        {milliseconds{0}, "0sec", "0s", "0 seconds", "0"},
        {seconds{-30}, "-30sec", "-30s", "-30 seconds", "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TimeSpanExtensions::TimeFormat(c.span), c.longForm);
        EXPECT_EQ(TimeSpanExtensions::TimeFormat(c.span, true), c.shortForm);
        EXPECT_EQ(TimeSpanExtensions::TimeFormatSingleElement(c.span), c.single);
        EXPECT_EQ(TimeSpanExtensions::TimeFormatSingleElementShort(c.span), c.singleShort);
    }
    EXPECT_EQ(TimeSpanExtensions::ShortTimeFormatColon(seconds{65}), "1:5");
    // Minutes are the total, not wrapped at the hour, and neither part is padded: 2 hours and 7
    // seconds give 120 and 7.
    EXPECT_EQ(TimeSpanExtensions::ShortTimeFormatColon(hours{2} + seconds{7}), "120:7");

    // A fixed point in time keeps the result independent of the system clock.
    const auto t0 = system_clock::time_point{} + hours{1000};
    EXPECT_EQ(vorel::DateTimeExtensions::TimeRemaining(t0, t0 + seconds{5}), seconds{5});
    // The result is the second argument minus the first and is not clamped, so a moment already
    // past gives a negative span.
    EXPECT_EQ(vorel::DateTimeExtensions::TimeRemaining(t0 + seconds{5}, t0), seconds{-5});
}

TEST_F(StringExtensionsTest, TrimmingAndCleaning) {
    // Only the first match goes; the second "bc" stays. The search is case-sensitive, and an empty
    // pattern changes nothing.
    EXPECT_EQ(StringExtensions::RemoveFirstInstanceOfString("abcabc", "bc"), "aabc");
    EXPECT_EQ(StringExtensions::RemoveFirstInstanceOfString("abc", "x"), "abc");
    EXPECT_EQ(StringExtensions::RemoveFirstInstanceOfString("abc", ""), "abc");
    EXPECT_EQ(StringExtensions::RemoveFirstInstanceOfString("aBc", "b"), "aBc");
    EXPECT_EQ(StringExtensions::Truncate("abcdef", 3), "abc");
    EXPECT_EQ(StringExtensions::Truncate("abc", 3), "abc");
    EXPECT_EQ(StringExtensions::Truncate("", 3), "");
    // A negative length counts as zero.
    EXPECT_EQ(StringExtensions::Truncate("abc", -1), "");
    EXPECT_EQ(StringExtensions::Truncate("äöüß", 2), "äö");  // characters, never half of one
    // The name is cut after seven characters, without regard to word ends.
    EXPECT_EQ(StringExtensions::ShortenString("Alexander the Great"), "Alexand");
    EXPECT_EQ(StringExtensions::ShortenString("Bo"), "Bo");
    // Unicode spaces go too: U+00A0 is the no-break space and U+2003 the em space.
    EXPECT_EQ(StringExtensions::RemoveAllWhiteSpaces(" a b\t\nc\u00A0d\u2003e "), "abcde");
}

TEST_F(StringExtensionsTest, EscapeUrlWritesSpacesAsPercent20) {
    EXPECT_EQ(StringExtensions::EscapeURL("a b"), "a%20b");
    // A literal plus must be escaped, because form decoding would read it back as a space.
    EXPECT_EQ(StringExtensions::EscapeURL("a+b"), "a%2Bb");
    // Separators such as = and & are escaped, so this suits a single value and not a whole URL.
    // The letter ä is escaped as its two UTF-8 bytes, C3 and A4.
    EXPECT_EQ(StringExtensions::EscapeURL("x=1&y=ä"), "x%3D1%26y%3D%C3%A4");
    EXPECT_EQ(StringExtensions::EscapeURL("Az09-_.~"), "Az09-_.~");
}

TEST_F(StringExtensionsTest, TitleCase) {
    EXPECT_EQ(StringExtensions::ToTitleCase("hello wORLD"), "Hello World");
    // A word entirely in capitals is taken as an acronym and kept, while mixed case such as
    // "wORLD" is lowered after its first letter.
    EXPECT_EQ(StringExtensions::ToTitleCase("the NASA plan"), "The NASA Plan");
    EXPECT_EQ(StringExtensions::ToTitleCase("élan vital"), "Élan Vital");
    EXPECT_EQ(StringExtensions::ToTitleCase(""), "");
}

TEST_F(StringExtensionsTest, DatesParseOrFallBack) {
    // No text in the table denotes this moment, so a failed parse cannot pass for a successful
    // one.
    const auto fallback = system_clock::time_point{} + hours{7};
    auto utc = [](int y, unsigned m, unsigned d, int h = 0, int mi = 0, int s = 0) {
        return system_clock::time_point(sys_days{year{y} / month{m} / day{d}} + hours{h} + minutes{mi} + seconds{s});
    };
    struct Case {
        const char* text;
        system_clock::time_point expected;
    };
    // Text without a zone is read as UTC, and an offset is subtracted: 10:20:30+02:00 is 08:20:30
    // UTC. Slash dates that begin with a short number are month first, so 3/5/2024 is 5 March. One
    // invalid part rejects the whole text: with hour 25 the valid date is not kept either.
    const Case cases[] = {
        {"2024-03-15", utc(2024, 3, 15)},
        {"2024-03-15T10:20:30Z", utc(2024, 3, 15, 10, 20, 30)},
        {"2024-03-15 10:20", utc(2024, 3, 15, 10, 20)},
        {"2024-03-15T10:20:30+02:00", utc(2024, 3, 15, 8, 20, 30)},
        {"03/15/2024", utc(2024, 3, 15)},
        {"3/5/2024 1:02:03 PM", utc(2024, 3, 5, 13, 2, 3)},
        {"2024/03/15", utc(2024, 3, 15)},
        {"Mar 15, 2024", utc(2024, 3, 15)},  // the current culture's medium form
        {"", fallback},
        {"not a date", fallback},
        {"2024-02-30", fallback},
        {"2024-03-15T25:00", fallback},
        {"12", fallback},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringExtensions::StringToDateTime(c.text, fallback), c.expected) << c.text;
    }
}

TEST_F(StringExtensionsTest, CurrencySymbols) {
    EXPECT_EQ(StringExtensions::ToCurrencySymbol("EUR"), "€");
    // Codes are matched without regard to case.
    EXPECT_EQ(StringExtensions::ToCurrencySymbol("eur"), "€");
    // Comparing both spellings avoids fixing the exact symbol, which can vary with the locale
    // data.
    EXPECT_EQ(StringExtensions::ToCurrencySymbol("JPY"), StringExtensions::ToCurrencySymbol("jpy"));
    EXPECT_NE(StringExtensions::ToCurrencySymbol("USD").find('$'), std::string::npos);
    EXPECT_EQ(StringExtensions::ToCurrencySymbol("XYZ"), "XYZ");
    // An unknown code comes back as it was given, without being put into capitals.
    EXPECT_EQ(StringExtensions::ToCurrencySymbol("xyz"), "xyz");
    EXPECT_EQ(StringExtensions::ToCurrencySymbol(""), "");
}

TEST_F(StringExtensionsTest, FormatJsonIndentsOutsideStringsOnly) {
    EXPECT_EQ(StringExtensions::FormatJson("[1,[2,3]]"), "[\n  1,\n  [\n    2,\n    3\n  ]\n]");
    // Spaces outside strings are replaced by the formatter's own layout, with one space after a
    // colon. Brackets, commas and colons inside a string stay as they are.
    EXPECT_EQ(StringExtensions::FormatJson(R"({ "a" : "x: [1, 2] {}" })"), "{\n  \"a\": \"x: [1, 2] {}\"\n}");
    // An escaped quote does not end the string, so the comma after it causes no line break. The
    // second argument is the text used for one level of indent.
    EXPECT_EQ(StringExtensions::FormatJson(R"({"q":"say \"hi\", ok"})", "\t"), "{\n\t\"q\": \"say \\\"hi\\\", ok\"\n}");
    // An escaped backslash ends its escape: the quote after it closes the string.
    EXPECT_EQ(StringExtensions::FormatJson(R"({"a":"b\\","c":1})"), "{\n  \"a\": \"b\\\\\",\n  \"c\": 1\n}");
    EXPECT_EQ(StringExtensions::FormatJson("]]"), "\n]\n]");  // unbalanced: no indent below zero
    EXPECT_EQ(StringExtensions::FormatJson(""), "");
}

}  // namespace
