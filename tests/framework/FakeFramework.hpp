/*
 * Lets code under test use its usual facade calls while the test sets the answers and reads back
 * what was asked. The framework fake owns its analytics, which sort what they get into events,
 * other calls, user properties and crashes. Ads and the other optional services are plain pointers
 * that the test sets and keeps alive. The ad fake answers from two flags and runs its callbacks
 * before a show returns. The framework fake must exist before the code reaches for the facade, and
 * only one at a time, since the handler is shared and the end of any one resets it.
 */
#pragma once
// FakeFramework: a framework handler for tests of code that reaches the framework through its
// facade. It registers itself with VorelFramework while it lives (and resets the facade when it
// goes), records every analytics call, and holds an ad service only when a test gives it one.
//
//   vorel::testing::FakeFramework framework;
//   button.Click();
//   EXPECT_EQ(framework.analytics.events[0].Name, "button_clicked");

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/engagementcontracts/AnalyticsAppWrapper.hpp"
#include "core/engagementcontracts/CrashReportWrapper.hpp"
#include "core/engagementcontracts/ProgressionAnalyticsWrapper.hpp"
#include "core/engagementcontracts/VorelAnalytics.hpp"
#include "engine/sdk/AnalyticsRecorder.hpp"
#include "framework/facade/IVorelFrameworkHandler.hpp"
#include "framework/facade/VorelFramework.hpp"

namespace vorel::testing {

// Every call of the analytics facade, in order: events as the recorder would hold them, and the
// other calls by name.
class FakeAnalytics final : public VorelAnalytics,
                            public AnalyticsAppWrapper,
                            public CrashReportWrapper,
                            public ProgressionAnalyticsWrapper {
public:
    // Runs in step with eventTimes: entry i of one belongs to entry i of the other. A test that
    // clears this list has to clear the times as well, or TimeOf pairs events with the wrong
    // times.
    std::vector<engine::AnalyticsEvent> events;
    // When each event came, by `clock` (unscaled seconds, say) when a test sets one.
    std::vector<double> eventTimes;
    // Read once for each event, as it is recorded. Without a clock every time is 0, so TimeOf can
    // then tell that a line came but not when.
    std::function<double()> clock;
    // The vendor app's start; succeeds at once unless a test gives another.
    std::function<engine::Task<bool>()> appInit;
    // A line is the name of the call and those arguments the fake keeps: SetLevelId(3, "abc")
    // becomes "SetLevelId 3 abc". Start and end types, parameters and progression events are
    // dropped.
    std::vector<std::string> calls;
    // The last value set for a key wins. A property set to no value is kept as the text null,
    // which tells it from a key that was never set.
    std::map<std::string, std::string> userProperties;
    // Only the message is kept: the exception comes as a reference to its base class, so copying
    // it would cut off the derived part.
    std::vector<std::string> crashes;

    // The two digits are consent and then tracking, so consent without tracking gives "Init 10".
    void Init(bool consent, bool tracking) override {
        calls.push_back(std::string("Init ") + (consent ? "1" : "0") + (tracking ? "1" : "0"));
    }
    void TrackEvent(std::string_view name) override { Record({std::string(name), {}}); }
    void TrackEvent(std::string_view name, const AnalyticsParameters& parameters) override {
        Record({std::string(name), parameters});
    }
    // The step goes first and the status second, because Progress and TimeOf read them by
    // position. The status is widened to std::int64_t, the type they ask the variant for; with a
    // plain int in it std::get would throw.
    void TrackLogProgress(std::string_view progress, int status) override {
        Record({std::string(kLogProgressEvent),
                {{std::string(kProgressNameParam), std::string(progress)},
                 {std::string(kProgressStatusParam), std::int64_t{status}}}});
    }
    void TrackProgression(std::string_view name, const ProgressionEvent&) override {
        calls.push_back("TrackProgression " + std::string(name));
    }
    void SetLevelId(int levelIndex, std::string_view levelId) override {
        calls.push_back("SetLevelId " + std::to_string(levelIndex) + " " + std::string(levelId));
    }
    void LogPostInstallEvent(std::string_view name) override {
        calls.push_back("LogPostInstallEvent " + std::string(name));
    }
    // This form and the one that takes a GameEvent leave the same line, so a test need not know
    // which of them the code used. OnGamePlayed works the same way.
    void OnGameStarted(int levelIndex, std::string_view, StartType, const AnalyticsParameters&) override {
        calls.push_back("OnGameStarted " + std::to_string(levelIndex));
    }
    void OnGameStarted(const GameEvent& e) override {
        calls.push_back("OnGameStarted " + std::to_string(e.LevelIndex));
    }
    void OnGamePlayed(int levelIndex, std::string_view, EndType, const AnalyticsParameters&) override {
        calls.push_back("OnGamePlayed " + std::to_string(levelIndex));
    }
    void OnGamePlayed(const GameEvent& e) override { calls.push_back("OnGamePlayed " + std::to_string(e.LevelIndex)); }
    void SetCurrentScene(std::string_view scene) override { calls.push_back("SetCurrentScene " + std::string(scene)); }
    void TrackCrash(const std::exception& error) override { crashes.emplace_back(error.what()); }
    void SetUserProperty(std::string_view key, const std::optional<AnalyticsValue>& value, bool) override {
        userProperties[std::string(key)] = value ? AnalyticsValueText(*value) : "null";
    }
    // Passes each entry to the single setter, so both ways leave the same text in the map. Keys
    // that are not in the given set stay as they were.
    void SetUserProperties(const std::map<std::string, std::optional<AnalyticsValue>>& properties, bool r) override {
        for (const auto& [key, value] : properties) SetUserProperty(key, value, r);
    }
    void OnApplicationPaused(bool paused) override { calls.push_back(paused ? "Paused" : "Resumed"); }
    // This one object is also its own three wrappers, so calls made through any of them land in
    // the same lists.
    AnalyticsAppWrapper& AppWrapper() override { return *this; }
    CrashReportWrapper& CrashReport() override { return *this; }
    ProgressionAnalyticsWrapper& ProgressionAnalytics() override { return *this; }

    std::string_view VendorName() const override { return "Beacon"; }
    // The vendor's start, not to be confused with the Init that takes consent and tracking: this
    // one is awaited and leaves no line in calls.
    engine::Task<bool> Init() override { return appInit ? appInit() : Succeed(); }
    // This call and the two after it ignore their arguments and leave no trace, so a test cannot
    // check them through the fake.
    void InitKeys(bool) override {}
    void SetCustomKey(std::string_view, std::string_view) override {}
    void PrepareProgressionAnalytics(std::string_view, std::string_view, std::string_view) override {}

    // "step:status" of every log_progress event, in order.
    std::vector<std::string> Progress() const {
        std::vector<std::string> lines;
        for (const auto& e : events) {
            if (e.Name != kLogProgressEvent) continue;
            // Turns a step "login" with status 1 into "login:1". An event of this name sent
            // through TrackEvent needs the same two parameters in the same order and of the same
            // types to be read here.
            lines.push_back(std::get<std::string>(e.Parameters[0].Value) + ":" +
                            std::to_string(std::get<std::int64_t>(e.Parameters[1].Value)));
        }
        return lines;
    }
    // When the log_progress line "step:status" came; -1 when it did not.
    double TimeOf(const std::string& line) const {
        // Counts all events and not just the progress ones, since eventTimes has an entry for each
        // of them. If a line came more than once, the time of the first is returned.
        std::size_t i = 0;
        for (const auto& e : events) {
            if (e.Name == kLogProgressEvent && i < eventTimes.size() &&
                std::get<std::string>(e.Parameters[0].Value) + ":" +
                        std::to_string(std::get<std::int64_t>(e.Parameters[1].Value)) ==
                    line)
                return eventTimes[i];
            ++i;
        }
        // Negative so that it differs from 0, the time an event gets when no clock is set.
        return -1;
    }

    // The names of the recorded events, in order.
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& e : events) names.push_back(e.Name);
        return names;
    }

