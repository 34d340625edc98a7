/*
 * Sends remote values into the framework settings by key and checks the fields and the log lines
 * that result. Values come in as text through SetConfigValueVorel or as JSON through
 * SetConfigValueObject, and GetConfigValue reads a field back under the same key.
 * GetConfigDictionary supplies the map that ties keys to fields. A value that cannot be converted
 * leaves its field as it was. The last test follows the JSON texts one step further, through
 * GameSOInstaller::ParseSettings into GameDataSO.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "LogCapture.hpp"
#include "framework/settings/VorelFrameworkSettingsRemoteConfigExtension.hpp"
#include "gameplay/data/GameDataSO.hpp"
#include "gameplay/data/GameSOInstaller.hpp"

namespace vorel {
namespace {

using Ext = VorelFrameworkSettingsRemoteConfigExtension;
using testing::LogCapture;

// Remote texts that convert, per field type, and what the field then holds.
TEST(RemoteConfig, TextsThatConvert) {
    using Check = std::function<void(const VorelFrameworkSettings&)>;
    // Each case carries its own check because the fields differ in type. The lambdas are generic
    // and receive the settings as const, so a check can only read.
    struct Case {
        const char* key;
        const char* text;
        Check check;
    };
    // What a text means depends on the field's type: "1,000" gives a float field 1.0, as the comma
    // is its decimal point, while the next test has an int field refuse the same text. Blanks
    // around a number are dropped, but a text field keeps them.
    const Case cases[] = {
        // int: trimmed, sign allowed
        {"adBreakSecond", " 7 ", [](auto& s) { EXPECT_EQ(s.adBreakSecond, 7); }},
        {"adBreakSecond", "\t+45\n", [](auto& s) { EXPECT_EQ(s.adBreakSecond, 45); }},
        {"SessionCountToAuthorize", "-3", [](auto& s) { EXPECT_EQ(s.sessionCountToAuthorize, -3); }},
        // float: invariant culture, ',' read as the decimal point
        {"swipeSpeed", "1,5", [](auto& s) { EXPECT_FLOAT_EQ(s.swipeSpeedFactor, 1.5f); }},
        {"tapSpeed", "0.25", [](auto& s) { EXPECT_FLOAT_EQ(s.tapSpeedFactor, 0.25f); }},
        {"interstitialFrequency", "1,000", [](auto& s) { EXPECT_FLOAT_EQ(s.interstitialFrequency, 1.0f); }},
        {"timeBeforeFirstInterstitial", " 2e1 ", [](auto& s) { EXPECT_FLOAT_EQ(s.timeBeforeFirstInterstitial, 20); }},
        // bool: the two patterns, any letter case
        {"activeBottomBooster", "YES", [](auto& s) { EXPECT_TRUE(s.activeBottomBooster); }},
        {"activeBottomBooster", "On", [](auto& s) { EXPECT_TRUE(s.activeBottomBooster); }},
        {"activeBottomBooster", "t", [](auto& s) { EXPECT_TRUE(s.activeBottomBooster); }},
        {"activeBottomBooster", "1", [](auto& s) { EXPECT_TRUE(s.activeBottomBooster); }},
        {"isAdsEnabled", "", [](auto& s) { EXPECT_FALSE(s.isAdsEnabled); }},
        {"isAdsEnabled", "No", [](auto& s) { EXPECT_FALSE(s.isAdsEnabled); }},
        {"isAdsEnabled", "off", [](auto& s) { EXPECT_FALSE(s.isAdsEnabled); }},
        {"isAdsEnabled", "F", [](auto& s) { EXPECT_FALSE(s.isAdsEnabled); }},
        {"isAdsEnabled", "0", [](auto& s) { EXPECT_FALSE(s.isAdsEnabled); }},
        {"HasAdOnGameSceneReload", "False", [](auto& s) { EXPECT_FALSE(s.hasAdOnGameSceneReload); }},
        // text: unchanged, blanks included
        {"activeGameSetup", "  spring event ", [](auto& s) { EXPECT_EQ(s.activeGameSetup, "  spring event "); }},
        {"latestAppVersion", "2.3.0", [](auto& s) { EXPECT_EQ(s.latestAppVersion, "2.3.0"); }},
        // enum: a member name or its number
        {"AuthorizationType", "Manual", [](auto& s) { EXPECT_EQ(s.authorizationType, AuthorizationTypeEnum::Manual); }},
        {"AuthorizationType", "1",
         [](auto& s) { EXPECT_EQ(s.authorizationType, AuthorizationTypeEnum::AutoWithSession); }},
        // JSON texts: kept as given
        {"dailyChallengeSettings", R"({"matchCount": 4})",
         [](auto& s) { EXPECT_EQ(s.dailyChallengeCondition, R"({"matchCount": 4})"); }},
    };
    LogCapture log;
    for (const auto& c : cases) {
        // Fresh settings for each case, so a value set by an earlier one cannot make a later check
        // pass.
        VorelFrameworkSettings s;
        // Start every enumeration case away from the value it should reach.
        s.authorizationType = std::string_view(c.text) == "Manual" ? AuthorizationTypeEnum::AutoWithSession
                                                                   : AuthorizationTypeEnum::Manual;
        log.Clear();
        Ext::SetConfigValueVorel(s, c.key, VorelConfigValue(c.text));
        SCOPED_TRACE(std::string(c.key) + " <- '" + std::string(c.text).substr(0, 40) + "'");
        c.check(s);
        // One conversion writes exactly one line. Being an ASSERT, this also guards the indexing
        // below.
        ASSERT_EQ(log.framework.size(), 1u);
        EXPECT_EQ(log.framework[0].tag, "RemoteConfigEx");
        // A search limited to position 0 that returns 0 means the line starts with this text, for
        // example "[latestAppVersion]:[2.3.0 - ". The text is quoted as it arrived, before
        // trimming or conversion.
        EXPECT_EQ(log.framework[0].text.rfind("[" + std::string(c.key) + "]:[" + c.text + " - ", 0), 0u)
            << log.framework[0].text;
    }
}

// A text that does not convert keeps the built-in value, with one error and one warning.
TEST(RemoteConfig, TextsThatDoNotConvertKeepTheBuiltInValue) {
    struct Case {
        const char* key;
        const char* text;
    };
    // Nested past what outside JSON may: refused before anything recurses into it.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // 99999999999 is beyond a 32-bit int and 1e60 beyond a float. An int field takes no decimal
    // part, not even "7.0". Unlike numbers, a bool is not trimmed, so " true" is refused, and enum
    // names must match in letter case. An empty text is refused by int and JSON fields, though a
    // bool field reads it as false. The last entry borrows its characters from deep, which must
    // outlive this array.
    const Case cases[] = {
        {"adBreakSecond", "7.0"},
        {"adBreakSecond", "1,000"},
        {"adBreakSecond", "seven"},
        {"adBreakSecond", "99999999999"},
        {"adBreakSecond", ""},
        {"swipeSpeed", "fast"},
        {"swipeSpeed", "NaN"},
        {"swipeSpeed", "Infinity"},
        {"swipeSpeed", "1e60"},
        {"isAdsEnabled", " true"},
        {"isAdsEnabled", "maybe"},
        {"AuthorizationType", "autowithsession"},
        {"AuthorizationType", "5"},
        {"gameSettingsJson", "{oops"},
        {"gameSettingsJson", "[1, 2]"},
        {"SoundSettings", ""},
        {"gameSettingsJson", deep.c_str()},
    };
    LogCapture log;
    // Loaded once and copied for each case, so every text meets the same starting values.
    const auto builtIn = VorelFrameworkSettings::LoadBuiltIn();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " <- '" + c.text + "'");
        auto s = builtIn;
        const auto before = Ext::GetConfigValue(s, c.key);
        // Without this a misspelt key would pass unnoticed: both reads would come back empty and
        // compare equal.
        ASSERT_TRUE(before.has_value());
        log.Clear();
        Ext::SetConfigValueVorel(s, c.key, VorelConfigValue(c.text));
        EXPECT_EQ(Ext::GetConfigValue(s, c.key), before);
        // The error comes first and the fallback warning second; the checks below rely on that
        // order.
        ASSERT_EQ(log.framework.size(), 2u);
        EXPECT_NE(log.framework[0].text.find(" - Ex:"), std::string::npos) << log.framework[0].text;
        EXPECT_EQ(
            log.framework[1].text.rfind("InApp default config value will be used for [" + std::string(c.key) + "]", 0),
            0u)
            << log.framework[1].text;
        ASSERT_EQ(log.engine.size(), 1u);  // the error reaches the engine log whatever the level
    }
    auto s = builtIn;
    log.Clear();
    // A refused bool has a message of its own that names the key, checked apart from the table
    // because the other types do not share it.
    Ext::SetConfigValueVorel(s, "isAdsEnabled", VorelConfigValue("maybe"));
    EXPECT_TRUE(log.Has("Config source is not a boolean value for [isAdsEnabled]!"));
}

TEST(RemoteConfig, BackendJsonValuesAndIgnoredEntries) {
    LogCapture log;
    VorelFrameworkSettings s;
    const auto config = nlohmann::json::parse(R"({
        "adBreakSecond": 45, "interstitialFrequency": 12.5, "maxGameCountForInterstitial": 3.0,
        "isAdsEnabled": false, "HasAdInFirstLevel": true, "latestAppVersion": "2.3.0",
        "dailyChallengeSettings": {"matchCount": 5, "typeIndex": 6},
        "noSuchKey": 1, "activeGameSetup": null})");
    // Each entry is applied by itself, so one that is ignored does not hold up the others.
    for (const auto& [key, value] : config.items()) Ext::SetConfigValueObject(s, key, value);
    EXPECT_EQ(s.adBreakSecond, 45);
    EXPECT_FLOAT_EQ(s.interstitialFrequency, 12.5f);
    EXPECT_EQ(s.maxGameCountForInterstitial, 3);  // a JSON 3.0 arrives as the text 3
    EXPECT_FALSE(s.isAdsEnabled);
    EXPECT_TRUE(s.hasAdInFirstLevel);
    // The JSON object is stored as text, so it has to be parsed again before its members can be
    // read.
    EXPECT_EQ(nlohmann::json::parse(s.dailyChallengeCondition)["matchCount"], 5);
    // The null entry is skipped, which leaves the field at its default instead of clearing it.
    EXPECT_EQ(s.activeGameSetup, "default");
    // Seven converted entries, nothing for the unknown key or the null value.
    EXPECT_EQ(log.framework.size(), 7u);
    EXPECT_EQ(std::get<std::string>(*Ext::GetConfigValue(s, "latestAppVersion")), "2.3.0");
    // An unknown key reads back as an empty optional, not as an error.
    EXPECT_FALSE(Ext::GetConfigValue(s, "noSuchKey").has_value());

    // An ordered_json is a different type from json, so the call has to accept both kinds of
    // value.
    const nlohmann::ordered_json ordered = 30;
    Ext::SetConfigValueObject(s, "adBreakSecond", ordered);
    EXPECT_EQ(s.AdBreakSecond(), 30);
}

TEST(RemoteConfig, BindingMapHoldsEveryRemoteKeyOnce) {
    const auto& dictionary = Ext::GetConfigDictionary();
    // The complete list of remote keys: one that is added, removed or renamed in the settings has
    // to be changed here as well. The spelling matters, as the keys do not share one style of
    // capitals.
    const std::set<std::string> expected = {"timeScoreThresholdForSecurity",
                                            "activeBottomBooster",
                                            "swipeSpeed",
                                            "tapSpeed",
                                            "isOffsetMovement",
                                            "positionDirectSet",
                                            "itemDropSpeed",
                                            "itemMergeDistance",
                                            "dropLineIndicator",
                                            "themeSettingsJson",
                                            "dailyChallengeSettings",
                                            "rigidbodySettingJson",
                                            "shakeSettingJson",
                                            "gameSettingsJson",
                                            "jointSettingsJson",
                                            "pvpSettingsJson",
                                            "specialSettingsJson",
                                            "experienceSettingsJson",
                                            "headStartSettingsJson",
                                            "SoundSettings",
                                            "activeNoInternetPopup",
                                            "dailyGameRefillIntervalMinutes",
                                            "volumeThresholdPlayOn",
                                            "activeGameSetup",
                                            "adBreakSecond",
                                            "HasAdOnGameSceneReload",
                                            "HasAdInFirstLevel",
                                            "HasAdOnLevelComplete",
                                            "HasAdOnMiniGameComplete",
                                            "HasAdOnApplicationPause",
                                            "ApplicationPauseAdWaitDuration",
                                            "EnableGarbageCollection",
                                            "EnableUnloadUnusedAsset",
                                            "autoShowBanner",
                                            "timeBeforeFirstInterstitial",
                                            "interstitialFrequency",
                                            "maxGameCountForInterstitial",
                                            "delayBetweenRewardedVideoAndInterstitial",
                                            "levelsBeforeFirstInterstitial",
                                            "isAdsEnabled",
                                            "mediationType",
                                            "shouldShowTracking",
                                            "hasHalvexConfiguration",
                                            "hasHalvexLiveOpsCalendar",
                                            "latestAppVersion",
                                            "AuthorizationType",
                                            "SessionCountToAuthorize",
                                            "FirstRatingThreshold",
                                            "AppRaterPostponeCooldownInSeconds",
                                            "AppRaterMinimumNumberOfGamesPlayed",
                                            "IsAppRaterEnabled",
                                            "IsAudioResetEnabled"};
    EXPECT_EQ(std::set<std::string>(dictionary.Keys.begin(), dictionary.Keys.end()), expected);
    // The set comparison above drops duplicates, so only the sizes can show a key that was listed
    // twice.
    EXPECT_EQ(dictionary.Keys.size(), expected.size());
    for (const auto& [key, bound] : dictionary.Bindings) {
        // One key sets one field. Two bindings under a key would let a single remote value change
        // two fields at once.
        ASSERT_EQ(bound.size(), 1u) << key;
        // This holds even for keys such as gameSettingsJson, whose fields keep their JSON as plain
        // text.
        EXPECT_FALSE(bound[0].Attribute.IsJson);
    }
    // Credentials are never bound to a remote key.
    for (const char* key : {"clientSecret", "serverSecret", "clientId", "mediationSdkKey"}) {
        // Checked by name, because a remote value must not be able to replace a credential.
        EXPECT_EQ(dictionary.Find(key), nullptr) << key;
    }
    // Values come out in key order, one per key; rebuilding gives the same map.
    const auto values = Ext::GetConfigValues(VorelFrameworkSettings{});
    // The ASSERT comes before front(), which must not be called on an empty list.
    ASSERT_EQ(values.size(), dictionary.Keys.size());
    EXPECT_EQ(values.front().first, "timeScoreThresholdForSecurity");
    // std::get throws if the variant holds another type, so this checks that the value is an int
    // as well as that it is 30.
    EXPECT_EQ(std::get<int>(values.front().second), 30);
    // The forced rebuild must not add the keys a second time. The earlier reference is not read
    // after this point; the size is compared with the expected list.
    EXPECT_EQ(Ext::GetConfigDictionary(/*force=*/true).Keys.size(), expected.size());
}

