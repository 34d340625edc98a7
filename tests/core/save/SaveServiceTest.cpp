/*
 * Checks a JSON save layer over a key-value preferences store: the text each value becomes, the
 * fallback to a default, the lines logged and the moment data reaches the disk. Most tests write
 * through one layer and look through the other, so raw texts can be planted under the service and
 * its output read back as text. The fixture keeps the files in memory and collects the log through
 * a process-wide sink, which it must remove again before its members go. The last test works on
 * real files in a temporary folder instead.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/save/SaveKeys.hpp"
#include "core/save/SaveService.hpp"
#include "engine/core/Log.hpp"
#include "engine/prefs/MemoryFileSystem.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "support/TempFolder.hpp"

namespace {

using testing_prefs::MemoryFileSystem;

// Saved as its number, so Pizza is stored as 1; changing the numbers would change what a stored
// value reads as.
enum class GameTheme { Fruit = 0, Pizza = 1, Emoji = 2, MilkyWay = 3 };

struct ExperienceData {
    int Level = 0;
    int Progress = 0;
};
// The member names become the JSON keys, in the order listed: ExperienceData{3, 40} is stored as
// {"Level":3,"Progress":40}.
ENGINE_JSON_RECORD(ExperienceData, Level, Progress)

// A save service on a store in memory, with every log line it writes.
class SaveServiceTest : public ::testing::Test {
protected:
    // The members are already built when this body runs, so lines_ is ready for the sink, and
    // anything logged while the store was being opened is not collected.
    SaveServiceTest() {
        engine::Log::SetStderr(false);
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
            // The line arrives as a view, so it is copied into a string that can outlive the call.
            lines_.push_back({level, std::string(line)});
        });
    }
    // The sink holds this, so it has to go before lines_ is destroyed. A destructor's body runs
    // ahead of its members' destruction, which gives that order.
    ~SaveServiceTest() override {
        engine::Log::SetSink(nullptr);
        engine::Log::SetStderr(true);
    }

    // Lines of the information log, which is where the service writes.
    std::vector<std::string> InfoLines() const {
        std::vector<std::string> info;
        for (const auto& [level, text] : lines_) {
            // Other levels are dropped, so a warning from elsewhere does not upset the exact
            // comparisons of service lines.
            if (level == engine::LogLevel::Info) info.push_back(text);
        }
        return info;
    }

    // Shared so that a second store opened on the same file system finds the same data.
    static engine::PlayerPrefsSettings Settings() {
        engine::PlayerPrefsSettings settings;
        settings.folder = "/data";
        return settings;
    }

    // The store works on this file system and the service on the store, so these three must stay
    // in this order: built first to last, destroyed last to first.
    MemoryFileSystem fs_;
    std::unique_ptr<engine::PlayerPrefs> prefs_ = std::make_unique<engine::PlayerPrefs>(Settings(), fs_);
    vorel::SaveService save_{*prefs_};
    std::vector<std::pair<engine::LogLevel, std::string>> lines_;
};

// The default is not just returned but stored as JSON, so the key exists after a mere read. A
// stored false then wins over a default of true.
TEST_F(SaveServiceTest, GetOfAMissingKeyWritesTheDefaultBack) {
    EXPECT_TRUE(save_.Get(vorel::SaveKeys::kIsSoundEnabled, true));
    EXPECT_EQ(prefs_->GetString(vorel::SaveKeys::kIsSoundEnabled), "true");
    EXPECT_TRUE(save_.Has<bool>(vorel::SaveKeys::kIsSoundEnabled));
    save_.Set(vorel::SaveKeys::kIsSoundEnabled, false);
    EXPECT_FALSE(save_.Get(vorel::SaveKeys::kIsSoundEnabled, true));

    // An empty text counts as missing.
    prefs_->SetString("name", "");
    EXPECT_EQ(save_.Get<std::string>("name", "anon"), "anon");
    EXPECT_EQ(prefs_->GetString("name"), "\"anon\"");
}

// For a pointer type the text null is a valid value meaning no record. Once it is stored, a later
// read gives nullptr even when a real fallback is passed. A record set by value can be read back
// through the pointer type.
TEST_F(SaveServiceTest, ANullDefaultIsStoredAndThenReadAsNoRecord) {
    using Record = std::shared_ptr<ExperienceData>;
    EXPECT_EQ(save_.Get<Record>(vorel::SaveKeys::kExperienceSaveData, nullptr), nullptr);
    EXPECT_EQ(prefs_->GetString(vorel::SaveKeys::kExperienceSaveData), "null");
    const Record fallback = std::make_shared<ExperienceData>(ExperienceData{9, 9});
    EXPECT_EQ(save_.Get<Record>(vorel::SaveKeys::kExperienceSaveData, fallback), nullptr);

    save_.Set(vorel::SaveKeys::kExperienceSaveData, ExperienceData{3, 40});
    EXPECT_EQ(prefs_->GetString(vorel::SaveKeys::kExperienceSaveData), R"({"Level":3,"Progress":40})");
    const Record back = save_.Get<Record>(vorel::SaveKeys::kExperienceSaveData, nullptr);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Progress, 40);
}

// Each text is present but is no int: null, a bare word that is not JSON, a quoted number and a
// fraction. Unlike a missing key, the default is returned without being written, so the stored
// text survives.
TEST_F(SaveServiceTest, ATextThatDoesNotReadAsTheTypeYieldsTheDefaultAndStays) {
    struct Case {
        const char* stored;
    };
    for (const Case c : {Case{"null"}, Case{"Player"}, Case{"\"3\""}, Case{"2.5"}}) {
        SCOPED_TRACE(c.stored);
        prefs_->SetString("count", c.stored);
        EXPECT_EQ(save_.Get("count", 7), 7);
        EXPECT_EQ(prefs_->GetString("count"), c.stored);
    }
    EXPECT_TRUE(InfoLines().empty()) << "nothing is logged";
}

TEST_F(SaveServiceTest, StoredTextsHaveTheCompactJsonForm) {
    save_.Set(vorel::SaveKeys::kPlayerName, std::string("Player"));
    EXPECT_EQ(prefs_->GetString(vorel::SaveKeys::kPlayerName), "\"Player\"");
    // Six letters plus the two quotes.
    EXPECT_EQ(prefs_->GetString(vorel::SaveKeys::kPlayerName).size(), 8u);
    save_.Set(vorel::SaveKeys::kClassicGameModeDuration, 1.0f);
    EXPECT_EQ(prefs_->GetString(vorel::SaveKeys::kClassicGameModeDuration), "1.0");
    save_.Set(vorel::SaveKeys::kNextThemeToPurchase, GameTheme::Pizza);
    EXPECT_EQ(prefs_->GetString(vorel::SaveKeys::kNextThemeToPurchase), "1");
    EXPECT_EQ(save_.Get(vorel::SaveKeys::kNextThemeToPurchase, GameTheme::Fruit), GameTheme::Pizza);
    // The key is missing here, so this Get is also what stores the text checked on the next line.
    EXPECT_EQ(save_.Get(vorel::SaveKeys::kLastOpenGame, engine::DateTime::MinValue()), engine::DateTime::MinValue());
    EXPECT_EQ(prefs_->GetString(vorel::SaveKeys::kLastOpenGame), "\"0001-01-01T00:00:00\"");
}

TEST_F(SaveServiceTest, EmptyKeysTouchNothing) {
    EXPECT_EQ(save_.Get("", 5), 5);
    EXPECT_FALSE(save_.Has(""));
    save_.Delete("");
    // Checked before the Set below: Get with an empty key returns the default but skips the usual
    // write-back.
    EXPECT_FALSE(prefs_->IsDirty()) << "nothing was written";
    EXPECT_TRUE(InfoLines().empty());

    save_.Set("", 5);
    EXPECT_FALSE(prefs_->HasKey(""));
    EXPECT_EQ(InfoLines(),
              std::vector<std::string>{"VorelGames.SaveSystem.SaveService:Set error: Key is null or empty."});
}

// The byte 0xFF cannot occur in UTF-8, so the second name has no JSON string form. Set fails
// before the store is touched, and Ann stays.
TEST_F(SaveServiceTest, AValueWithNoJsonFormKeepsThePreviousOne) {
    save_.Set(vorel::SaveKeys::kPlayerName, std::string("Ann"));
    save_.Set(vorel::SaveKeys::kPlayerName, std::string("An\xff"));
    EXPECT_EQ(save_.Get<std::string>(vorel::SaveKeys::kPlayerName, ""), "Ann");
    const auto info = InfoLines();
    ASSERT_EQ(info.size(), 1u);
    // rfind with position 0 tests for a prefix; the rest of the line is the serializer's own
    // wording and is left open.
    EXPECT_EQ(info[0].rfind("VorelGames.SaveSystem.SaveService:Set error: Serialization error. ", 0), 0u) << info[0];
}

TEST_F(SaveServiceTest, DeleteReportsWhetherTheKeyWasThere) {
    save_.Set(vorel::SaveKeys::kLevelContentSaveData, 1);
    save_.Delete(vorel::SaveKeys::kLevelContentSaveData);
    // The second delete finds nothing and logs a different line, not an error.
    save_.Delete(vorel::SaveKeys::kLevelContentSaveData);
    EXPECT_FALSE(save_.Has(vorel::SaveKeys::kLevelContentSaveData));
    EXPECT_EQ(InfoLines(), (std::vector<std::string>{
                               "VorelGames.SaveSystem.SaveService:Key deleted successfully: level_content_save_data",
                               "VorelGames.SaveSystem.SaveService:Key does not exist: level_content_save_data"}));
}

TEST_F(SaveServiceTest, HasCountsDirectKeys) {
    prefs_->SetInt(vorel::SaveKeys::kSessionCount, 4);
    EXPECT_TRUE(save_.Has(vorel::SaveKeys::kSessionCount));
    // A direct int has no text, so a JSON read sees it as missing.
    EXPECT_EQ(save_.Get(vorel::SaveKeys::kSessionCount, 0), 0);
}

// Set only marks the store as changed. Values reach the disk when the store itself is saved, so a
// caller that needs them there has to see to that.
TEST_F(SaveServiceTest, SetLeavesTheWriteToTheStore) {
    save_.Set(vorel::SaveKeys::kTotalGamePlayCount, 3);
    EXPECT_TRUE(prefs_->IsDirty());
    EXPECT_EQ(fs_.Count(MemoryFileSystem::Op::WriteFile), 0);
}

TEST_F(SaveServiceTest, DeleteSaveErasesEveryKeyAndForcesTheStoreToDisk) {
    save_.Set(vorel::SaveKeys::kIsFirstTimePlayer, false);
    save_.Set(vorel::SaveKeys::kLevelContentSaveData, ExperienceData{1, 2});
    prefs_->SetInt(vorel::SaveKeys::kFrameworkIsNewUser, 1);
    prefs_->SetString(vorel::SaveKeys::kLastUserId, "Local-1234");
    // Puts the keys on disk first, so that the reopened store below can show they were erased
    // there and not just in memory.
    ASSERT_TRUE(prefs_->Save());

    save_.DeleteSave();
    EXPECT_EQ(InfoLines(), std::vector<std::string>{"VorelGames.SaveSystem.SaveService:Save deleted successfully."});
    engine::PlayerPrefs reopened(Settings(), fs_);
    for (std::string_view key : {vorel::SaveKeys::kIsFirstTimePlayer, vorel::SaveKeys::kLevelContentSaveData,
                                 vorel::SaveKeys::kFrameworkIsNewUser, vorel::SaveKeys::kLastUserId}) {
        EXPECT_FALSE(reopened.HasKey(key)) << key;
        EXPECT_FALSE(save_.Has(key)) << key;
    }
}

TEST_F(SaveServiceTest, AFailedDeleteSaveIsReportedWithoutTheSuccessLine) {
    save_.Set(vorel::SaveKeys::kIsFirstTimePlayer, false);
    // Saving the store includes a rename, which is made to fail here; its error text ends up in
    // the service's log line.
    fs_.Arm(MemoryFileSystem::Op::Rename, MemoryFileSystem::Fault::Fail);
    save_.DeleteSave();
    const auto info = InfoLines();
    ASSERT_EQ(info.size(), 1u);
    EXPECT_EQ(info[0], "VorelGames.SaveSystem.SaveService:Deleting error: rename failed");
}

// On the real file system: the copies of an unreadable value stay in the data folder, one file each.
TEST(SaveServiceCopies, AnUnreadableValueIsCopiedBesideTheStoreOnceForEachAsk) {
    // Declared first so that the folder outlives the store working in it.
    testing_files::TempFolder folder;
    engine::PlayerPrefsSettings settings;
    settings.folder = folder.Path().string();
    engine::PlayerPrefs prefs(settings);
    vorel::SaveService save(prefs);
    // SetText stores the text as given, with no JSON check, which is how a broken value gets in.
    save.SetText("board", "{cut short");
    save.SetText("../escape/key", "[1,");

    const std::string first = save.KeepUnreadableText("board");
    const std::string second = save.KeepUnreadableText("board");
    const std::string odd = save.KeepUnreadableText("../escape/key");
    for (const std::string& path : {first, second, odd}) {
        SCOPED_TRACE(path);
        ASSERT_FALSE(path.empty());
        // A key that reads as a path names a file in the folder all the same.
        EXPECT_EQ(std::filesystem::path(path).parent_path(), folder.Path());
        EXPECT_NE(std::filesystem::path(path).filename().string().find(".unreadable-"), std::string::npos);
    }
    // Asking twice for the same key gives two files, so a later copy does not overwrite an earlier
    // one.
    EXPECT_NE(first, second);
    std::ifstream in(first);
    std::string text;
    std::getline(in, text);
    EXPECT_EQ(text, "{cut short");
    EXPECT_EQ(save.GetText("board"), "{cut short");  // the store itself is left as it was
}

}  // namespace
