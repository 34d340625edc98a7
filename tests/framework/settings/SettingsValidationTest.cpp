/*
 * Checks which empty keys make the settings invalid, for which platform, and how the result is
 * reported. Each test starts from Complete(), which passes, and blanks chosen fields, so an error
 * can be traced to that change. The static SettingsValidator::Validate returns a result whose
 * errors are grouped by owner name, while the settings' own Validate() returns a bool and writes
 * its verdict to the log.
 */
#include <gtest/gtest.h>

#include "LogCapture.hpp"
#include "engine/core/Log.hpp"
#include "framework/settings/SettingsValidator.hpp"
#include "framework/settings/VorelFrameworkSettings.hpp"

namespace vorel {
namespace {

using engine::RuntimePlatform;
using testing::LogCapture;

// Every secret has a text of its own, so that the report test can search the log for each one. In
// the platform strings the iOS half comes first and the Android half second.
VorelFrameworkSettings Complete() {
    VorelFrameworkSettings s;
    s.mediationSdkKey = "sdk-secret-1";
    s.clientId = "client";
    s.clientSecret = "client-secret-2";
    s.ProgressionAnalyticsKeys.GameKey = VorelPlatformSpecificString("gi", "ga");
    s.ProgressionAnalyticsKeys.SecretKey = VorelPlatformSpecificString("secret-ios-3", "secret-android-4");
    s.AdNetworkApplicationIdentifier = VorelPlatformSpecificString("ni", "na");
    return s;
}

TEST(SettingsValidator, CompleteSettingsAreValidAndTheIOSStoreIdIsNotChecked) {
    LogCapture log;
    const auto s = Complete();
    // Guards the premise: passing on iOS shows that the id is not checked only while the id is
    // really empty.
    ASSERT_TRUE(s.AppleStoreId.empty());
    EXPECT_TRUE(SettingsValidator::Validate(s, RuntimePlatform::Android).IsValid());
    EXPECT_TRUE(SettingsValidator::Validate(s, RuntimePlatform::IPhonePlayer).IsValid());
    EXPECT_TRUE(s.Validate());
    EXPECT_TRUE(log.Has("VorelFrameworkSettings is valid for use."));
}

TEST(SettingsValidator, ReportsEachMissingKeyUnderItsOwner) {
    auto s = Complete();
    s.mediationSdkKey.clear();
    s.clientSecret.clear();
    // Only the Android half is blanked here and on the next line, so the same settings give four
    // errors on Android but two on iOS.
    s.ProgressionAnalyticsKeys.SecretKey = VorelPlatformSpecificString("secret-ios-3", "");
    s.AdNetworkApplicationIdentifier = VorelPlatformSpecificString("ni", "");

    const auto android = SettingsValidator::Validate(s, RuntimePlatform::Android);
    // Comparing whole lists fixes the order and the wording of the messages as well as their
    // number.
    EXPECT_EQ(android.ErrorsOf("VorelFrameworkSettings"),
              (std::vector<std::string>{"The mediationSdkKey is empty or null.", "The clientSecret is empty or null.",
                                        "The AdNetworkApplicationIdentifier is empty or null."}));
    // The key record's messages go under its own type name.
    EXPECT_EQ(android.ErrorsOf("ProgressionAnalyticsKeys"),
              (std::vector<std::string>{"The SecretKey is empty or null."}));
    // On iOS the filled iOS halves count.
    const auto iOS = SettingsValidator::Validate(s, RuntimePlatform::IPhonePlayer);
    EXPECT_TRUE(iOS.ErrorsOf("ProgressionAnalyticsKeys").empty());
    // The two left are mediationSdkKey and clientSecret, which have no platform halves and so fail
    // on both platforms.
    EXPECT_EQ(iOS.ErrorsOf("VorelFrameworkSettings").size(), 2u);
}

// Unless told otherwise the validator checks the values of the game's platform, Android.
TEST(SettingsValidator, ByDefaultTheAndroidValuesAreChecked) {
    auto s = Complete();
    // The empty half moves from iOS to Android between the two checks, and only the second fails;
    // a default of iOS would reverse both results.
    s.AdNetworkApplicationIdentifier = VorelPlatformSpecificString("", "na");
    EXPECT_TRUE(SettingsValidator::Validate(s).IsValid());
    s.AdNetworkApplicationIdentifier = VorelPlatformSpecificString("ni", "");
    EXPECT_FALSE(SettingsValidator::Validate(s).IsValid());
}

TEST(SettingsValidator, ReportTextNamesMembersButNeverValues) {
    LogCapture log;
    auto s = Complete();
    s.clientId.clear();
    s.ProgressionAnalyticsKeys.GameKey = VorelPlatformSpecificString();
    EXPECT_FALSE(s.Validate());
    // The whole report is one log entry, however many errors it lists; the assertion also protects
    // the [0] below.
    ASSERT_EQ(log.engine.size(), 1u);
    const auto& report = log.engine[0];
    // The log writes the report's line breaks escaped, as it does every control character.
    const auto logged = [](const char* text) { return engine::Log::Escape(text); };
    EXPECT_NE(report.find(logged("VorelFrameworkSettings is invalid! Please check\n")), std::string::npos) << report;
    EXPECT_NE(report.find(logged("--VorelFrameworkSettings\n----The clientId is empty or null.\n")), std::string::npos)
        << report;
    EXPECT_NE(report.find(logged("--ProgressionAnalyticsKeys\n----The GameKey is empty or null.\n")), std::string::npos)
        << report;
    // These four are still filled in, since only clientId and GameKey were blanked, so a report
    // that printed values could reveal them.
    for (const char* secret : {"sdk-secret-1", "client-secret-2", "secret-ios-3", "secret-android-4"}) {
        EXPECT_EQ(report.find(secret), std::string::npos) << secret;
    }
}

}  // namespace
}  // namespace vorel
