// The facade: what every operation does before a handler exists and without the service, the
// tester switches, the banner's hooks, the game events' ad calls, the re-raised events and the
// first-open day on a set clock.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/save/SaveKeys.hpp"
#include "engine/app/WallClock.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "engine/runtime/Engine.hpp"
#include "framework/FakeFramework.hpp"
#include "framework/facade/VorelFramework.hpp"
#include "support/HeadlessEngine.hpp"

namespace vorel {
namespace {

using testing::FakeAdService;
using testing::FakeFramework;

// Every operation that answers, as it answers without an ad service.
void ExpectNoAdService(const std::string& context) {
    // The helper runs twice in one test; the trace tells which of the two situations failed.
    SCOPED_TRACE(context);
    // Starts at 7 so that the -1 below can only have been written by the failing call.
    float height = 7;
    EXPECT_FALSE(VorelFramework::TryGetBannerHeight(height));
    EXPECT_EQ(height, -1);
    EXPECT_FALSE(VorelFramework::HasPortfolio());
    EXPECT_FALSE(VorelFramework::HasRewardedVideo("any"));
    EXPECT_FALSE(VorelFramework::HasInterstitial());
    EXPECT_FALSE(VorelFramework::CanShowInterstitial());
    EXPECT_EQ(VorelFramework::GetSecondsSinceLastAd(), 0);
    std::vector<std::string> results;
    // Each callback notes its own name and answer in the shared list. The list is read straight
    // after the calls, so the answers have to arrive before each call returns.
    auto record = [&](const char* what) {
        return [&results, what](bool ok) { results.push_back(std::string(what) + (ok ? " 1" : " 0")); };
    };
    VorelFramework::ShowInterstitial("p", record("interstitial"));
    VorelFramework::ForceToShowInterstitial(record("forced"));
    VorelFramework::ShowRewardedVideo("p", record("rewarded"));
    VorelFramework::ShowPortfolio("p", record("portfolio"));
    // Exactly one false per request: a caller waiting for its callback is never left hanging for
    // want of an ad service.
    EXPECT_EQ(results, (std::vector<std::string>{"interstitial 0", "forced 0", "rewarded 0", "portfolio 0"}));
    // The ones without an answer do nothing, and nothing fails.
    VorelFramework::ShowBanner();
    VorelFramework::StartAutoRefresh();
    VorelFramework::StopAutoRefresh();
    VorelFramework::DestroyAds();
    VorelFramework::ShowMediationDebugger();
    VorelFramework::IncreaseInterstitialCounter();
}

TEST(VorelFramework, BeforeAHandlerAndWithoutAnAdServiceEveryOperationFollowsTheWithoutColumn) {
    // The facade's state is static and survives from one test to the next, so it is cleared to get
    // a true "no handler" start.
    VorelFramework::Reset();
    ExpectNoAdService("no handler");
    EXPECT_FALSE(VorelFramework::IsReady());
    EXPECT_FALSE(VorelFramework::ReadyToShowRating(true));
    EXPECT_EQ(VorelFramework::GetDayIndexAfterFirstOpen(), -1);
    EXPECT_EQ(VorelFramework::GetCurrentSession(), nullptr);
    EXPECT_EQ(VorelFramework::GetCurrentPlayer(), nullptr);
    EXPECT_EQ(VorelFramework::GetHalvexAccountId(), "");
    EXPECT_FALSE(VorelFramework::IsPlayerBanned());
    EXPECT_FALSE(VorelFramework::GetFeedNames().has_value());
    EXPECT_FALSE(VorelFramework::SendNotification("t", "b", std::optional<engine::DateTime>{}).has_value());
    EXPECT_FALSE(static_cast<bool>(VorelFramework::DeepLinkActivated()));
    VorelFramework::TrackEvent("nobody_hears_this");

    // Constructing the fake is enough to make the facade ready; Init is not called in this test.
    // Its ad service is still unset, so the same answers are expected as before.
    FakeFramework framework;
    EXPECT_TRUE(VorelFramework::IsReady());
    ExpectNoAdService("a handler without an ad service");
    // The analytics calls still run: the game-event forms skip only their ad calls.
    VorelFramework::OnGameStarted(3, "level_3", StartType::First);
    VorelFramework::OnGamePlayed(3, "level_3", EndType::Success);
    EXPECT_EQ(framework.analytics.calls, (std::vector<std::string>{"OnGameStarted 3", "OnGamePlayed 3"}));
    EXPECT_FALSE(VorelFramework::ReadyToShowRating(true)) << "no rating service";
}

TEST(VorelFramework, TesterSwitchesSkipTheAdServiceAndAnswerShown) {
    FakeFramework framework;
    FakeAdService ads;
    // The service would answer false, so a true result can come only from the switches. After the
    // interstitial switch is turned off, the false shows that the service was really asked.
    ads.showResult = false;
    framework.ads = &ads;
    std::vector<std::string> heard;
    // The returned handle has to be kept: the listener lives only as long as it does.
    auto interstitialShown = VorelFramework::OnInterstitialShown().AddListener(
        [&](bool shown) { heard.push_back(std::string("interstitial ") + (shown ? "1" : "0")); });
    auto rewardedShown = VorelFramework::OnRewardedShown().AddListener(
        [&](bool shown) { heard.push_back(std::string("rewarded ") + (shown ? "1" : "0")); });
    VorelFramework::Init();

    VorelFramework::IsInterstitialSkipped = true;
    VorelFramework::IsRewardedSkipped = true;
    std::vector<bool> results;
    VorelFramework::ShowInterstitial("Level", [&](bool shown) { results.push_back(shown); });
    VorelFramework::ShowRewardedVideo("Level", [&](bool rewarded) { results.push_back(rewarded); });
    EXPECT_EQ(results, (std::vector<bool>{true, true}));
    // The two switches differ here: a skipped interstitial still raises its shown event, while a
    // skipped rewarded video only answers its callback.
    EXPECT_EQ(heard, (std::vector<std::string>{"interstitial 1"})) << "a skipped rewarded video raises nothing";
    EXPECT_TRUE(ads.calls.empty()) << "the ad service is not asked";

    VorelFramework::IsInterstitialSkipped = false;
    VorelFramework::ShowInterstitial("Level", [&](bool shown) { results.push_back(shown); });
    EXPECT_EQ(ads.calls, (std::vector<std::string>{"ShowInterstitial Level"}));
    EXPECT_EQ(results.back(), false);
}

TEST(VorelFramework, HideBannerRaisesBannerFailedEvenWithNoBannerAndKeepsTheLoadedFlag) {
    // One counter runs through both halves of the test: 1 without a handler, 2 after hiding with
    // one, 3 after the service's own failure.
    int failed = 0;
    {
        VorelFramework::Reset();
        // The handle ends with this block, so the first listener is gone before the second is
        // added and no later event is counted twice.
        auto listener = VorelFramework::OnBannerFailed().AddListener([&] { ++failed; });
        VorelFramework::HideBanner();
        EXPECT_EQ(failed, 1) << "without a handler";
    }
    FakeFramework framework;
    FakeAdService ads;
    framework.ads = &ads;
    VorelFramework::Init();
    auto listener = VorelFramework::OnBannerFailed().AddListener([&] { ++failed; });
    // The first number becomes the banner height, the second the safe height.
    ads.OnBannerLoaded().Invoke(150, 180);
    EXPECT_TRUE(VorelFramework::IsBannerLoaded());
    EXPECT_EQ(VorelFramework::BannerHeight(), 150);
    EXPECT_EQ(VorelFramework::BannerSafeHeight(), 180);
    VorelFramework::HideBanner();
    EXPECT_EQ(failed, 2);
    EXPECT_EQ(ads.calls, (std::vector<std::string>{"HideBanner"}));
    EXPECT_TRUE(VorelFramework::IsBannerLoaded()) << "hiding is not failing";
    // This goes the other way round: the service raises the event, and the hook set by Init passes
    // it on and clears the loaded flag.
    ads.OnBannerFailed().Invoke();
    EXPECT_EQ(failed, 3);
    EXPECT_FALSE(VorelFramework::IsBannerLoaded());
}

TEST(VorelFramework, OnGamePlayedCountsTheGameForPacingOnlyWhenItMayShowAnAd) {
    FakeFramework framework;
    FakeAdService ads;
    framework.ads = &ads;
    // Init is not called in this test, because these calls go through the handler directly and
    // need no event hooks.
    VorelFramework::OnGamePlayed(1, "a", EndType::Fail, {}, /*canShowAd=*/false);
    GameEvent event;
    event.LevelIndex = 2;
    VorelFramework::OnGamePlayed(event, /*canShowAd=*/false);
    EXPECT_EQ(ads.interstitialCounter, 0);
    // Both forms reach the analytics even when no ad may be shown; the flag holds back only the
    // pacing count.
    EXPECT_EQ(framework.analytics.calls, (std::vector<std::string>{"OnGamePlayed 1", "OnGamePlayed 2"}));
    // Without the argument an ad is allowed, so the counter moves from 0 to 1.
    VorelFramework::OnGamePlayed(event);
    EXPECT_EQ(ads.interstitialCounter, 1);
    VorelFramework::OnGameStarted(event);
    // The list holds only the start call: the fake keeps the pacing count in its own counter and
    // not among its calls.
    EXPECT_EQ(ads.calls, (std::vector<std::string>{"OnGameStarted"}));
}

TEST(VorelFramework, InitReRaisesTheServicesEventsOnceAndAListenerThatWentIsNeverCalled) {
    FakeFramework framework;
    FakeAdService ads;
    framework.ads = &ads;
    std::vector<std::string> heard;
    // Returns the handle so that the caller can keep it; dropping it would end the listener at
    // once. The name is captured as a pointer, which is fine for the string literals passed in.
    auto add = [&](engine::Event<bool>& event, const char* name) {
        return event.AddListener(
            [&heard, name](bool flag) { heard.push_back(std::string(name) + (flag ? "1" : "0")); });
    };
    auto a = add(VorelFramework::OnRewardedShown(), "rewarded");
    auto b = add(VorelFramework::OnInterstitialShown(), "interstitial");
    auto c = add(VorelFramework::OnRewardedAvailabilityChanged(), "rewardedReady");
    auto d = add(VorelFramework::OnInterstitialAvailabilityChanged(), "interstitialReady");
    auto e = add(VorelFramework::OnApplicationPaused(), "paused");
    auto f = VorelFramework::OnImpressionTracked().AddListener(
        [&](const ImpressionData& impression) { heard.push_back("impression " + impression.Placement); });
    VorelFramework::Init();
    VorelFramework::Init();  // a second Init replaces the hooks: each event still arrives once

    ads.OnRewardedShown().Invoke(true);
    ads.OnInterstitialShown().Invoke(false);
    ads.OnRewardedAvailabilityChanged().Invoke(true);
    ads.OnInterstitialAvailabilityChanged().Invoke(false);
    // The events have three sources: pausing comes from the handler, impressions from its
    // analytics and the rest from the ad service. Init has to hook all of them.
    framework.OnApplicationPaused().Invoke(true);
    framework.analytics.OnImpressionTracked().Invoke(ImpressionData{"Rewarded", 0.02, "StandIn", "Shop", {}, ""});
    // Comparing the whole list also proves that nothing arrived twice after the second Init.
    EXPECT_EQ(heard, (std::vector<std::string>{"rewarded1", "interstitial0", "rewardedReady1", "interstitialReady0",
                                               "paused1", "impression Shop"}));

    heard.clear();
    a.Reset();
    ads.OnRewardedShown().Invoke(true);
    EXPECT_TRUE(heard.empty()) << "a listener whose handle went is not called";
}

TEST(VorelFramework, ResetForgetsTheHandlerSwitchesBannerAndListeners) {
    FakeFramework framework;
    FakeAdService ads;
    framework.ads = &ads;
    VorelFramework::Init();
    VorelFramework::IsRewardedSkipped = true;
    // Sets the loaded flag first, so that finding it false after Reset means something.
    ads.OnBannerLoaded().Invoke(1, 2);
    int heard = 0;
    // A persistent listener has no handle to let go of, so here Reset is what removes it. It
    // refers to a local counter and must be gone before the test ends.
    VorelFramework::OnBannerFailed().AddPersistentListener([&] { ++heard; });
    VorelFramework::Reset();
    // The fake handler still exists at this point; Reset only makes the facade forget it.
    EXPECT_EQ(VorelFramework::frameworkHandler(), nullptr);
    EXPECT_FALSE(VorelFramework::IsRewardedSkipped);
    EXPECT_FALSE(VorelFramework::IsBannerLoaded());
    // Tries both ways to the event, the facade's own raise and the service's event that Init had
    // hooked. Neither may reach the old listener.
    VorelFramework::HideBanner();
    ads.OnBannerFailed().Invoke();
    EXPECT_EQ(heard, 0);
}

// A headless engine for its store and calendar; the clock is set by each case.
class FirstOpenTest : public ::testing::Test {
protected:
    // The fake gets the engine's real store and clock, so the facade reads what the test writes
    // there.
    FirstOpenTest() {
        framework_.prefs = &engine_->Prefs();
        framework_.clock = &engine_->WallClock();
    }

