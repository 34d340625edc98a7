/*
 * Checks the JSON form of numbers, texts, enums, optionals, pointers, records and dates, both as
 * it is written and as it is read back. ENGINE_JSON_RECORD lists the fields of the small records
 * below, and reading, writing and VisitFields all go by that listing. ExpectForm does the round
 * trip for values that can be compared with ==, and the refusal test sends bad texts through one
 * reader per target type. The tests share no state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Json.hpp"

namespace {

namespace json = engine::json;

// Enums are stored as their number, so these values are part of the stored form: Pizza is written
// as 1.
enum class GameTheme { Fruit = 0, Pizza = 1, Emoji = 2 };

struct ExperienceData {
    int Level = 0;
    int Progress = 0;
    // ExpectForm compares the value read back with ==, so a record passed to it needs this
    // operator.
    friend bool operator==(const ExperienceData&, const ExperienceData&) = default;
};
// The order of this list is the order of the keys in the written text.
ENGINE_JSON_RECORD(ExperienceData, Level, Progress)

// Declared out of alphabetical order, with a nested record that may be null.
struct ThemeState {
    std::string name;
    // Starts as true, so a missing field that keeps its initial value can be told from one reset
    // to false.
    bool isLocked = true;
    GameTheme theme = GameTheme::Fruit;
    float speed = 1.0f;
    // A null pointer is written as null, not left out, and null reads back as a null pointer.
    std::shared_ptr<ExperienceData> experience;
    std::vector<int> counts;
};
ENGINE_JSON_RECORD(ThemeState, name, isLocked, theme, speed, experience, counts)

// A field with a second key name, and one with an option that is the record owner's, not the JSON form's.
struct OwnerTag {};
struct Limits {
    int MinLock = 0;
    int MaxLock = 7;
    float Speed = 0;
};
// A field with options is put in parentheses. A text option is a second key to read from, while
// OwnerTag has no effect on the JSON and is there for whoever visits the fields.
ENGINE_JSON_RECORD(Limits, (MinLock, "minLife"), (MaxLock, OwnerTag{}), Speed)

engine::DateTime Utc(int y, unsigned mo, unsigned d, int h, int mi, int s, std::int64_t ticks = 0) {
    using namespace std::chrono;
    // The day is cast to ticks first, so the parts added to it keep tick precision. A tick is 100
    // ns: 5,000,000 of them make half a second.
    return engine::DateTime::FromUtc(time_point_cast<engine::DateTime::Ticks>(sys_days{year{y} / mo / d}) + hours{h} +
                                     minutes{mi} + seconds{s} + engine::DateTime::Ticks{ticks});
}

// Writes `value`, expects `text`, and reads `text` back as the same value.
template <class T>
void ExpectForm(const T& value, const std::string& text) {
    SCOPED_TRACE(text);
    EXPECT_EQ(json::ToJsonText(value), text);
    T back{};
    // A failed ASSERT leaves only this helper, so the calling test goes on with its next value.
    ASSERT_TRUE(json::TryFromJsonText(text, back));
    EXPECT_EQ(back, value);
}

TEST(Json, ValuesHaveTheirCompactForm) {
    ExpectForm(true, "true");
    ExpectForm(3, "3");
    ExpectForm(std::numeric_limits<int>::min(), "-2147483648");
    ExpectForm(GameTheme::Pizza, "1");
    ExpectForm(1.0f, "1.0");
    ExpectForm(0.25, "0.25");
    ExpectForm(0.1f, "0.1");  // not the double nearest the float, 0.10000000149011612
    // A whole number in a floating type keeps its ".0", which sets it apart from an integer in the
    // text.
    ExpectForm(16777216.0f, "16777216.0");
    // JSON has no number for infinity or NaN, so they are written as quoted texts, and a floating
    // target accepts those texts back.
    ExpectForm(-std::numeric_limits<double>::infinity(), "\"-Infinity\"");
    ExpectForm(std::numeric_limits<float>::infinity(), "\"Infinity\"");
    ExpectForm(std::string("Player"), "\"Player\"");
    ExpectForm(std::string("a\"b\\c\nd\x01 é"), "\"a\\\"b\\\\c\\nd\\u0001 é\"");
    ExpectForm(std::vector<int>{1, 2}, "[1,2]");
    ExpectForm(std::optional<int>{}, "null");
    ExpectForm(std::optional<int>{4}, "4");
    ExpectForm(ExperienceData{3, 40}, R"({"Level":3,"Progress":40})");
    EXPECT_EQ(json::ToJsonText(std::shared_ptr<ExperienceData>{}), "null");
    EXPECT_EQ(json::ToJsonText("Player"), "\"Player\"");  // a literal is a text too

    // NaN is not equal to itself, so ExpectForm cannot check it; reading and writing are tested
    // separately.
    float nan = 0;
    ASSERT_TRUE(json::TryFromJsonText("\"NaN\"", nan));
    EXPECT_TRUE(std::isnan(nan));
    EXPECT_EQ(json::ToJsonText(std::nanf("")), "\"NaN\"");
}

TEST(Json, RecordsKeepDeclarationOrderAndNullMembers) {
    ThemeState state;
    state.name = "Pizza";
    state.theme = GameTheme::Pizza;
    // The keys follow the record's listing, not the alphabet, and both the null record and the
    // empty list are written out.
    const std::string text = R"({"name":"Pizza","isLocked":true,"theme":1,"speed":1.0,"experience":null,"counts":[]})";
    EXPECT_EQ(json::ToJsonText(state), text);

    state.experience = std::make_shared<ExperienceData>(ExperienceData{2, 5});
    ThemeState back;
    ASSERT_TRUE(json::TryFromJsonText(json::ToJsonText(state), back));
    ASSERT_NE(back.experience, nullptr);
    // Shared pointers compare by address, and reading makes a new object, so the contents are
    // compared instead.
    EXPECT_EQ(*back.experience, (ExperienceData{2, 5}));

    // A stored null record reads as no record.
    auto record = std::make_shared<ExperienceData>();
    // The pointer starts out set, so the read has to clear it and not merely leave it alone.
    ASSERT_TRUE(json::TryFromJsonText("null", record));
    EXPECT_EQ(record, nullptr);
}

TEST(Json, RecordsReadWithMissingOrUnknownFields) {
    ThemeState back;
    // The key "retired" belongs to no field and is skipped without failing the read.
    ASSERT_TRUE(json::TryFromJsonText(R"({"theme":2,"retired":"x"})", back));
    EXPECT_EQ(back.theme, GameTheme::Emoji);
    EXPECT_TRUE(back.isLocked) << "a missing field keeps its initial value";
}

TEST(Json, ASecondKeyNameIsReadOnlyWhenTheFirstIsMissing) {
    struct Case {
        const char* text;
        int minLock;
    };
    // Alone, "minLife" gives 4; beside "MinLock" it loses and the result is 2; "minlife" matches
    // neither name, because case counts, and leaves the initial 0.
    const Case cases[] = {{R"({"minLife":4})", 4}, {R"({"MinLock":2,"minLife":4})", 2}, {R"({"minlife":4})", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Limits back;
        ASSERT_TRUE(json::TryFromJsonText(c.text, back));
        EXPECT_EQ(back.MinLock, c.minLock);
        EXPECT_EQ(back.MaxLock, 7);
    }
    // Writing uses only the first name, so text read through the second key comes out under the
    // first.
    EXPECT_EQ(json::ToJsonText(Limits{4, 5, 0.5f}), R"({"MinLock":4,"MaxLock":5,"Speed":0.5})");
    Limits bad;
    EXPECT_FALSE(json::TryFromJsonText(R"({"minLife":"4"})", bad)) << "the second name's value must fit too";
}

// Every walker of a record sees the same listing: names, members and options in order.
TEST(Json, AVisitorSeesEachFieldWithItsOptions) {
    std::vector<std::string> seen;
    Limits limits{1, 2, 3};
    // The visitor gets a pointer to member, not a value, so one listing serves any object of the
    // type; here it is applied to limits.
    json::VisitFields<Limits>([&](const char* name, auto member, const auto&... options) {
        std::string line = std::string(name) + "=" + std::to_string(limits.*member);
        // SecondName gives an empty text when no option is a name, hence the two slashes in a row
        // in "MaxLock=2//tag".
        line += "/" + std::string(json::SecondName(options...));
        if (json::kHasOption<OwnerTag, decltype(options)...>) line += "/tag";
        seen.push_back(line);
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"MinLock=1/minLife", "MaxLock=2//tag", "Speed=3.000000/"}));
}

TEST(Json, TextsThatDoNotFitTheTypeAreRefusedAndLeaveTheTargetAlone) {
    struct Case {
        const char* text;
        // Lambdas without captures convert to this plain function pointer, which lets one table
        // mix readers of different types.
        bool (*read)(std::string_view);
    };
    auto asInt = [](std::string_view t) {
        // 99 appears in none of the texts, so a refused read that still wrote to the target would
        // be noticed.
        int v = 99;
        const bool ok = json::TryFromJsonText(t, v);
        EXPECT_TRUE(ok || v == 99);
        return ok;
    };
    auto asBool = [](std::string_view t) {
        bool v = false;
        return json::TryFromJsonText(t, v);
    };
    auto asFloat = [](std::string_view t) {
        float v = 0;
        return json::TryFromJsonText(t, v);
    };
    auto asText = [](std::string_view t) {
        std::string v;
        return json::TryFromJsonText(t, v);
    };
    auto asRecord = [](std::string_view t) {
        ExperienceData v;
        return json::TryFromJsonText(t, v);
    };
    auto asDate = [](std::string_view t) {
        engine::DateTime v;
        return json::TryFromJsonText(t, v);
    };
    // Several cases sit just past an edge: 2147483648 is one more than the largest int, 1e39 fits
    // a double but not a float, and eight fraction digits are one more than a tick can hold. Year
    // 0000 lies before the earliest date, 0001-01-01.
    const Case cases[] = {
        {"Player", asInt},  // a text written straight into the store, not JSON
        {"", asInt},
        {"3.5", asInt},
        {"true", asInt},
        {"\"3\"", asInt},
        {"2147483648", asInt},
        {"null", asInt},  // a value type stored as null
        {"1", asBool},
        {"1e39", asFloat},
        {"\"fast\"", asFloat},
        {"null", asText},
        {"3", asText},
        {"null", asRecord},
        {"[3,40]", asRecord},
        {R"({"Level":"3"})", asRecord},
        {"\"2023-02-29T00:00:00\"", asDate},  // not a leap year
        {"\"2024-13-01T00:00:00\"", asDate},
        {"\"2024-01-01T24:00:00\"", asDate},
        {"\"2024-01-01T00:00\"", asDate},
        {"\"2024-01-01T00:00:00.12345678\"", asDate},
        {"\"2024-01-01T00:00:00.\"", asDate},
        {"\"2024-01-01T00:00:00+2:00\"", asDate},
        {"\"2024-01-01 00:00:00\"", asDate},
        {"\"0000-12-31T00:00:00\"", asDate},
    };
    for (const Case& c : cases) EXPECT_FALSE(c.read(c.text)) << c.text;
}

TEST(Json, ATextThatIsNotUtf8HasNoJsonForm) {
    // The byte 0xFF never occurs in UTF-8, so writing throws and no broken text is returned.
    EXPECT_THROW(json::ToJsonText(std::string("bad\xff")), std::exception);
}

TEST(Json, DatesAreIsoTextsThatKeepTheirKind) {
    using namespace std::chrono;
    // The ending carries the kind: no suffix here, Z for UTC, and a signed offset for local time.
    ExpectForm(engine::DateTime::MinValue(), "\"0001-01-01T00:00:00\"");
    ExpectForm(Utc(1970, 1, 1, 0, 0, 0), "\"1970-01-01T00:00:00Z\"");
    // 5,000,000 ticks are written as ".5", because trailing zeros of the fraction are dropped.
    ExpectForm(Utc(2024, 2, 29, 23, 59, 59, 5'000'000), "\"2024-02-29T23:59:59.5Z\"");
    ExpectForm(Utc(9999, 12, 31, 23, 59, 59, 9'999'999), "\"9999-12-31T23:59:59.9999999Z\"");

    engine::DateTime local = Utc(2024, 5, 1, 10, 0, 0, 1'230'000);
    local.kind = engine::DateTimeKind::Local;
    // Both parts of the offset are negative, which makes -210 minutes; -3 * 60 + 30 would mean
    // -02:30.
    local.offset = minutes{-(3 * 60 + 30)};
    ExpectForm(local, "\"2024-05-01T10:00:00.123-03:30\"");
    // ToUtc subtracts the offset from the local clock time: 10:00 minus -03:30 is 13:30.
    EXPECT_EQ(local.ToUtc(), Utc(2024, 5, 1, 13, 30, 0, 1'230'000).ToUtc());

    EXPECT_EQ(Utc(1970, 1, 2, 0, 0, 0).ToUtc().time_since_epoch(), hours{24});
}

}  // namespace
