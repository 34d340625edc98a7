// Stored counts and times at and past their limits: read within range (else as
// the default, stored in their place, with a warning naming the key) and
// counted on without overflow.

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/save/SaveService.hpp"
#include "core/save/StoredNumbers.hpp"
#include "engine/core/Log.hpp"
#include "engine/prefs/MemoryFileSystem.hpp"
#include "engine/prefs/PlayerPrefs.hpp"

namespace {

constexpr int kMax = std::numeric_limits<int>::max();

class StoredNumbersTest : public ::testing::Test {
protected:
    StoredNumbersTest() {
        engine::Log::SetStderr(false);
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
            // Only warnings are kept, each copied out of the view into a string.
            if (level == engine::LogLevel::Warning) warnings_.emplace_back(line);
        });
    }
    ~StoredNumbersTest() override {
        // Removed before the members are destroyed, because the sink writes to warnings_ through
        // this.
        engine::Log::SetSink(nullptr);
        engine::Log::SetStderr(true);
    }
    static engine::PlayerPrefsSettings Settings() {
        engine::PlayerPrefsSettings settings;
        settings.folder = "/data";
        return settings;
    }
    // Stores text under "key" (nothing for none) and forgets earlier warnings.
    void Store(const std::optional<std::string>& text) {
        // Deleting first makes the missing case real: without it a nullopt would leave the
        // previous case's text in place.
        save_.DeleteKey("key");
        if (text) save_.SetText("key", *text);
        warnings_.clear();
    }
    // Exactly one warning counts, so a read that warned twice fails as well.
    bool Warned() const { return warnings_.size() == 1 && warnings_[0].find("key") != std::string::npos; }

    // The store is built on the file system and the service on the store, so the order of these
    // members matters.
    testing_prefs::MemoryFileSystem fs_;
    engine::PlayerPrefs prefs_{Settings(), fs_};
    vorel::SaveService save_{prefs_};
    std::vector<std::string> warnings_;
};

// Adding starts from what the read would give, default included: a rejected "-1" reads as 7 and
// adds up to 8. At the largest int the sum stays there instead of overflowing.
TEST_F(StoredNumbersTest, CountsReadWithinZeroAndTheLargestIntAndAddUpToItAtMost) {
    struct Case {
        std::optional<std::string> stored;
        int read;     // default 7
        bool warned;  // and the default stored in its place
        int plusOne;  // AddToStoredCount(+1) from the same stored value
    };
    const Case cases[] = {
        {std::nullopt, 7, false, 8},
        {"0", 0, false, 1},
        {"2147483646", kMax - 1, false, kMax},
        {"2147483647", kMax, false, kMax},
        {"2147483648", 7, true, 8},
        {"-1", 7, true, 8},
        {"-2147483648", 7, true, 8},
        {"-2147483649", 7, true, 8},
        {"1.5", 7, true, 8},
        {"1e10", 7, true, 8},
        {"null", 7, true, 8},
        {R"("3")", 7, true, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.value_or("(missing)"));
        Store(c.stored);
        EXPECT_EQ(vorel::GetStoredCount(save_, "key", 7), c.read);
        EXPECT_EQ(Warned(), c.warned);
        // The default also replaces a missing value, though without a warning; a valid text is
        // left as it was.
        EXPECT_EQ(save_.GetText("key"), c.warned || !c.stored ? "7" : *c.stored);
        // The read above may have replaced the stored text with 7, so it is put back for the
        // addition to start from the same value.
        Store(c.stored);
        EXPECT_EQ(vorel::AddToStoredCount(save_, "key", 1, 7), c.plusOne);
        EXPECT_EQ(save_.Get("key", 0), c.plusOne);
    }
}

// Floats just below 2^31 lie 128 apart, so 2147483520 is accepted and the next one, 2147483648, is
// already past the largest int. 1e39 exceeds even the float range. Quoted names such as "NaN" and
// the boolean true are rejected with a warning like an out-of-range number, while a missing value
// gives the default silently.
TEST_F(StoredNumbersTest, SecondsReadAsFiniteAndWithinTheIntRangeOfWholeSeconds) {
    struct Case {
        std::optional<std::string> stored;
        float read;  // default 0
        bool warned;
    };
    const Case cases[] = {
        {std::nullopt, 0.0f, false},
        {"12.5", 12.5f, false},
        {"2147483520.0", 2147483520.0f, false},  // the largest float below 2^31
        {"2147483648.0", 0.0f, true},
        {"1e30", 0.0f, true},
        {"1e39", 0.0f, true},
        {"-1.0", 0.0f, true},
        {R"("NaN")", 0.0f, true},
        {R"("Infinity")", 0.0f, true},
        {"true", 0.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.value_or("(missing)"));
        Store(c.stored);
        EXPECT_EQ(vorel::GetStoredSeconds(save_, "key", 0.0f), c.read);
        EXPECT_EQ(Warned(), c.warned);
    }
}

}  // namespace