    // Declaration order matters: the engine must exist before the pointer to it is taken, and the
    // fake, declared last, is destroyed before the store and clock it points to.
    testing::HeadlessEngine headless_;
    engine::Engine* engine_ = &headless_.Engine();
    FakeFramework framework_;
};

// The index is the age in seconds divided by 86400 and rounded down, not towards zero. A stored
// time one second ahead gives -1 / 86400, hence -1 where truncation would give 0, and one of 86401
// seconds ahead gives -2.
TEST_F(FirstOpenTest, TheDayIndexCountsWholeDaysFromTheStoredSecondRoundingDown) {
    using std::chrono::seconds;
    constexpr std::int64_t kDay = 24 * 60 * 60;
    const auto now = std::chrono::sys_days{std::chrono::year{2025} / 3 / 1} + std::chrono::hours{9};
    engine_->WallClock().Set(std::chrono::time_point_cast<engine::WallClock::Duration>(now));
    const std::int64_t nowSeconds = engine_->WallClock().UnixSeconds();
    struct Case {
        std::string stored;  // empty: nothing stored
        bool reads;
        int dayIndex;
    };
    // An unreadable value and a stored time slightly ahead both give day -1, so the index alone
    // cannot tell them apart; the "reads" column does.
    const std::vector<Case> cases = {
        {"", false, -1},
        {"not a number", false, -1},
        {"12.5", false, -1},
        {"99999999999999999999", false, -1},               // past 64 bits
        {std::to_string(nowSeconds), true, 0},             // this very second
        {std::to_string(nowSeconds - kDay + 1), true, 0},  // 24 h less a second ago
        {std::to_string(nowSeconds - kDay), true, 1},      // 24 h ago
        {std::to_string(nowSeconds - 2 * kDay + 1), true, 1},
        {" " + std::to_string(nowSeconds - 2 * kDay) + " ", true, 2},  // blanks around it still read
        {std::to_string(nowSeconds + 1), true, -1},                    // a clock set back: up to a day ahead is -1
        {std::to_string(nowSeconds + kDay), true, -1},
        {std::to_string(nowSeconds + kDay + 1), true, -2},  // and further ahead smaller still
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stored '" + c.stored + "'");
        if (c.stored.empty()) {
            // The store keeps its content between cases, so the empty case deletes the key instead
            // of writing an empty string.
            engine_->Prefs().DeleteKey(SaveKeys::kFirstOpenTime);
        } else {
            engine_->Prefs().SetString(SaveKeys::kFirstOpenTime, c.stored);
        }
        // Starts at -1 so that the zero expected on failure must have been written by the call.
        seconds time{-1};
        EXPECT_EQ(VorelFramework::TryGetTimeAfterFirstOpen(time), c.reads);
        if (!c.reads) {
            EXPECT_EQ(time, seconds::zero());
        }
        EXPECT_EQ(VorelFramework::GetDayIndexAfterFirstOpen(), c.dayIndex);
    }
    // The clock moving on moves the day.
    engine_->Prefs().SetString(SaveKeys::kFirstOpenTime, std::to_string(nowSeconds));
    // The stored second is now exactly 86400 seconds old, the first moment that counts as day 1.
    // The index is worked out from the clock at each call and not remembered.
    engine_->WallClock().Advance(std::chrono::hours{24});
    EXPECT_EQ(VorelFramework::GetDayIndexAfterFirstOpen(), 1);
}

}  // namespace
}  // namespace vorel
