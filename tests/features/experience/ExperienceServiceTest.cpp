// The experience record on its own: read when the service starts, never replaced by one that was
// not read, and every stored value at or past the int limits read or summed without overflow (the
// test build aborts on a signed overflow).

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/di/SignalBus.hpp"
#include "features/experience/ExperienceService.hpp"
#include "gameplay/combo/ComboSignal.hpp"
#include "gameplay/contracts/GameStateHandler.hpp"
#include "support/MemoryPrefs.hpp"

namespace vorel {
namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

struct Warnings {
    std::vector<std::string> lines;
    Warnings() {
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Warning) lines.emplace_back(line);
        });
    }
    ~Warnings() { engine::Log::SetSink(nullptr); }
};

struct ExperienceFixture {
    testing::MemoryPrefs prefs;
    engine::di::SignalBus bus;
    GameStateHandler handler;
    ExperienceService service{bus, prefs, handler};

    ExperienceFixture() { bus.DeclareSignal<ComboSignal>(); }
    void Store(const std::string& text) { prefs.SetText(ExperienceService::ExperienceSaveKey, text); }
    std::string Stored() { return prefs.GetText(ExperienceService::ExperienceSaveKey); }
    void Combo(int points) { bus.Fire(ComboSignal{2, points}); }
};

TEST(ExperienceService, StartingReadsTheStoredRecordSoASaveWithoutARestoredBoardKeepsIt) {
    ExperienceFixture f;
    f.Store(R"({"Level":3,"Progress":2453})");
    std::vector<int> reported;
    f.service.ProgressUpdated = [&](const ExperienceSaveData& d) { reported.push_back(d.Progress); };
    f.service.Initialize();
    ASSERT_TRUE(f.service.Data());
    EXPECT_EQ(f.service.Data()->Level, 3);
    EXPECT_EQ(f.service.Data()->Progress, 2453);
    EXPECT_EQ(reported, std::vector<int>{2453});
    f.service.Save();  // the first board save of a run that restored no board
    EXPECT_EQ(f.Stored(), R"({"Level":3,"Progress":2453})");
    f.Combo(40);
    f.service.Save();
    EXPECT_EQ(f.Stored(), R"({"Level":3,"Progress":2493})");
    f.service.Dispose();
}

TEST(ExperienceService, ARecordThatWasNeverReadIsNeverWritten) {
    ExperienceFixture f;
    f.Store(R"({"Level":3,"Progress":2453})");
    f.service.Save();
    EXPECT_EQ(f.Stored(), R"({"Level":3,"Progress":2453})");
    // Points that come before any load go onto the stored record.
    f.handler.SetGameMode(GameMode::Classic);
    f.service.OnCombo(ComboSignal{2, 7});
    f.service.Save();
    EXPECT_EQ(f.Stored(), R"({"Level":3,"Progress":2460})");

    ExperienceFixture fresh;
    fresh.service.Save();
    EXPECT_FALSE(fresh.prefs.Has(ExperienceService::ExperienceSaveKey)) << "nothing read, nothing written";
    fresh.service.Initialize();
    EXPECT_EQ(fresh.service.Data()->Level, 0);
    EXPECT_EQ(fresh.service.Data()->Progress, 0);
    fresh.service.Save();
    EXPECT_EQ(fresh.Stored(), R"({"Level":0,"Progress":0})");
    fresh.service.Dispose();
}

TEST(ExperienceService, OnlyClassicCombosEarn) {
    ExperienceFixture f;
    f.service.Initialize();
    for (GameMode mode : {GameMode::DailyChallenge, GameMode::Pvp}) {
        f.handler.SetGameMode(mode);
        f.Combo(50);
    }
    EXPECT_EQ(f.service.Data()->Progress, 0);
    f.handler.SetGameMode(GameMode::Classic);
    f.Combo(50);
    EXPECT_EQ(f.service.Data()->Progress, 50);
    f.service.Dispose();
}

// Stored values at and past the limits: a count that is not a whole number from 0 to the int
// maximum reads as 0 with a warning, the other field as stored; the sum of a combo stays at the
// int maximum.
TEST(ExperienceService, StoredValuesAtAndPastTheIntLimits) {
    struct Case {
        const char* stored;
        int combo;
        int level;
        int progress;  // after the combo
        int warnings;
    };
    const Case cases[] = {
        {R"({"Level":2147483647,"Progress":2147483647})", 100, kMax, kMax, 0},
        {R"({"Level":5,"Progress":2147483637})", 10, 5, kMax, 0},
        {R"({"Level":5,"Progress":2147483637})", 11, 5, kMax, 0},
        {R"({"Level":5,"Progress":2147483637})", 9, 5, kMax - 1, 0},
        {R"({"Level":5,"Progress":2147483647})", kMax, 5, kMax, 0},
        {R"({"Level":5,"Progress":2147483648})", 1, 5, 1, 1},
        {R"({"Level":2147483648,"Progress":7})", 1, 0, 8, 1},
        {R"({"Level":5,"Progress":-1})", 1, 5, 1, 1},
        {R"({"Level":-2147483648,"Progress":-2147483648})", 1, 0, 1, 2},
        {R"({"Level":-2147483649,"Progress":3})", 1, 0, 4, 1},
        {R"({"Level":5,"Progress":1e300})", 1, 5, 1, 1},
        {R"({"Level":5,"Progress":1.5})", 1, 5, 1, 1},
        {R"({"Level":5,"Progress":"3"})", 1, 5, 1, 1},
        {R"({"Level":null,"Progress":3})", 1, 0, 4, 1},
        {R"({"Level":18446744073709551616,"Progress":3})", 1, 0, 4, 1},
        {R"({"Progress":3})", 1, 0, 4, 0},  // a field missing is a record older than the field
        {R"([1,2])", 1, 0, 1, 1},
        {R"({"Level":)", 1, 0, 1, 1},
        {"null", 1, 0, 1, 0},  // what an empty write once left: no record
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        ExperienceFixture f;
        f.Store(c.stored);
        Warnings warnings;
        f.service.Initialize();
        EXPECT_EQ(static_cast<int>(warnings.lines.size()), c.warnings);
        f.Combo(c.combo);
        ASSERT_TRUE(f.service.Data());
        EXPECT_EQ(f.service.Data()->Level, c.level);
        EXPECT_EQ(f.service.Data()->Progress, c.progress);
        f.service.Save();
        EXPECT_EQ(f.Stored(),
                  R"({"Level":)" + std::to_string(c.level) + R"(,"Progress":)" + std::to_string(c.progress) + "}");
        f.service.Dispose();
    }
    // A bonus below zero is held at the int minimum as well.
    ExperienceFixture f;
    f.Store(R"({"Level":0,"Progress":0})");
    f.service.Initialize();
    f.Combo(kMin);
    f.Combo(-1);
    EXPECT_EQ(f.service.Data()->Progress, kMin);
    f.service.Dispose();
}

}  // namespace
}  // namespace vorel
