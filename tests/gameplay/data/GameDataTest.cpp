/*
 * Checks how game data is read from JSON text, how bad text or values are handled, and how random
 * piece types and prefab names are looked up. Most tests parse a short text into a GameDataSO and
 * read the resulting record back; where a complaint or silence is part of the behaviour, a
 * LogCapture stands around the call. Several tests parse repeatedly into one object on purpose,
 * since what survives from the earlier parse is the point being checked.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/app/Random.hpp"
#include "engine/core/Log.hpp"
#include "framework/settings/VorelFrameworkSettings.hpp"
#include "gameplay/contracts/TypeIndexConstants.hpp"
#include "gameplay/data/GameDataSO.hpp"
#include "gameplay/data/GameSOInstaller.hpp"

namespace vorel {
namespace {

// Collects log lines for the duration of a test.
struct LogCapture {
    std::vector<std::string> lines;
    LogCapture() {
        // The sink is shared by the whole process and holds this object's address, so a capture
        // must stay where it was built. Captures must not be nested either: the inner one's
        // destructor clears the sink and leaves the outer one deaf.
        engine::Log::SetSink([this](engine::LogLevel, std::string_view m) { lines.emplace_back(m); });
    }
    ~LogCapture() { engine::Log::SetSink(nullptr); }
    bool Has(std::string_view text) const {
        // Matches any part of a line, so callers can give just the telling words of a message.
        for (const auto& l : lines)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
};

TEST(GameSettingsParsing, KeysEnumsAliasesAndMissingFields) {
    struct Case {
        const char* what;
        const char* json;
        // A plain function pointer is enough because the checks capture nothing; each gets the
        // data its own text was parsed into.
        void (*check)(GameDataSO&);
    };
    const Case cases[] = {
        {"keys match without case", R"({"itemdropspeedfactor": 1.5, "SCALEFACTOR": 2, "probabilities": [3, 1]})",
         [](GameDataSO& d) {
             EXPECT_FLOAT_EQ(d.GameSettings().Data().ItemDropSpeedFactor, 1.5f);
             EXPECT_FLOAT_EQ(d.GameSettings().Data().ScaleFactor, 2.0f);
             EXPECT_EQ(d.GameSettings().Data().Probabilities, (std::vector<int>{3, 1}));
         }},
        {"missing keys stay zero, unknown ignored", R"({"PausePhysics": true, "NoSuchKey": 7})",
         [](GameDataSO& d) {
             EXPECT_TRUE(d.GameSettings().Data().PausePhysics);
             EXPECT_FLOAT_EQ(d.GameSettings().Data().GravityFactor, 0.0f);
             EXPECT_TRUE(d.GameSettings().Data().Probabilities.empty());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // New data for each case, so a zero in the second one comes from parsing that text and not
        // from the case before it.
        GameDataSO data;
        EXPECT_TRUE(data.GameSettings().ParseJson(c.json));
        c.check(data);
    }
}

TEST(GameSettingsParsing, EnumsFromNumberOrNameAndSecondKeyNames) {
    GameDataSO data;
    // Covers an enum by name in another case, an enum by number (2 is Hard), and minLockDuration
    // as a second key for MinObstacleDuration. The list entry shows that the same matching holds
    // inside nested records.
    ASSERT_TRUE(data.PvpSettings().ParseJson(
        R"({"PvpType": "watermelon", "EnemyDifficulty": 2, "minLockDuration": 3, "MaxObstacleDuration": 6,
            "EnemyData": [{"enemyDifficulty": "Medium", "MoveCooldown": 2.5}]})"));
    const PvpData& pvp = data.PvpSettings().Data();
    EXPECT_EQ(pvp.PvpType, PvpType::Watermelon);
    EXPECT_EQ(pvp.EnemyDifficulty, EnemyDifficulty::Hard);
    EXPECT_EQ(pvp.MinObstacleDuration, 3);
    EXPECT_EQ(pvp.MaxObstacleDuration, 6);
    ASSERT_EQ(pvp.EnemyData.size(), 1u);
    EXPECT_EQ(pvp.EnemyData[0].EnemyDifficulty, EnemyDifficulty::Medium);
    EXPECT_FLOAT_EQ(pvp.EnemyData[0].MoveCooldown, 2.5f);

    // A text without PvpType yields Score.
    ASSERT_TRUE(data.PvpSettings().ParseJson(R"({"Duration": 60})"));
    // The earlier parse left Watermelon here, so getting Score shows that a successful parse
    // replaces the whole record instead of merging into it.
    EXPECT_EQ(data.PvpSettings().Data().PvpType, PvpType::Score);

    struct HeadStartCase {
        const char* json;
        float delay;
    };
    // The order matters: the last text names no delay and follows one that set 0.7, so its 0
    // proves that the old value was dropped.
    for (const auto& c : {HeadStartCase{R"({"spawnDuration": 0.4})", 0.4f},
                          HeadStartCase{R"({"SpawnDelay": 0.7})", 0.7f}, HeadStartCase{R"({"Count": 3})", 0.0f}}) {
        SCOPED_TRACE(c.json);
        ASSERT_TRUE(data.HeadStartSettings().ParseJson(c.json));
        EXPECT_FLOAT_EQ(data.HeadStartSettings().Data().SpawnDelay, c.delay);
    }
    ASSERT_TRUE(data.SpecialSettings().ParseJson(R"({"minLife": 3, "maxLife": 5})"));
    EXPECT_EQ(data.SpecialSettings().Data().MinLock, 3);
    EXPECT_EQ(data.SpecialSettings().Data().MaxLock, 5);
}

TEST(GameSettingsParsing, EmptyOrMalformedTextKeepsThePreviousRecord) {
    GameDataSO data;
    ASSERT_TRUE(data.GameSettings().ParseJson(R"({"ScaleFactor": 1.25})"));
    LogCapture log;
    // The last text is valid JSON but an array, which is refused just like broken syntax because a
    // record needs an object.
    for (const char* bad : {"", "   ", "{not json", "[1, 2]"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(data.GameSettings().ParseJson(bad));
        EXPECT_FLOAT_EQ(data.GameSettings().Data().ScaleFactor, 1.25f);
    }
    // A value of the wrong kind leaves only its own field at zero.
    ASSERT_TRUE(data.GameSettings().ParseJson(R"({"freePowerUpRight": "big", "SwipeSpeedFactor": "0.5"})"));
    // Both values are strings, yet they end differently: "big" is no number and gives 0, while
    // "0.5" is converted and accepted. The parse as a whole still succeeds.
    EXPECT_EQ(data.GameSettings().Data().freePowerUpRight, 0);
    EXPECT_FLOAT_EQ(data.GameSettings().Data().SwipeSpeedFactor, 0.5f);
    EXPECT_TRUE(log.Has("freePowerUpRight"));
    // Text nested past what outside JSON may is refused before anything recurses into it.
    log.lines.clear();
    // The brackets balance, so the text is well formed and only its depth can be the cause of the
    // refusal.
    const std::string deep = R"({"ScaleFactor": )" + std::string(100000, '[') + std::string(100000, ']') + "}";
    EXPECT_FALSE(data.GameSettings().ParseJson(deep));
    // The last successful parse set this field, so 0.5 is the value a refused text must leave
    // alone. ScaleFactor would not serve here, as that parse did not name it.
    EXPECT_FLOAT_EQ(data.GameSettings().Data().SwipeSpeedFactor, 0.5f);
    EXPECT_TRUE(log.Has("nests deeper"));
}

// A settings text parsed into one holder of fresh game data, and one float field of the record it gives.
template <class Holder, class Record>
std::function<float(const std::string&)> Field(Holder& (GameDataSO::*holder)(), float Record::*field) {
    // Both member pointers are captured by value, so the returned function stays usable after
    // Field returns. It builds new data on each call, which keeps one case's value from reaching
    // the next.
    return [holder, field](const std::string& text) {
        GameDataSO data;
        EXPECT_TRUE((data.*holder)().ParseJson(text));
        return (data.*holder)().Data().*field;
    };
}

// Each physical tuning value outside its range (or no number) keeps its built-in value, with a warning naming
// its key; the shipped settings stand well inside every range (ShippedSettingsFileGivesEveryRecord).
TEST(GameSettingsParsing, APhysicalValueOutOfRangeKeepsItsBuiltInValue) {
    struct Case {
        const char* key;
        // Raw JSON pasted after the key, so a string value carries its own quotes. NaN and
        // Infinity have to be strings, since JSON has no number literal for them.
        const char* value;
        float builtIn;
        std::function<float(const std::string&)> parse;
    };
    // These four fix the holder, so a table row only has to name the field; the record type
    // follows from the field's type.
    const auto game = [](float GameSettingsData::*field) { return Field(&GameDataSO::GameSettings, field); };
    const auto body = [](float RigidbodyData::*field) { return Field(&GameDataSO::RigidbodySettings, field); };
    const auto shake = [](float ShakeData::*field) { return Field(&GameDataSO::ShakeSettings, field); };
    const auto joint = [](float JointSettingsData::*field) { return Field(&GameDataSO::GetJointSettings, field); };
    // The large values, up to 1e30, still fit in a float, so it is the range check and not
    // overflow that must catch them. Zero is refused where a row gives it, as for ScaleFactor and
    // RigidbodyMass, although a key left out altogether does yield 0 for GravityFactor in the
    // first test.
    const Case cases[] = {
        {"ScaleFactor", "1e20", 1.0f, game(&GameSettingsData::ScaleFactor)},
        {"ScaleFactor", "0", 1.0f, game(&GameSettingsData::ScaleFactor)},
        {"ScaleFactor", R"("big")", 1.0f, game(&GameSettingsData::ScaleFactor)},
        {"ScaleFactor", R"("NaN")", 1.0f, game(&GameSettingsData::ScaleFactor)},
        {"ItemDropSpeedFactor", "1e30", 1.5f, game(&GameSettingsData::ItemDropSpeedFactor)},
        {"SwipeSpeedFactor", R"("Infinity")", 0.01f, game(&GameSettingsData::SwipeSpeedFactor)},
        {"TapSpeedFactor", "-1", 1.0f, game(&GameSettingsData::TapSpeedFactor)},
        {"GravityFactor", "-1e9", 1.2f, game(&GameSettingsData::GravityFactor)},
        {"SoftBodyBounciness", "2", 0.1f, game(&GameSettingsData::SoftBodyBounciness)},
        {"PowerUpExpirationDuration", "-10", 10.0f, game(&GameSettingsData::PowerUpExpirationDuration)},
        {"PowerUpCooldownDuration", "1e9", 30.0f, game(&GameSettingsData::PowerUpCooldownDuration)},
        {"comboMultiplierFactor", "1e20", 0.5f, game(&GameSettingsData::comboMultiplierFactor)},
        {"RigidbodyGravity", "-1e20", -12.0f, body(&RigidbodyData::RigidbodyGravity)},
        {"RigidbodyAngularDrag", "-1", 0.05f, body(&RigidbodyData::RigidbodyAngularDrag)},
        {"RigidbodyLinearDrag", "1e10", 0.1f, body(&RigidbodyData::RigidbodyLinearDrag)},
        {"RigidbodyMass", "0", 1.0f, body(&RigidbodyData::RigidbodyMass)},
        {"ShrinkAndExpandDuration", "1e6", 0.15f, body(&RigidbodyData::ShrinkAndExpandDuration)},
        {"SoftBodyForce", "1e20", 6.0f, shake(&ShakeData::SoftBodyForce)},
        {"RigidBodyAngle", "720", 30.0f, shake(&ShakeData::RigidBodyAngle)},
        {"RigidBodyDuration", "-1", 0.6f, shake(&ShakeData::RigidBodyDuration)},
        {"mass", "-1", 0.1f, joint(&JointSettingsData::mass)},
        {"gravityScale", "1e20", 1.0f, joint(&JointSettingsData::gravityScale)},
        {"dampingRatio", "-0.5", 0.3f, joint(&JointSettingsData::dampingRatio)},
        {"Duration", "0", 120.0f, Field(&GameDataSO::PvpSettings, &PvpData::Duration)},
        {"SpawnDelay", "1e9", 0.3f, Field(&GameDataSO::HeadStartSettings, &HeadStartData::SpawnDelay)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.value);
        LogCapture log;
        // For the GravityFactor row the text becomes {"GravityFactor": -1e9} and the result must
        // be 1.2. The capture is already in place, as the parse happens inside this call.
        EXPECT_FLOAT_EQ(c.parse(std::string("{\"") + c.key + "\": " + c.value + "}"), c.builtIn);
        // Exactly one line also shows that the many keys absent from the text draw no warning.
        EXPECT_EQ(log.lines.size(), 1u);
        // The quotes around the key make the match exact: a bare Duration would also be found
        // inside ShrinkAndExpandDuration.
        EXPECT_TRUE(log.Has(std::string("\"") + c.key + "\"")) << "the warning names the key";
    }
    // Inside the range, the value is taken as it stands, with nothing to say.
    GameDataSO data;
    LogCapture log;
    ASSERT_TRUE(data.GameSettings().ParseJson(R"({"ScaleFactor": 3.5, "GravityFactor": -2})"));
    EXPECT_FLOAT_EQ(data.GameSettings().Data().ScaleFactor, 3.5f);
    // Negative gravity is allowed as such; the -1e9 in the table fails by its size, not its sign.
    EXPECT_FLOAT_EQ(data.GameSettings().Data().GravityFactor, -2.0f);
    EXPECT_TRUE(log.lines.empty());
}

TEST(GameSettingsParsing, GetJsonWritesWhatParseJsonReads) {
    GameDataSO data;
    ASSERT_TRUE(data.PvpSettings().ParseJson(R"({"PvpType": "Watermelon", "Duration": 90,
        "EnemyData": [{"EnemyDifficulty": "Hard", "ScoreValue": 12}]})"));
    // GetJson leaves its text in jsonFormat, which is parsed below into separate data, so the
    // values found there can only have travelled through the text.
    data.PvpSettings().GetJson();
    GameDataSO copy;
    ASSERT_TRUE(copy.PvpSettings().ParseJson(data.PvpSettings().jsonFormat));
    EXPECT_EQ(copy.PvpSettings().Data().PvpType, PvpType::Watermelon);
    EXPECT_FLOAT_EQ(copy.PvpSettings().Data().Duration, 90.0f);
    ASSERT_EQ(copy.PvpSettings().Data().EnemyData.size(), 1u);
    EXPECT_FLOAT_EQ(copy.PvpSettings().Data().EnemyData[0].ScoreValue, 12.0f);
}

TEST(GameSettingsParsing, ShippedSettingsFileGivesEveryRecord) {
    auto settings = VorelFrameworkSettings::LoadFile(VorelFrameworkSettings::BuiltInPath());
    ASSERT_TRUE(settings.has_value());
    GameDataSO data;
    // Set to true beforehand so that the false expected below must come from ParseSettings.
    data.IsGameInitializedBefore = true;
    // Starts after the file is loaded, so only messages from ParseSettings count.
    LogCapture log;
    GameSOInstaller::ParseSettings(*settings, data);
    // The streamed part is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    EXPECT_FALSE(data.IsGameInitializedBefore);
    EXPECT_EQ(data.GetThemeSettings().themeData.collectionType, GamePieceCollectionType::Fruit);
    const auto& p = data.GameSettings().Data().Probabilities;
    ASSERT_GE(p.size(), 5u);
    // Compares two truths: types 0 to 4 must have a positive weight, and types from 5 on must not.
    for (std::size_t i = 0; i < p.size(); ++i) EXPECT_EQ(p[i] > 0, i < 5) << i;
    EXPECT_LT(data.RigidbodySettings().Data().RigidbodyGravity, 0.0f);
    EXPECT_GT(data.GameSettings().Data().ScaleFactor, 0.0f);
    EXPECT_EQ(data.PvpSettings().Data().EnemyData.size(), 3u);
    EXPECT_FALSE(data.ExperienceSettings().Data().ExperienceRequiredForLevels.empty());
}

TEST(GameDataRandomType, WeightedChoice) {
    GameDataSO data;
    engine::Random random(42);
    ASSERT_TRUE(data.GameSettings().ParseJson(R"({"Probabilities": [0, 0, 5]})"));
    // With weights 0, 0, 5 the whole sum belongs to index 2, so a single other result means that a
    // zero weight was drawn.
    for (int i = 0; i < 200; ++i) ASSERT_EQ(data.GetRandomTypeIndex(random), 2);

    ASSERT_TRUE(data.GameSettings().ParseJson(R"({"Probabilities": [3, 1]})"));
    std::map<int, int> counts;
    for (int i = 0; i < 40000; ++i) ++counts[data.GetRandomTypeIndex(random)];
    // Checked before counts[0] and counts[1] are read, because indexing a map adds missing keys
    // and would hide a type that was never drawn.
    EXPECT_EQ(counts.size(), 2u);
    // Weights 3 and 1 should split 40000 draws into about 30000 and 10000. The tolerance of 0.15
    // is roughly four standard deviations of that ratio, and the fixed seed makes the outcome
    // repeatable.
    EXPECT_NEAR(static_cast<double>(counts[0]) / counts[1], 3.0, 0.15);
}

TEST(GameDataRandomType, NoUsableWeightLogsAndFallsBack) {
    GameDataSO data;
    engine::Random random(1);
    {
        ASSERT_TRUE(data.GameSettings().ParseJson(R"({"Probabilities": [0, 0, 0]})"));
        LogCapture log;
        // When the weights sum to 0 the fallback still has to be an index into the list, here 0, 1
        // or 2; the draws are repeated because one result would say little about the range.
        for (int i = 0; i < 50; ++i) {
            const int t = data.GetRandomTypeIndex(random);
            EXPECT_GE(t, 0);
            EXPECT_LT(t, 3);
        }
        EXPECT_TRUE(
            log.Has("Error on random game piece Type Index selection. | Prob. Sum = 0 | randomWeight = 0 | "
                    "Prob. Count = 3 |"));
    }
    {
        ASSERT_TRUE(data.GameSettings().ParseJson(R"({"Probabilities": []})"));
        LogCapture log;
        // An empty list has no index to pick from, so the fallback is type 0.
        EXPECT_EQ(data.GetRandomTypeIndex(random), 0);
        EXPECT_TRUE(log.Has("Prob. Count = 0 |"));
    }
}

// Special type indices are answered from their own named slots, ordinary ones from the prefab list
// by position. The three kinds of miss differ: an unset slot or an absent collection logs and
// gives an empty name, while an ordinary index past the list throws.
TEST(GameDataTemplates, LookupBySpecialIndexAndMissingSlots) {
    GameDataSO data;
    GamePieceCollectionDataSO fruit;
    fruit.CollectionType = GamePieceCollectionType::Fruit;
    fruit.GamePiecePrefabs = {"Fruit/00", "Fruit/01"};
    fruit.RainbowGamePiecePrefab = "Fruit/Rainbow";
    fruit.LockGamePiecePrefab = "Fruit/Lock";
    data.GamePieceCollection.push_back(fruit);
    EXPECT_EQ(data.GetGamePiecePrefab(1, GamePieceCollectionType::Fruit), "Fruit/01");
    EXPECT_EQ(data.GetGamePiecePrefab(TypeIndexConstants::Rainbow, GamePieceCollectionType::Fruit), "Fruit/Rainbow");
    EXPECT_EQ(data.GetGamePiecePrefab(TypeIndexConstants::Lock, GamePieceCollectionType::Fruit), "Fruit/Lock");
    {
        LogCapture log;
        // The Seesaw slot was never filled above, so the collection is found but the name is
        // empty.
        EXPECT_EQ(data.GetGamePiecePrefab(TypeIndexConstants::Seesaw, GamePieceCollectionType::Fruit), "");
        EXPECT_TRUE(log.Has("Game Piece not found!"));
    }
    {
        LogCapture log;
        EXPECT_EQ(data.GetGamePiecePrefab(0, GamePieceCollectionType::Pizza), "");
        // The list lookup reports an absent collection with a null pointer, so callers have to
        // check it before use.
        EXPECT_EQ(data.GetGamePiecePrefabList(GamePieceCollectionType::Pizza), nullptr);
        EXPECT_TRUE(log.Has("Game Piece Collection not found!"));
    }
    // Two prefabs are listed, so index 2 is the first one past the end.
    EXPECT_THROW(data.GetGamePiecePrefab(2, GamePieceCollectionType::Fruit), std::out_of_range);
}

// Levels count from 0 and are clamped to the list: -4 reads entry 0 (10), 1 reads the second entry
// (20), and 9 reads the last (30). With no entries there is nothing to clamp to, and the answer is
// 0.
TEST(ExperienceData, RequiredExperienceClampsTheLevel) {
    ExperienceData e{{10, 20, 30}};
    EXPECT_EQ(e.GetRequiredExperience(-4), 10);
    EXPECT_EQ(e.GetRequiredExperience(1), 20);
    EXPECT_EQ(e.GetRequiredExperience(9), 30);
    EXPECT_EQ(ExperienceData{}.GetRequiredExperience(0), 0);
}

}  // namespace
}  // namespace vorel
