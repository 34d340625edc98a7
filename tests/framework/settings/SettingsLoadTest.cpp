/*
 * Loads VorelFrameworkSettings from the shipped file, from inline JSON and from unusable input,
 * then reads the result through its fields and accessors. Two kinds of failure are kept apart: a
 * document that cannot be used gives no value at all, while a mistyped field keeps its default, is
 * named in the log and leaves the rest of the load intact. Tests that look at the log create their
 * LogCapture before loading, so lines written during the load are caught. The sound and
 * reach-event tests start from default-constructed settings instead, and check how parts are
 * replaced and read back.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "LogCapture.hpp"
#include "framework/settings/VorelFrameworkSettings.hpp"

namespace vorel {
namespace {

using engine::RuntimePlatform;
using testing::LogCapture;

TEST(FrameworkSettingsLoad, ShippedFileGivesEveryField) {
    LogCapture log;
    const auto loaded = VorelFrameworkSettings::LoadFile(VorelFrameworkSettings::BuiltInPath());
    ASSERT_TRUE(loaded.has_value());
    // The streamed front() is evaluated only when the expectation fails, that is when the list has
    // an entry, so it is never called on an empty list.
    EXPECT_TRUE(log.engine.empty()) << log.engine.front();  // no unknown or mistyped field
    const auto& s = *loaded;
    // The nine game texts and the other JSON texts are JSON objects.
    for (const auto* text :
         {&s.RigidbodySettingJson, &s.themeSettings, &s.ShakeSettingsJson, &s.GameSettingsJson, &s.jointSettingsJson,
          &s.PvpSettingsJson, &s.SpecialSettingsJson, &s.ExperienceSettingsJson, &s.HeadStartSettingsJson,
          &s.dailyChallengeCondition, &s.soundSettings}) {
        // With exceptions switched off by the third argument, malformed text parses to a discarded
        // value; is_object() is false for it, so bad syntax and a wrong root kind both fail here
        // with the text shown.
        EXPECT_TRUE(nlohmann::json::parse(*text, nullptr, false).is_object()) << *text;
    }
    EXPECT_EQ(s.AdBreakSecond(), 60);
    EXPECT_FLOAT_EQ(s.InterstitialFrequency(), 20.0f);
    EXPECT_EQ(s.AuthorizationType(), AuthorizationTypeEnum::AutoWithSession);
    EXPECT_EQ(s.LogLevel, VorelLogLevel::DEBUG);
    EXPECT_EQ(s.LatestAppVersion(), "0.0.0");
    EXPECT_FALSE(s.MediationSdkKey().empty());
    // The two platform halves are compared separately, so swapping them in the file or in the
    // reader would show.
    EXPECT_EQ(s.MediationAdUnits().BannerAdUnit.ValueFor(RuntimePlatform::Android), "standin-banner-android");
    EXPECT_EQ(s.MediationAdUnits().BannerAdUnit.ValueFor(RuntimePlatform::IPhonePlayer), "standin-banner-ios");
    EXPECT_FALSE(s.AdNetworkApplicationIdentifier.ValueFor(RuntimePlatform::Android).empty());
    // An exact comparison, unlike EXPECT_FLOAT_EQ: the parsed number must come out as the very
    // float the literal 0.2f gives.
    EXPECT_EQ(s.SoundSettings().mergePitchThreshold, 0.2f);
}

TEST(FrameworkSettingsLoad, EveryFieldKindAndMistypedFields) {
    LogCapture log;
    // One document covers the accepted forms: plain scalars, JSON text inside a string
    // (GameSettingsJson), a bare object (themeSettings), an enum as a number or as a name,
    // platform pairs with one or both halves, and lists of records. Its last two lines hold the
    // entries expected to be reported.
    const auto loaded = VorelFrameworkSettings::FromJsonText(R"({
        "adBreakSecond": 12, "interstitialFrequency": 7, "isAdsEnabled": false,
        "activeGameSetup": "winter", "GameSettingsJson": "{\"ScaleFactor\": 2}",
        "themeSettings": {"collectionType": "Pizza"}, "authorizationType": 0, "LogLevel": "NONE",
        "AdNetworkApplicationIdentifier": {"iOS": "a-ios", "android": "a-android"},
        "ProgressionAnalyticsKeys": {"GameKey": {"android": "g"}},
        "portfolioAdUnits": [{"iOS": "p1"}, {"android": "p2"}],
        "ReachLevelEvents": [{"levelIndex": 5, "eventId": {"iOS": "l5i", "android": "l5a"}}],
        "ReachDayEvents": [{"dayIndex": 2}],
        "DefaultUserProperties": [{"UserPropertyKey": "cohort"}],
        "DebugOverrideValues": [{"Key": "adBreakSecond", "Value": "5"}],
        "alternateIconNames": ["Gold"], "gradleVersion": "  8.1 \n",
        "tapSpeedFactor": "fast", "clientSecret": 1234, "mediationType": 1.5, "LogLevel2": 1,
        "maxGameCountForInterstitial": 99999999999})");
    ASSERT_TRUE(loaded.has_value());
    const auto& s = *loaded;
    EXPECT_EQ(s.adBreakSecond, 12);
    EXPECT_FLOAT_EQ(s.interstitialFrequency, 7.0f);
    EXPECT_FALSE(s.isAdsEnabled);
    EXPECT_EQ(s.activeGameSetup, "winter");
    // Parsing the outer document removes only the escapes of the string, so the inner text arrives
    // unchanged, including the space after its colon.
    EXPECT_EQ(s.GameSettingsJson, R"({"ScaleFactor": 2})");
    // An object given directly is kept as JSON text. It is parsed again here so that the check
    // does not depend on how that text is spaced.
    EXPECT_EQ(nlohmann::json::parse(s.themeSettings)["collectionType"], "Pizza");
    EXPECT_EQ(s.authorizationType, AuthorizationTypeEnum::Manual);
    EXPECT_EQ(s.LogLevel, VorelLogLevel::NONE);
    EXPECT_EQ(s.AdNetworkApplicationIdentifier.ValueFor(RuntimePlatform::IPhonePlayer), "a-ios");
    EXPECT_EQ(s.AdNetworkApplicationIdentifier.ValueFor(RuntimePlatform::Android), "a-android");
    EXPECT_EQ(s.ProgressionAnalyticsKeys.GameKey.ValueFor(RuntimePlatform::Android), "g");
    // A half that the JSON leaves out reads as an empty string; the other half is unaffected.
    EXPECT_EQ(s.ProgressionAnalyticsKeys.GameKey.ValueFor(RuntimePlatform::IPhonePlayer), "");
    // ASSERT rather than EXPECT, because indexing [1] on a shorter list would be undefined
    // behaviour.
    ASSERT_EQ(s.PortfolioAdUnits().size(), 2u);
    EXPECT_EQ(s.PortfolioAdUnits()[1].ValueFor(RuntimePlatform::Android), "p2");
    ASSERT_EQ(s.ReachLevelEvents.size(), 1u);
    EXPECT_EQ(s.ReachLevelEvents[0].LevelIndex(), 5);
    EXPECT_EQ(s.ReachLevelEvents[0].EventId().ValueFor(RuntimePlatform::Android), "l5a");
    // at() throws on an empty list, which gtest reports as a failure, so these single-entry lists
    // need no size check first.
    EXPECT_EQ(s.ReachDayEvents.at(0).DayIndex(), 2);
    EXPECT_EQ(s.DefaultUserProperties.at(0).UserPropertyKey, "cohort");
    EXPECT_EQ(s.DebugOverrideValues.at(0).Value, "5");
    EXPECT_EQ(s.AlternateIcons(), (std::vector<std::string>{"Gold"}));
    // The accessor trims white space at both ends: "  8.1 \n" becomes "8.1".
    EXPECT_EQ(s.GradleVersion(), "8.1");
    // Mistyped fields keep their defaults and are named; a credential's value never reaches the log.
    EXPECT_FLOAT_EQ(s.tapSpeedFactor, 1.0f);
    EXPECT_TRUE(s.clientSecret.empty());
    // A fraction is not cut down to 1 for an integer field; it counts as mistyped.
    EXPECT_EQ(s.mediationType, 0);
    // 99999999999 lies beyond the 32-bit maximum of 2147483647. The default 2 shows that it was
    // rejected, not wrapped or clamped.
    EXPECT_EQ(s.maxGameCountForInterstitial, 2);
    for (const char* name :
         {"tapSpeedFactor", "clientSecret", "mediationType", "maxGameCountForInterstitial", "LogLevel2"}) {
        EXPECT_TRUE(log.Has(name)) << name;
    }
    EXPECT_FALSE(log.Has("1234"));
}

TEST(FrameworkSettingsLoad, UnreadableFilesGiveNothingAndTheBuiltInCopyIsIndependent) {
    LogCapture log;
    EXPECT_FALSE(VorelFrameworkSettings::FromJsonText("{ not json").has_value());
    // Well-formed JSON, but the root has to be an object.
    EXPECT_FALSE(VorelFrameworkSettings::FromJsonText("[1]").has_value());
    EXPECT_FALSE(VorelFrameworkSettings::LoadFile("/nonexistent/VorelFrameworkSettings.json").has_value());
    // A FIFO or a device is reported at once: never waited on for a writer, nor read for ever.
    const auto fifo = std::filesystem::temp_directory_path() / ("vorel-settings-fifo-" + std::to_string(::getpid()));
    // The process id keeps parallel runs apart. mkfifo fails if the name is taken, and the test
    // then stops here.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::filesystem::path& path : {fifo, std::filesystem::path("/dev/zero")}) {
        // Cleared for each path, so the message about the FIFO cannot satisfy the check for the
        // device.
        log.Clear();
        EXPECT_FALSE(VorelFrameworkSettings::LoadFile(path).has_value()) << path;
        EXPECT_TRUE(log.Has("not a regular file")) << path;
    }
    std::filesystem::remove(fifo);
    // Each load is a fresh working copy: changing one leaves the next load alone.
    auto first = VorelFrameworkSettings::LoadBuiltIn();
    first.adBreakSecond = 1;
    // If loads shared one object, this would read the 1 set above.
    EXPECT_EQ(VorelFrameworkSettings::LoadBuiltIn().adBreakSecond, 60);
}

TEST(FrameworkSettingsLoad, JsonNestedPastTheLimitIsRefusedWithoutACrash) {
    LogCapture log;
    // The brackets balance, so the text is valid JSON and only its depth can be the ground for
    // refusal.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // A tuning text of that depth would be written out again (dump recurses once per level).
    EXPECT_FALSE(VorelFrameworkSettings::FromJsonText(R"({"GameSettingsJson": )" + deep + "}").has_value());
    EXPECT_TRUE(log.Has("nests deeper"));
    EXPECT_FALSE(VorelFrameworkSettings::FromJsonText(deep).has_value());
    // Within the limit, nesting is only a value of the wrong kind.
    const std::string shallow = std::string(100, '[') + std::string(100, ']');
    // 101 levels with the enclosing object: the load succeeds although the field's value is an
    // array.
    EXPECT_TRUE(VorelFrameworkSettings::FromJsonText(R"({"GameSettingsJson": )" + shallow + "}").has_value());

    VorelFrameworkSettings s;
    // Assigning the field directly goes round the depth check in FromJsonText, so SoundSettings()
    // has to withstand the deep text by itself and fall back to its defaults.
    s.soundSettings = deep;
    log.Clear();
    EXPECT_FLOAT_EQ(s.SoundSettings().mergePitchDiff, 0.1f);
    EXPECT_TRUE(log.Has("soundSettings"));
}

TEST(FrameworkSettingsSound, ReadsAfreshWithDefaultsForMissingOrBadText) {
    LogCapture log;
    VorelFrameworkSettings s;
    auto expectDefaults = [](const SoundSettingsData& d) {
        EXPECT_FLOAT_EQ(d.releaseItemSoundLevel, 0.75f);
        EXPECT_FLOAT_EQ(d.firstTouchSoundLevel, 0.75f);
        EXPECT_FLOAT_EQ(d.mergeItemSoundLevel, 0.75f);
        EXPECT_FLOAT_EQ(d.lastItemMergeSoundLevel, 0.75f);
        EXPECT_FLOAT_EQ(d.mergePitchDiff, 0.1f);
        EXPECT_FLOAT_EQ(d.mergePitchThreshold, 0.2f);
    };
    expectDefaults(s.SoundSettings());
    // Untouched settings give the defaults silently; only text that is present but broken, as
    // below, is logged.
    EXPECT_TRUE(log.engine.empty());
    s.soundSettings = "{broken";
    expectDefaults(s.SoundSettings());
    EXPECT_TRUE(log.Has("soundSettings"));

    s.soundSettings = R"({"mergePitchDiff": 0.3})";
    EXPECT_FLOAT_EQ(s.SoundSettings().mergePitchDiff, 0.3f);
    // Keys absent from the text keep their own defaults, and the earlier broken text leaves no
    // trace because each call parses the current string.
    EXPECT_FLOAT_EQ(s.SoundSettings().releaseItemSoundLevel, 0.75f);

    SoundSettingsData written;
    written.mergeItemSoundLevel = 0.5f;
    written.mergePitchThreshold = 0.35f;
    // Round trip: the struct is written out as JSON text and parsed again, so 0.35 has to survive
    // the conversion to text and back.
    s.SetSoundSettings(written);
    EXPECT_TRUE(log.Has("Data injected to Framework Settings."));
    const auto back = s.SoundSettings();
    EXPECT_FLOAT_EQ(back.mergeItemSoundLevel, 0.5f);
    EXPECT_FLOAT_EQ(back.mergePitchThreshold, 0.35f);
    EXPECT_FLOAT_EQ(back.releaseItemSoundLevel, 0.75f);
}

TEST(FrameworkSettingsReachEvents, ContainerReplacesOnlyWhenItHasAList) {
    VorelFrameworkSettings s;
    // A marker entry: it must outlive the two calls that carry no list.
    s.ReachLevelEvents = {ReachLevelEvent{3, {}}};
    s.SetReachLevelEvents(std::nullopt);
    s.SetReachLevelEvents(ReachLevelEventsData{});
    ASSERT_EQ(s.ReachLevelEvents.size(), 1u);
    // Each entry gives level, iOS id, Android id. The size of 2 afterwards, not 3, shows that the
    // list is replaced rather than appended to.
    s.SetReachLevelEvents(ReachLevelEventsData{std::vector<ReachLevelEventData>{{4, "i4", "a4"}, {9, "i9", "a9"}}});
    ASSERT_EQ(s.ReachLevelEvents.size(), 2u);
    EXPECT_EQ(s.ReachLevelEvents[1].LevelIndex(), 9);
    EXPECT_EQ(s.ReachLevelEvents[1].EventId().ValueFor(RuntimePlatform::IPhonePlayer), "i9");
    EXPECT_EQ(s.ReachLevelEvents[1].EventId().ValueFor(RuntimePlatform::Android), "a9");
    EXPECT_EQ(VorelFrameworkSettings::LoadingScreenBackground(), (engine::Color{0.14f, 0.13f, 0.13f, 1.0f}));
}

}  // namespace
}  // namespace vorel