// The game's tuning replaced remotely is what GameDataSO parses when the main scene is composed.
TEST(RemoteConfig, RemoteGameTextsReachGameData) {
    auto s = VorelFrameworkSettings::LoadBuiltIn();
    // Both forms of delivery are covered: a string that holds escaped JSON, and a JSON object
    // given directly. They have to end up as the same kind of text in the settings.
    const auto remote = nlohmann::json::parse(R"({
        "gameSettingsJson": "{\"ScaleFactor\": 2.5, \"Probabilities\": [0, 0, 7]}",
        "themeSettingsJson": {"collectionType": "Pizza"},
        "pvpSettingsJson": "{\"Duration\": 45, \"PvpType\": 1}",
        "experienceSettingsJson": {"ExperienceRequiredForLevels": [10, 20]},
        "rigidbodySettingJson": "not json at all"})");
    LogCapture log;
    for (const auto& [key, value] : remote.items()) Ext::SetConfigValueObject(s, key, value);

    GameDataSO data;
    // Parsing comes after all remote values are in place, since it works from the texts the
    // settings hold at this moment.
    GameSOInstaller::ParseSettings(s, data);
    EXPECT_FLOAT_EQ(data.GameSettings().Data().ScaleFactor, 2.5f);
    // The whole list is replaced, not merged entry by entry with the built-in one.
    EXPECT_EQ(data.GameSettings().Data().Probabilities, (std::vector<int>{0, 0, 7}));
    EXPECT_EQ(data.GetThemeSettings().themeData.collectionType, GamePieceCollectionType::Pizza);
    EXPECT_FLOAT_EQ(data.PvpSettings().Data().Duration, 45.0f);
    // The text gives the enum by number, and 1 is read as Watermelon.
    EXPECT_EQ(data.PvpSettings().Data().PvpType, PvpType::Watermelon);
    EXPECT_EQ(data.ExperienceSettings().Data().ExperienceRequiredForLevels.size(), 2u);
    // The broken text was refused, so the built-in physics tuning still applies.
    EXPECT_LT(data.RigidbodySettings().Data().RigidbodyGravity, 0.0f);
    // A remote text replaces its record wholesale; the texts it left alone stay built-in.
    EXPECT_TRUE(data.PvpSettings().Data().EnemyData.empty());
    // No remote text was sent for this record, so a value above 0 can only come from the built-in
    // settings.
    EXPECT_GT(data.HeadStartSettings().Data().MaxTypeIndex, 0);
}

}  // namespace
}  // namespace vorel
