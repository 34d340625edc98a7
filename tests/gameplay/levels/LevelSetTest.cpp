// Level sets and the level setup without a game: the id map, the JSON form both ways with the
// lines authors read, generation from a pool by a JSON text, and which set Set plays.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/FakeFramework.hpp"
#include "gameplay/levels/LevelSet.hpp"
#include "gameplay/levels/LevelSetup.hpp"
#include "gameplay/levels/LevelTestKit.hpp"

namespace vorel::testing {
namespace {

using engine::LogLevel;

// A null entry is shown as "<null>", so a list that wrongly keeps one fails the comparison instead
// of crashing.
std::vector<std::string> Ids(const LevelSet& set) {
    std::vector<std::string> ids;
    for (const auto& level : set.GetLevels()) ids.push_back(level ? level->ID() : "<null>");
    return ids;
}

TEST(LevelSet, TheIdMapKeepsTheFirstOfAnIdAndFollowsTheList) {
    auto first = MakeLevel("x");
    auto second = MakeLevel("x");
    // Two different levels share the id x and a third entry is null. The map keeps one entry, the
    // first x, and skips the null.
    auto set = MakeSet("S", {first, second, nullptr});
    ASSERT_NE(set->LevelDictionary(), nullptr);
    EXPECT_EQ(set->LevelDictionary()->size(), 1u);
    EXPECT_EQ(set->LevelDictionary()->at("x"), first);

    set->AddLevel(MakeLevel("y"));
    EXPECT_EQ(set->LevelDictionary()->count("y"), 1u) << "a level added after the map was built is in it";
    set->ClearLevels();
    // A set without levels has no map at all, so readers of LevelDictionary must check for null
    // before looking up an id.
    EXPECT_EQ(set->LevelDictionary(), nullptr);

    // A copy holds the same levels under a map of its own.
    auto pool = MakeSet("pool", {first});
    LevelSet copy = *pool;
    // If the copy shared its map with the pool, clearing the copy would take the pool's entries
    // away too.
    copy.ClearLevels();
    EXPECT_EQ(pool->LevelDictionary()->at("x"), first);
}

TEST(LevelSet, SerialisingLeavesOutMissingAndRepeatedLevelsAndSaysSo) {
    auto x = MakeLevel("x");
    auto set = MakeSet("S", {x, nullptr, MakeLevel("x"), MakeLevel("y")});
    LogLines log;
    // Serialising also changes the set: the null and the second x are removed from its list, not
    // just left out of the text. Of four entries, x and y remain.
    const std::string json = set->SerializeLevelSet();
    EXPECT_EQ(json, R"({"id":"S","levels":[{"id":"x"},{"id":"y"}]})");
    EXPECT_EQ(set->GetJson(false), json);
    EXPECT_EQ(Ids(*set), (std::vector<std::string>{"x", "y"}));
    // Comparing the object shows that the first x was kept, since the removed one has the same id.
    EXPECT_EQ(set->GetLevels()[0], x);
    EXPECT_TRUE(log.Has(LogLevel::Error, LevelSet::kNullElements));
    EXPECT_TRUE(log.Has(LogLevel::Error, "There are more than one level with id:x. Will remove duplicates!"));
    EXPECT_TRUE(log.Has(LogLevel::Info, LevelSet::kSerialized));

    LevelSet empty;
    // With true the text is made anew, which for a set without levels gives an empty text and a
    // warning. With false, as above, the text made before is returned.
    EXPECT_EQ(empty.GetJson(true), "");
    EXPECT_TRUE(log.Has(LogLevel::Warning, LevelSet::kNoLevelsToSerialize));
}

TEST(LevelSet, DeserialisingPicksTheSetsOwnLevelsByTheListedIds) {
    auto x = MakeLevel("x");
    auto z = MakeLevel("z");
    auto set = MakeSet("S", {x, MakeLevel("y"), z});
    // SetJson only stores the text, and DeserializeLevelSet applies it. Going through the list: z
    // is taken, w is unknown, x is taken, the second z is a repeat and {} has no id. That leaves
    // z, x in the JSON's order, and y is dropped because it is not listed.
    set->SetJson(R"({"id":"S","levels":[{"id":"z"},{"id":"w"},{"id":"x"},{"id":"z"},{}]})");
    LogLines log;
    set->DeserializeLevelSet();
    EXPECT_EQ(Ids(*set), (std::vector<std::string>{"z", "x"}));
    EXPECT_EQ(set->GetLevels()[0], z);
    EXPECT_TRUE(log.Has(LogLevel::Info, LevelSet::kDeserialized));
}

TEST(LevelSet, DeserialisingWhatCannotBeReadLeavesTheLevelsAsTheyAre) {
    struct Case {
        const char* name;
        bool withLevels;
        const char* json;
        LogLevel level;
        const char* line;
    };
    // Each reason has a line of its own, and a missing list counts the same as an empty one. An id
    // that is a number makes the whole text unreadable instead of skipping just that entry.
    const Case cases[] = {
        {"no json", true, "", LogLevel::Error, LevelSet::kJsonEmpty},
        {"no levels", false, R"({"id":"S","levels":[{"id":"x"}]})", LogLevel::Warning, LevelSet::kDictionaryEmpty},
        {"not json", true, "default", LogLevel::Error, LevelSet::kNotALevelSet},
        {"a level id of another type", true, R"({"levels":[{"id":3}]})", LogLevel::Error, LevelSet::kNotALevelSet},
        {"an empty list", true, R"({"id":"S","levels":[]})", LogLevel::Error, LevelSet::kDeserializedEmpty},
        {"no list", true, R"({"id":"S"})", LogLevel::Error, LevelSet::kDeserializedEmpty},
        {"no id it holds", true, R"({"id":"S","levels":[{"id":"q"}]})", LogLevel::Warning, LevelSet::kNoMatchingIds},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto set = c.withLevels ? MakeSet("S", {MakeLevel("x"), MakeLevel("y")}) : MakeSet("S", {});
        set->SetJson(c.json);
        LogLines log;
        set->DeserializeLevelSet();
        EXPECT_TRUE(log.Has(c.level, c.line));
        // A failed read must not also log the success line.
        EXPECT_FALSE(log.Has(LogLevel::Info, LevelSet::kDeserialized));
        // The count stays at what the set held before, so a bad text cannot empty a set that had
        // levels.
        EXPECT_EQ(set->GetLevels().size(), c.withLevels ? 2u : 0u);
    }
}

TEST(LevelSetup, GenerationPicksThePoolsLevelsByIdAndReportsAJsonThatIsNoLevelSet) {
    struct Case {
        const char* name;
        const char* json;
        bool generated;                   // a set comes out (possibly empty)
        const char* id;                   // its id
        std::vector<std::string> levels;  // and its levels
        LogLevel level;
        const char* line;
        bool crash;
    };
    // An empty or null id only skips its entry, but an id of another type rejects the whole text.
    // Of the failures, only a text that cannot be read as a level set is reported as a crash; an
    // empty list or a missing text is just logged.
    const Case cases[] = {
        {"repeated and unknown ids skipped",
         R"({"id":"A","levels":[{"id":"x"},{"id":"x"},{"id":"q"}]})",
         true,
         "A",
         {"x"},
         LogLevel::Info,
         "Level set generation from pool has succeed! Total level count: 1",
         false},
        {"in the JSON's order",
         R"({"id":"B","levels":[{"id":"y"},{"id":""},{"id":null},{"id":"x"}]})",
         true,
         "B",
         {"y", "x"},
         LogLevel::Info,
         "Level set generation from pool has succeed! Total level count: 2",
         false},
        {"only unknown ids",
         R"({"id":"C","levels":[{"id":"q"},{"id":"r"}]})",
         true,
         "C",
         {},
         LogLevel::Warning,
         LevelSetup::kNoMatchingIds,
         false},
        {"the built-in default", "default", false, "", {}, LogLevel::Error, LevelSetup::kNotALevelSet, true},
        {"an id of another type",
         R"({"id":5,"levels":[{"id":"x"}]})",
         false,
         "",
         {},
         LogLevel::Error,
         LevelSetup::kNotALevelSet,
         true},
        {"an empty list",
         R"({"id":"D","levels":[]})",
         false,
         "",
         {},
         LogLevel::Error,
         LevelSetup::kDeserializedEmpty,
         false},
        {"no text", "", false, "", {}, LogLevel::Warning, LevelSetup::kJsonMissing, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new framework for each case starts the crash count at zero. It has to exist before
        // GenerateLevelSet runs, because that is where the report is made.
        FakeFramework framework;
        auto x = MakeLevel("x");
        auto pool = MakeSet("pool", {x, MakeLevel("y")});
        LogLines log;
        const std::shared_ptr<LevelSet> set = LevelSetup::GenerateLevelSet(pool, c.json);
        // When the JSON is readable but lists only unknown ids, the result is a set without levels
        // and not null, so callers have to check for both.
        ASSERT_EQ(set != nullptr, c.generated);
        if (set) {
            EXPECT_EQ(set->ID(), c.id);
            EXPECT_EQ(Ids(*set), c.levels);
        }
        EXPECT_TRUE(log.Has(c.level, c.line));
        EXPECT_EQ(framework.analytics.crashes.size(), c.crash ? 1u : 0u);
        // The pool itself is never changed.
        EXPECT_EQ(pool->ID(), "pool");
        EXPECT_EQ(Ids(*pool), (std::vector<std::string>{"x", "y"}));
        // The pool's map is checked along with its list, since the generated set draws on the same
        // level objects.
        EXPECT_EQ(pool->LevelDictionary()->at("x"), x);
    }

    LogLines log;
    // A missing pool and a pool without levels both give null, each with its own warning. The
    // second is recognised by its missing id map.
    EXPECT_EQ(LevelSetup::GenerateLevelSet(nullptr, "{}"), nullptr);
    EXPECT_TRUE(log.Has(LogLevel::Warning, LevelSetup::kSetMissing));
    EXPECT_EQ(LevelSetup::GenerateLevelSet(MakeSet("pool", {}), "{}"), nullptr);
    EXPECT_TRUE(log.Has(LogLevel::Warning, LevelSetup::kDictionaryMissing));
}

TEST(LevelSetup, SetPlaysTheGeneratedSetElseTheFallbackWithLevelsElseThePool) {
    struct Case {
        const char* name;
        const char* json;
        bool fallbackHasLevels;
        const char* played;  // the id of the set Set gives
    };
    // In the cases with only unknown ids, generation does give a set, but one without levels. Set
    // has to treat it like a failed generation, or the game would have nothing to play.
    const Case cases[] = {
        {"a JSON naming a pool level", R"({"id":"A","levels":[{"id":"y"}]})", true, "A"},
        {"only unknown ids, a fallback", R"({"id":"A","levels":[{"id":"q"}]})", true, "fallback"},
        {"only unknown ids, an empty fallback", R"({"id":"A","levels":[{"id":"q"}]})", false, "pool"},
        {"not a level set, a fallback", "default", true, "fallback"},
        {"not a level set, an empty fallback", "default", false, "pool"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeFramework framework;
        LevelSetup setup;
        setup.poolSet = MakeSet("pool", {MakeLevel("x"), MakeLevel("y")});
        // The fallback is present in every case, so the cases with an empty one show that it is
        // judged by its levels and not by being set.
        setup.fallbackSet = c.fallbackHasLevels ? MakeSet("fallback", {MakeLevel("f")}) : MakeSet("fallback", {});
        setup.SetLevelSetupJson(c.json);
        ASSERT_NE(setup.Set(), nullptr);
        // The set is read a second time here, so the choice must also hold on a repeated call.
        EXPECT_EQ(setup.Set()->ID(), c.played);
    }

    // A generation that gave nothing is tried again, with its report, at every read.
    FakeFramework framework;
    LevelSetup setup;
    setup.poolSet = MakeSet("pool", {MakeLevel("x")});
    setup.SetLevelSetupJson("default");
    // No fallback is assigned here, and "default" is not a level set. Nothing generated is kept,
    // so two reads make two attempts and two crash reports.
    setup.Set();
    setup.Set();
    EXPECT_EQ(framework.analytics.crashes.size(), 2u);
}

}  // namespace
}  // namespace vorel::testing
