/*
 * Tests two sets of debug options by finding an option by name and pressing, switching or setting
 * it as the console would. The game's options work on a console, time, store and settings held by
 * a fixture, and the tests look at what changed in those. The framework's options reach their
 * services through the facade, so most of their tests put a FakeFramework behind it and read its
 * records. Log lines are part of the expected results, which is why their exact text is compared.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <locale>
#include <string>

#include "../FakeFramework.hpp"
#include "../settings/LogCapture.hpp"
#include "core/backendcontracts/HalvexSessionService.hpp"
#include "engine/app/Time.hpp"
#include "engine/os/Clipboard.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "framework/debugoptions/GameDebugOptions.hpp"
#include "framework/debugoptions/VorelFrameworkDebugOptions.hpp"

namespace vorel {
namespace {

using engine::debug::OptionContainer;
using testing::LogCapture;

// A private prefs folder, gone with the fixture.
struct PrefsFolder {
    // The process id and the test name keep the folder apart from those of tests running at the
    // same time. The name comes from the running test, so this can be made only inside one.
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("vorel-debugoptions-" + std::to_string(::getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Cleared on the way in too, because a run that crashed never reached the destructor and
    // process ids come round again.
    PrefsFolder() { std::filesystem::remove_all(path); }
    ~PrefsFolder() { std::filesystem::remove_all(path); }
    engine::PlayerPrefsSettings Settings() const { return {.folder = path.string()}; }
};

// The order of the members matters. The folder comes before the store that opens in it and so
// outlives it, and the console, time, store and settings come before the options that use them.
// The log is last, so what it holds comes from the test and not from building the others.
struct GameOptionsFixture {
    PrefsFolder folder;
    engine::debug::DebugConsole console;
    engine::Time time;
    engine::PlayerPrefs prefs{folder.Settings()};
    VorelFrameworkSettings settings;
    // The settings are reached through a function that holds this, so a fixture must stay where it
    // was made; in a copy the options would still change the settings of the first.
    GameDebugOptions options{console, time, prefs, [this] { return &settings; }};
    LogCapture log;

    // Compares whole lines, so a line that merely contains the text is not counted.
    long Count(const std::string& line) const { return std::count(log.engine.begin(), log.engine.end(), line); }
};

// Adds, adds again, removes, removes again and adds once more. The second add must keep the same
// container with the same number of entries, and the second remove must do nothing, not even log.
TEST(GameDebugOptions, AddingTwiceOnlyLogsAndRemovingThenAddingBuildsAFreshSet) {
    GameOptionsFixture f;
    f.options.AddRemoteConfigSettings();
    const OptionContainer* first = f.options.RemoteConfigContainer();
    ASSERT_NE(first, nullptr);
    ASSERT_FALSE(first->Empty());
    const std::size_t optionCount = first->Entries().size();
    EXPECT_TRUE(f.console.Contains(*first));
    EXPECT_EQ(f.Count("Remote config options enabled!"), 1);

    f.options.AddRemoteConfigSettings();
    EXPECT_EQ(f.Count("Remote config options already enabled!"), 1);
    EXPECT_EQ(f.Count("Remote config options enabled!"), 1);
    EXPECT_EQ(f.options.RemoteConfigContainer(), first);
    EXPECT_EQ(first->Entries().size(), optionCount);
    EXPECT_EQ(f.console.ContainerCount(), 1u);

    // Put in by hand to show that removing the options also drops the overrides kept in the
    // settings.
    f.options.AddOverrideToVorelFrameworkSettings("tapSpeed", "2");
    f.options.RemoveRemoteConfigSettings();
    EXPECT_EQ(f.options.RemoteConfigContainer(), nullptr);
    EXPECT_EQ(f.console.ContainerCount(), 0u);
    EXPECT_TRUE(f.settings.DebugOverrideValues.empty());
    EXPECT_EQ(f.Count("Remote config options disabled!"), 1);
    f.options.RemoveRemoteConfigSettings();
    EXPECT_EQ(f.Count("Remote config options disabled!"), 1) << "nothing to remove the second time";

    f.options.AddRemoteConfigSettings();
    // Not compared with the first pointer: that container may be freed by now, and a new one can
    // land at the same address.
    const OptionContainer* second = f.options.RemoteConfigContainer();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Entries().size(), optionCount);
    EXPECT_EQ(f.console.ContainerCount(), 1u);
    EXPECT_TRUE(f.console.Contains(*second));
    // Two in all, one for each real addition; the repeated call logged its own line instead.
    EXPECT_EQ(f.Count("Remote config options enabled!"), 2);
}

// The options are one fewer than the config values, because AuthorizationType is an enumeration
// and gets a log line in place of an option.
TEST(GameDebugOptions, OneOptionPerRemoteKeyButNoneForAnEnumeration) {
    GameOptionsFixture f;
    f.options.AddRemoteConfigSettings();
    const OptionContainer& remote = *f.options.RemoteConfigContainer();
    const auto values = VorelFrameworkSettingsRemoteConfigExtension::GetConfigValues(f.settings);
    EXPECT_EQ(remote.Entries().size(), values.size() - 1);

    EXPECT_EQ(remote.Find("AuthorizationType"), nullptr);
    EXPECT_EQ(f.Count("Creating option for AuthorizationType has failed!"), 1);
    // A failure for another key would leave a line with the same beginning, so this loop shows
    // that AuthorizationType is the only one.
    for (const auto& line : f.log.engine) {
        if (line.starts_with("Creating option for")) {
            EXPECT_EQ(line, "Creating option for AuthorizationType has failed!");
        }
    }

    for (const auto& entry : remote.Entries()) {
        EXPECT_EQ(entry.Category, "RemoteConfigOptions");
        EXPECT_EQ(entry.Priority, 0);
    }
    using engine::debug::OptionKind;
    ASSERT_NE(remote.Find("tapSpeed"), nullptr);
    EXPECT_EQ(remote.Find("tapSpeed")->Kind, OptionKind::Number);
    ASSERT_NE(remote.Find("activeBottomBooster"), nullptr);
    EXPECT_EQ(remote.Find("activeBottomBooster")->Kind, OptionKind::Toggle);
}

// A culture whose decimal mark is a comma, as a German device has.
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

// Under this locale 0.5 is written as 0,5, so a value that went through text by the global locale
// could lose its fraction or fail to parse. Setting 0.5 and reading back 0.5 shows that it does
// not.
TEST(GameDebugOptions, LiveOptionsReadAndWriteTheSettingsWhateverTheCulture) {
    GameOptionsFixture f;
    // The locale takes ownership of the facet and deletes it with the last locale that uses it, so
    // the bare new needs no delete. The global locale holds for the whole process, so the old one
    // is put back once the options have been used.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    f.options.AddRemoteConfigSettings();
    const OptionContainer& remote = *f.options.RemoteConfigContainer();

    remote.Find("tapSpeed")->SetNumber(0.5);
    // The remote key and the field have different names: tapSpeed sets tapSpeedFactor.
    EXPECT_FLOAT_EQ(f.settings.tapSpeedFactor, 0.5f);
    EXPECT_DOUBLE_EQ(remote.Find("tapSpeed")->GetNumber(), 0.5);

    remote.Find("adBreakSecond")->SetNumber(45);
    EXPECT_EQ(f.settings.adBreakSecond, 45);

    // Flipped from whatever the default is, so the check cannot pass if nothing was written.
    const bool booster = f.settings.activeBottomBooster;
    remote.Find("activeBottomBooster")->SetToggle(!booster);
    EXPECT_EQ(f.settings.activeBottomBooster, !booster);
    EXPECT_EQ(remote.Find("activeBottomBooster")->GetToggle(), !booster);
    std::locale::global(previous);

    EXPECT_TRUE(f.settings.DebugOverrideValues.empty()) << "a live value is not kept as an override";
}

// Adding a key again changes its entry where it stands: tapSpeed 1, adBreakSecond 30 and tapSpeed
// 2 leave two entries, with tapSpeed 2 still first.
TEST(GameDebugOptions, OverridesKeepOneEntryPerKeyAndRemoveAllOfAKey) {
    GameOptionsFixture f;
    f.options.AddOverrideToVorelFrameworkSettings("tapSpeed", "1");
    f.options.AddOverrideToVorelFrameworkSettings("adBreakSecond", "30");
    f.options.AddOverrideToVorelFrameworkSettings("tapSpeed", "2");
    ASSERT_EQ(f.settings.DebugOverrideValues.size(), 2u);
    EXPECT_EQ(f.settings.DebugOverrideValues[0].Key, "tapSpeed");
    EXPECT_EQ(f.settings.DebugOverrideValues[0].Value, "2");
    f.options.AddOverrideToVorelFrameworkSettings("TapSpeed", "3");
    EXPECT_EQ(f.settings.DebugOverrideValues.size(), 3u) << "keys compare by their exact text";

    // Pushed straight into the list to get a second entry for the key, which the add call would
    // not make. The removal has to take both and keep the others in their order.
    f.settings.DebugOverrideValues.push_back({"tapSpeed", "4"});
    f.options.RemoveOverrideFromVorelFrameworkSettings("tapSpeed");
    ASSERT_EQ(f.settings.DebugOverrideValues.size(), 2u);
    EXPECT_EQ(f.settings.DebugOverrideValues[0].Key, "adBreakSecond");
    EXPECT_EQ(f.settings.DebugOverrideValues[1].Key, "TapSpeed");
}

TEST(GameDebugOptions, ClearStoredPreferencesEmptiesTheStoreAndWritesIt) {
    GameOptionsFixture f;
    f.prefs.SetInt("coins", 5);
    f.prefs.SetString("name", "Ada");
    // Written to disk before the clearing, so that the store reopened below would still find the
    // values if only the memory had been emptied.
    ASSERT_TRUE(f.prefs.Save());

    f.options.Options()->Find("ClearStoredPreferences")->Invoke();
    EXPECT_FALSE(f.prefs.HasKey("coins"));
    EXPECT_FALSE(f.prefs.HasKey("name"));
    // Nothing is left to write, so the option has saved the empty store itself and the caller need
    // not.
    EXPECT_FALSE(f.prefs.IsDirty());
    engine::PlayerPrefs reopened(f.folder.Settings());
    EXPECT_FALSE(reopened.HasKey("coins"));
    EXPECT_FALSE(reopened.HasKey("name"));
    EXPECT_EQ(f.Count("Stored preferences cleared."), 1);
}

TEST(GameDebugOptions, TimeScaleIsTheEngineTimeScale) {
    GameOptionsFixture f;
    const auto options = f.options.Options();
    options->Find("TimeScale")->SetNumber(0.25);
    EXPECT_DOUBLE_EQ(f.time.TimeScale(), 0.25);
    EXPECT_DOUBLE_EQ(options->Find("TimeScale")->GetNumber(), 0.25);
}

TEST(VorelFrameworkDebugOptions, AdButtonsGoThroughTheFacade) {
    testing::FakeFramework framework;
    testing::FakeAdService ads;
    framework.ads = &ads;
    engine::Clipboard clipboard;
    VorelFrameworkDebugOptions options(clipboard);
    const auto entries = options.Options();
    // Set after the options were built, so the button has to read the name when it is pressed.
    options.PortfolioName = "PortfolioPromo.Test";

    // The interstitial button goes to the forced show, which takes no placement, and not to
    // ShowInterstitial.
    const struct {
        const char* button;
        const char* call;
    } cases[] = {
        {"ShowBanner", "ShowBanner"},
        {"HideBanner", "HideBanner"},
        {"ShowInterstitial", "ForceToShowInterstitial"},
        {"ShowRewarded", "ShowRewarded "},
        {"ShowPortfolio", "ShowPortfolio PortfolioPromo.Test"},
        {"ShowMediationDebugger", "ShowMediationDebugger"},
    };
    for (const auto& c : cases) {
        // With the list emptied for each case, comparing it with a single line also shows that a
        // button makes no second call.
        ads.calls.clear();
        entries->Find(c.button)->Invoke();
        EXPECT_EQ(ads.calls, std::vector<std::string>{c.call}) << c.button;
    }
}

TEST(VorelFrameworkDebugOptions, TesterSwitchSkipsTheRewardedVideo) {
    testing::FakeFramework framework;
    testing::FakeAdService ads;
    framework.ads = &ads;
    LogCapture log;
    engine::Clipboard clipboard;
    VorelFrameworkDebugOptions options(clipboard);
    const auto entries = options.Options();

    entries->Find("IsRewardedSkipped")->SetToggle(true);
    // The flag is static on the facade, so the switch reaches code that knows nothing of this
    // options object.
    EXPECT_TRUE(VorelFramework::IsRewardedSkipped);
    EXPECT_TRUE(entries->Find("IsRewardedSkipped")->GetToggle());
    // The ad fake is ready to show, so an empty list means the skip was decided before the ad
    // service was asked.
    entries->Find("ShowRewarded")->Invoke();
    EXPECT_TRUE(ads.calls.empty()) << "no ad is shown";
    EXPECT_TRUE(log.Has("Tester skipped rewarded video."));
}

// A signed-in backend session with a known account id.
struct SignedInSession final : HalvexSessionService {
    engine::Task<> Init() override { co_return; }
    void StartLogin() override {}
    bool IsReady() const override { return true; }
    engine::Task<> CheckErasure() override { co_return; }
    // Null is enough here, because the option takes the id from GetHalvexAccountId and not from
    // the session.
    std::shared_ptr<vorel::Session> Session() const override { return nullptr; }
    std::string GetHalvexAccountId() const override { return "acc-7f3e"; }
    void EraseUser() override {}
    bool IsPlayerBanned() const override { return false; }
    engine::DateTime GetBannedUntil() const override { return {}; }
};

TEST(VorelFrameworkDebugOptions, AccountIdIsCopiedThenLogged) {
    testing::FakeFramework framework;
    SignedInSession session;
    framework.halvexSession = &session;
    LogCapture log;
    engine::Clipboard clipboard;
    VorelFrameworkDebugOptions options(clipboard);

    options.Options()->Find("GetHalvexAccountId")->Invoke();
    EXPECT_EQ(clipboard.Text(), "acc-7f3e");
    // Comparing the whole log also fixes the order, the note first and then the id, and rules out
    // further lines.
    EXPECT_EQ(log.engine,
              (std::vector<std::string>{"Halvex account id copied to clipboard successfully!", "acc-7f3e"}));
}

// Runs without a FakeFramework, unlike the other tests of these options. A name that was set comes
// back empty from the option and from IconName() alike, while the portfolio name keeps its
// default.
TEST(VorelFrameworkDebugOptions, ReadingTheIconNameClearsIt) {
    engine::Clipboard clipboard;
    VorelFrameworkDebugOptions options(clipboard);
    const auto entries = options.Options();
    const auto& icon = *entries->Find("IconName");
    icon.SetText("Winter");
    EXPECT_EQ(icon.GetText(), "");
    icon.SetText("Summer");
    EXPECT_EQ(options.IconName(), "");
    EXPECT_EQ(options.PortfolioName, "PortfolioPromo.Default");
}

}  // namespace
}  // namespace vorel