private:
    // All the ways of tracking an event end here, which keeps the events and their times equally
    // long.
    void Record(engine::AnalyticsEvent event) {
        events.push_back(std::move(event));
        eventTimes.push_back(clock ? clock() : 0.0);
    }
    // A coroutine so that the result is a Task; it has nothing to wait for.
    static engine::Task<bool> Succeed() { co_return true; }
};

// An ad service that answers as it is told and records what it was asked, by name.
class FakeAdService final : public AdService {
public:
    // The Has and CanShow queries, the banner height and the seconds since the last ad add no
    // line, so a test can compare the whole list with the actions it expects.
    std::vector<std::string> calls;
    // Answers the queries only: a show goes ahead and reports showResult even when this is false.
    bool loaded = true;      // Has*, CanShowInterstitial
    bool showResult = true;  // what a show reports
    int interstitialCounter = 0;
    // The ad start; succeeds at once unless a test gives another.
    std::function<engine::Task<>()> init;

    void SetConsent(bool consent) override { calls.push_back(consent ? "SetConsent 1" : "SetConsent 0"); }
    // The line is added at the call itself, before the returned task is awaited, so it is there
    // even if the given start never finishes.
    engine::Task<> Init(engine::Transform&) override {
        calls.push_back("Init");
        return init ? init() : Done();
    }
    static engine::Task<> Done() { co_return; }
    void OnApplicationPaused(bool paused) override { calls.push_back(paused ? "Paused" : "Resumed"); }
    void OnGameStarted() override { calls.push_back("OnGameStarted"); }
    void Dispose() override { calls.push_back("Dispose"); }
    void ShowBanner() override { calls.push_back("ShowBanner"); }
    void HideBanner() override { calls.push_back("HideBanner"); }
    void StartAutoRefresh() override { calls.push_back("StartAutoRefresh"); }
    void StopAutoRefresh() override { calls.push_back("StopAutoRefresh"); }
    void DestroyAds() override { calls.push_back("DestroyAds"); }
    // Reports a banner 150 high at any time, whether or not ShowBanner was called.
    bool TryGetBannerHeight(float& height, bool) override {
        height = 150;
        return true;
    }
    bool HasPortfolio(std::string_view) override { return loaded; }
    bool HasRewardedVideo(std::string_view) override { return loaded; }
    bool HasInterstitial(std::string_view) override { return loaded; }
    bool CanShowInterstitial(std::string_view) override { return loaded; }
    // Start and then done run before this returns, so code that changes its state after asking for
    // the ad sees its callbacks come first. The line is recorded ahead of both, which puts calls
    // made from inside a callback after it in the list.
    void ShowInterstitial(const std::string& placement, CompleteCallback done, StartCallback start, bool,
                          const AnalyticsParameters&) override {
        calls.push_back("ShowInterstitial " + placement);
        if (start) start();
        if (done) done(showResult);
    }
    void ForceToShowInterstitial(CompleteCallback done) override {
        calls.push_back("ForceToShowInterstitial");
        if (done) done(showResult);
    }
    void ShowRewarded(const std::string& placement, CompleteCallback done, const AnalyticsParameters&) override {
        calls.push_back("ShowRewarded " + placement);
        if (done) done(showResult);
    }
    // Unlike the interstitial, this drops the start callback and runs only the completion.
    void ShowPortfolio(const std::string& placement, CompleteCallback done, StartCallback,
                       const AnalyticsParameters&) override {
        calls.push_back("ShowPortfolio " + placement);
        if (done) done(showResult);
    }
    void ShowMediationDebugger() override { calls.push_back("ShowMediationDebugger"); }
    int GetSecondsSinceLastAd() override { return 42; }
    // Kept as a number and not in calls, so it does not disturb a comparison of the list.
    void IncreaseInterstitialCounter() override { ++interstitialCounter; }
};

