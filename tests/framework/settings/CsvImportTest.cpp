/*
 * Feeds small sheets with the columns Type, Data, Platform and Value to the settings' CSV import
 * and checks which fields change. Authored() supplies settings filled with values that differ from
 * the sheets', so a kept value can be told from an imported one, and Ios() and Android() read the
 * two halves of a field. One usable row is enough for an import to succeed, with bad rows passed
 * over, while a sheet that cannot be read as a whole changes nothing.
 */
#include <gtest/gtest.h>

#include "LogCapture.hpp"
#include "framework/settings/VorelFrameworkSettings.hpp"

namespace vorel {
namespace {

using engine::RuntimePlatform;
using testing::LogCapture;

std::string Ios(const VorelPlatformSpecificString& p) {
    return p.ValueFor(RuntimePlatform::IPhonePlayer);
}
std::string Android(const VorelPlatformSpecificString& p) {
    return p.ValueFor(RuntimePlatform::Android);
}

// What the asset held before an import.
VorelFrameworkSettings Authored() {
    VorelFrameworkSettings s;
    s.mediationSdkKey = "old-sdk";
    s.mediationAdUnits.BannerAdUnit = VorelPlatformSpecificString("old-ban-i", "old-ban-a");
    s.mediationAdUnits.RewardedVideoAdUnit = VorelPlatformSpecificString("old-rew-i", "old-rew-a");
    s.ProgressionAnalyticsKeys.SecretKey = VorelPlatformSpecificString("old-sec-i", "old-sec-a");
    s.AdNetworkApplicationIdentifier = VorelPlatformSpecificString("old-net-i", "old-net-a");
    // Three old indices against the two events the first sheet brings, so the test shows both the
    // takeover by position and the loss of the third.
    s.ReachLevelEvents = {ReachLevelEvent{5, {}}, ReachLevelEvent{10, {}}, ReachLevelEvent{20, {}}};
    s.ReachDayEvents = {ReachDayEvent{1, VorelPlatformSpecificString("d1i", "d1a")}};
    return s;
}

TEST(SettingsCsvImport, FillsKeysUnitsAndEvents) {
    LogCapture log;
    auto s = Authored();
    // Has CRLF line ends, padded cells, a repeated Android row, kinds with one platform only,
    // doubled quotes, and an event whose two rows are split by another event.
    const char* sheet =
        "Type,Data,Platform,Value\r\n"
        "Corallo,SDK Key,Android,\"  new-sdk  \"\r\n"
        "Corallo Max,Banner Ad Unit,iPhone, ban-i \r\n"
        "Corallo Max,Banner Ad Unit,Android,ban-a\r\n"
        "Corallo Max,Banner Ad Unit,Android,second-android-row-ignored\r\n"
        "Corallo Max,Interstitial,Android,int-a\r\n"
        "Ledgerline,Game Key,iPhone,\"g,1\"\r\n"
        "Ledgerline,Game Key,Android,\"g \"\"2\"\"\"\r\n"
        "Tracewell,vorelevent_3,iPhone,ev3-i\r\n"
        "Tracewell,vorelevent_7,Android,ev7-a\r\n"
        "Tracewell,vorelevent_3,Android,ev3-a\r\n"
        "Adwise,App Id,iPhone, net-i\r\n"
        "Adwise,App Id,Android,net-a\r\n";
    ASSERT_TRUE(s.ParseFromCsv(sheet));
    EXPECT_TRUE(log.Has("[VorelFramework] Csv parse is successful!"));
    // Quotes do not protect the blanks around a key: it is trimmed all the same.
    EXPECT_EQ(s.mediationSdkKey, "new-sdk");
    EXPECT_EQ(Ios(s.mediationAdUnits.BannerAdUnit), "ban-i");
    // Of two rows for the same unit and platform, the first one counts.
    EXPECT_EQ(Android(s.mediationAdUnits.BannerAdUnit), "ban-a");
    // A kind with one platform row sets that half only; the other keeps the asset's value.
    EXPECT_EQ(Android(s.mediationAdUnits.InterstitialAdUnit), "int-a");
    // Authored() never sets this unit, so the half that is kept is empty.
    EXPECT_EQ(Ios(s.mediationAdUnits.InterstitialAdUnit), "");
    EXPECT_EQ(Ios(s.mediationAdUnits.RewardedVideoAdUnit), "old-rew-i");
    // Quoted cells keep their commas and quotes.
    EXPECT_EQ(Ios(s.ProgressionAnalyticsKeys.GameKey), "g,1");
    // Inside a quoted cell each doubled quote stands for one.
    EXPECT_EQ(Android(s.ProgressionAnalyticsKeys.GameKey), "g \"2\"");
    EXPECT_EQ(Ios(s.ProgressionAnalyticsKeys.SecretKey), "old-sec-i");
    // Two rows of one Data make one event; the new events take the old indices by position.
    ASSERT_EQ(s.ReachLevelEvents.size(), 2u);
    // The index comes from the old list, not from the 3 in the row's name. The second event takes
    // 10, and the old 20 is dropped.
    EXPECT_EQ(s.ReachLevelEvents[0].LevelIndex(), 5);
    EXPECT_EQ(Ios(s.ReachLevelEvents[0].EventId()), "ev3-i");
    EXPECT_EQ(Android(s.ReachLevelEvents[0].EventId()), "ev3-a");
    EXPECT_EQ(s.ReachLevelEvents[1].LevelIndex(), 10);
    EXPECT_EQ(Ios(s.ReachLevelEvents[1].EventId()), "");
    EXPECT_EQ(Android(s.ReachLevelEvents[1].EventId()), "ev7-a");
    // No appopen_ rows: the day events stay.
    ASSERT_EQ(s.ReachDayEvents.size(), 1u);
    EXPECT_EQ(Ios(s.ReachDayEvents[0].EventId()), "d1i");
    // The ad network's values are taken as written.
    EXPECT_EQ(Ios(s.AdNetworkApplicationIdentifier), " net-i");
    EXPECT_EQ(Android(s.AdNetworkApplicationIdentifier), "net-a");
}

TEST(SettingsCsvImport, NewEventsWithoutOldListStartAtZero) {
    VorelFrameworkSettings s;
    // Also shows plain LF line ends, a last row without a line end, and iOS accepted as a platform
    // name beside iPhone.
    ASSERT_TRUE(s.ParseFromCsv("Type,Data,Platform,Value\nTracewell,appopen_1,Android,d1\nTracewell,appopen_2,iOS,d2"));
    ASSERT_EQ(s.ReachDayEvents.size(), 2u);
    EXPECT_EQ(s.ReachDayEvents[0].DayIndex(), 0);
    EXPECT_EQ(Android(s.ReachDayEvents[0].EventId()), "d1");
    EXPECT_EQ(Ios(s.ReachDayEvents[1].EventId()), "d2");
}

TEST(SettingsCsvImport, EmptyCellsAndBadRowsNeverWipeAuthoredValues) {
    LogCapture log;
    auto s = Authored();
    const char* sheet =
        "Type,Data,Platform,Value\n"
        "Corallo,SDK Key,Android,\n"               // empty cell
        "Corallo Max,Rewarded,iPhone,\"   \"\n"    // blank cell
        "Corallo Max,Rewarded,Android\n"           // too few cells
        "Ledgerline,Secret Key,Android,abc,def\n"  // unquoted comma: would cut the key
        "Adwise,App Id,Androi,typo-platform\n"     // unknown platform
        "Corallo Max,Banner,Android,ban-a\n";      // one good row
    // Bad rows do not fail the import as long as one row can be used.
    ASSERT_TRUE(s.ParseFromCsv(sheet));
    EXPECT_EQ(s.mediationSdkKey, "old-sdk");
    EXPECT_EQ(Ios(s.mediationAdUnits.RewardedVideoAdUnit), "old-rew-i");
    EXPECT_EQ(Android(s.mediationAdUnits.RewardedVideoAdUnit), "old-rew-a");
    // The row with five cells is refused whole; taking its fourth cell would have stored abc, a
    // shortened key.
    EXPECT_EQ(Android(s.ProgressionAnalyticsKeys.SecretKey), "old-sec-a");
    EXPECT_EQ(Android(s.AdNetworkApplicationIdentifier), "old-net-a");
    EXPECT_EQ(Android(s.mediationAdUnits.BannerAdUnit), "ban-a");
    for (const char* line : {"line 4", "line 5", "line 6"}) EXPECT_TRUE(log.Has(line)) << line;
    // The log names the line but does not repeat the cell's text, which may be part of a key.
    EXPECT_FALSE(log.Has("def"));
    EXPECT_FALSE(log.Has("typo-platform"));
}

TEST(SettingsCsvImport, UnreadableOrEmptySheetsChangeNothing) {
    // The fourth sheet has a good row ahead of the unclosed quote. That row must not be applied
    // either, so the sheet has to be read to its end before any field is written.
    const char* sheets[] = {
        "",
        "Type,Data,Platform,Value\n",
        "Type,Data,Value\nCorallo,SDK Key,new\n",
        "Type,Data,Platform,Value\nCorallo,SDK Key,Android,new\nAdwise,App Id,Android,\"unclosed\n",
        "\n\n",
    };
    for (const char* sheet : sheets) {
        LogCapture log;
        auto s = Authored();
        EXPECT_FALSE(s.ParseFromCsv(sheet)) << sheet;
        EXPECT_TRUE(log.Has("[VorelFramework] Csv parse result is empty!")) << sheet;
        EXPECT_EQ(s.mediationSdkKey, "old-sdk") << sheet;
        EXPECT_EQ(Android(s.AdNetworkApplicationIdentifier), "old-net-a") << sheet;
        EXPECT_EQ(s.ReachLevelEvents.size(), 3u) << sheet;
    }
    LogCapture log;
    auto s = Authored();
    EXPECT_FALSE(s.ParseFromCsvFile("/nonexistent/keys.csv"));
    EXPECT_TRUE(log.Has("cannot open /nonexistent/keys.csv"));
    EXPECT_EQ(s.mediationSdkKey, "old-sdk");
}

}  // namespace
}  // namespace vorel