// Services the test did not set are handed out as null, so the code under test meets a framework
// without them. Settings, store and clock are returned by reference and cannot be null: the
// settings getter throws std::logic_error at every call, the other two until the test sets their
// pointer.
class FakeFramework final : public IVorelFrameworkHandler {
public:
    FakeAnalytics analytics;
    // Not owned, like the other pointers here. It is read anew at each call of its getter, so a
    // test may set or change it after the fake is made.
    AdService* ads = nullptr;
    // The backend session, only when a test gives one.
    vorel::HalvexSessionService* halvexSession = nullptr;
    vorel::RatingService* rating = nullptr;
    vorel::NotificationService* notifications = nullptr;
    engine::PlayerPrefs* prefs = nullptr;
    const engine::WallClock* clock = nullptr;
    bool initialized = true;

    // The fields already have their values when the body runs, so the facade gets a complete
    // object.
    FakeFramework() { VorelFramework::RegisterHandler(*this); }
    ~FakeFramework() override { VorelFramework::Reset(); }
    // The facade is given this very object; a copy would not be registered, yet its destructor
    // would reset the facade while the first one still lives.
    FakeFramework(const FakeFramework&) = delete;
    FakeFramework& operator=(const FakeFramework&) = delete;

    bool IsInitialized() const override { return initialized; }
    engine::LoadingProgress& LoadingProgress() override { return progress_; }
    // The event belongs to the fake, so a test can raise a pause through the same getter the code
    // subscribes with.
    engine::Event<bool>& OnApplicationPaused() override { return paused_; }
    VorelFrameworkSettings& FrameworkSettings() override { throw std::logic_error("FakeFramework: no settings"); }
    AdService* AdsService() override { return ads; }
    VorelAnalytics* AnalyticsService() override { return &analytics; }
    vorel::RatingService* RatingService() override { return rating; }
    vorel::NotificationService* NotificationService() override { return notifications; }
    IAppIconSwitcher* IconSwitcher() override { return nullptr; }
    vorel::HalvexSessionService* HalvexSessionService() override { return halvexSession; }
    vorel::HalvexStorageService* HalvexStorageService() override { return nullptr; }
    vorel::HalvexAssetsService* HalvexAssetsService() override { return nullptr; }
    vorel::HalvexPlayerCommService* HalvexPlayerCommService() override { return nullptr; }
    vorel::HalvexLiveOpsCalendar* HalvexLiveOpsCalendar() override { return nullptr; }
    vorel::DeepLinkService* DeepLinkService() override { return nullptr; }
    engine::PlayerPrefs& Prefs() override {
        if (!prefs) throw std::logic_error("FakeFramework: no store");
        return *prefs;
    }
    const engine::WallClock& WallClock() override {
        if (!clock) throw std::logic_error("FakeFramework: no clock");
        return *clock;
    }

private:
    engine::LoadingProgress progress_;
    engine::Event<bool> paused_;
};

}  // namespace vorel::testing
