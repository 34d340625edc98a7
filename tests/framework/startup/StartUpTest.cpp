// The framework's start-up against neighbours that succeed, fail or never answer: the exact
// "log_progress" lines, the second each guarded step gives up at, start-up going on after a
// guarded failure and ending early after any other, and the progress it reports.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/app/AppEvent.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "framework/startup/StartUpFixture.hpp"
#include "framework/startup/VorelFrameworkData.hpp"

namespace vorel::testing {
namespace {

// Splits on any whitespace, so a list may be spread over several string literals as long as a
// blank stands at each join; without it "halvex_session:1" and "halvex_privacy:0" would fuse into
// one word and match nothing. Empty text gives an empty list.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string word; in >> word;) lines.push_back(word);
    return lines;
}

// A whole start-up, every step succeeding, with the calendar on.
const char* const kFullStartUp =
    "deeplink_init:0 deeplink_init:1 halvex_init:0 halvex_init:1 halvex_session:0 halvex_session:1 "
    "halvex_privacy:0 halvex_privacy:1 analytics_init:0 analytics_init:1 halvex_analytics:0 halvex_analytics:1 "
    "halvex_appconfiguration:0 halvex_appconfiguration:1 halvex_storage:0 halvex_storage:1 halvex_assets:0 "
    "halvex_assets:1 beacon_app_init:0 beacon_app_init:1 halvex_player_comm:0 halvex_player_comm:1 "
    "halvex_event_calendar:0 halvex_event_calendar:1 halvex_common_await:0 halvex_common_await:1 "
    "ads_service_install:0 ads_service_install:1 ads_service_init:0 ads_service_init:1 rating_service_init:0 "
    "notification_service_init:0";

// One row arranges the neighbours and states what start-up must log. A row with givesUp null
// leaves startsAt and seconds unread, so they are just filled with null and 0.
struct Case {
    const char* name;
    // A plain function pointer, so the lambdas in the table can capture nothing and reach the
    // neighbours through the fixture they are handed. It runs before Start, while the outcomes can
    // still be set.
    void (*arrange)(StartUpFixture&);
    // Compared with the whole log for the full start-up and for rows that end early; for the other
    // rows it is one unbroken run somewhere inside the log.
    const char* lines;     // every log_progress line, in order
    const char* givesUp;   // the failed line of a guarded step that times out, or null
    const char* startsAt;  // the line its wait began at
    double seconds;        // how long it waited
    bool endsEarly;        // an unguarded failure
};

// In these lines ":0" opens a step, ":1" closes it and ":2" marks it failed or timed out. Player
// messages and the calendar log ":1" even when they hang, because their result is awaited later:
// the failure shows up as "halvex_common_await:2", while the wait is measured from the step's own
// ":0" line.
const Case kCases[] = {
    {"every step succeeds", [](StartUpFixture&) {}, kFullStartUp, nullptr, nullptr, 0, false},
    {"the login never ends", [](StartUpFixture& f) { f.session->init = Outcome::Hang; },
     "deeplink_init:0 deeplink_init:1 halvex_init:0 halvex_init:1 halvex_session:0 halvex_session:2 "
     "halvex_privacy:0 halvex_privacy:1",
     "halvex_session:2", "halvex_session:0", 5, false},
    {"the login fails", [](StartUpFixture& f) { f.session->init = Outcome::Fail; },
     "halvex_init:1 halvex_session:0 halvex_session:2 halvex_privacy:0", nullptr, nullptr, 0, false},
    {"the backend analytics fail", [](StartUpFixture& f) { f.halvexAnalytics->init = Outcome::Fail; },
     "analytics_init:1 halvex_analytics:0 halvex_analytics:2 halvex_appconfiguration:0", nullptr, nullptr, 0, false},
    {"the configuration never comes", [](StartUpFixture& f) { f.appConfiguration->init = Outcome::Hang; },
     "halvex_appconfiguration:0 halvex_appconfiguration:2 halvex_storage:0", "halvex_appconfiguration:2",
     "halvex_appconfiguration:0", 10, false},
    {"storage and assets fail after they started",
     [](StartUpFixture& f) {
         // Both steps still log ":1" here, since that line says they were started and not that
         // they finished. Their errors go to the log, which
         // UnawaitedStartsThatFailAreLoggedNotLost checks.
         f.storage->init = Outcome::Fail;
         f.assets->init = Outcome::Fail;
     },
     "halvex_storage:0 halvex_storage:1 halvex_assets:0 halvex_assets:1 beacon_app_init:0", nullptr, nullptr, 0, false},
    {"the vendor app never starts", [](StartUpFixture& f) { f.analytics->appInit = HangingAppInit; },
     "beacon_app_init:0 beacon_app_init:2 halvex_player_comm:0", "beacon_app_init:2", "beacon_app_init:0", 5, false},
    {"player messages never come", [](StartUpFixture& f) { f.playerComm->init = Outcome::Hang; },
     "halvex_player_comm:0 halvex_player_comm:1 halvex_event_calendar:0 halvex_event_calendar:1 "
     "halvex_common_await:0 halvex_common_await:2 ads_service_install:0",
     "halvex_common_await:2", "halvex_player_comm:0", 5, false},
    {"the calendar never comes", [](StartUpFixture& f) { f.calendar->init = Outcome::Hang; },
     "halvex_event_calendar:1 halvex_common_await:0 halvex_common_await:2", "halvex_common_await:2",
     "halvex_event_calendar:0", 5, false},
    {"the ad start fails", [](StartUpFixture& f) { f.ads->init = [] { return Act(Outcome::Fail, "no ads"); }; },
     "ads_service_install:1 ads_service_init:0 ads_service_init:2 rating_service_init:0", nullptr, nullptr, 0, false},
    {"the backend SDK fails to start", [](StartUpFixture& f) { f.halvex->init = Outcome::Fail; },
     "deeplink_init:0 deeplink_init:1 halvex_init:0", nullptr, nullptr, 0, true},
    {"the terms fail", [](StartUpFixture& f) { f.privacy->init = Outcome::Fail; },
     "deeplink_init:0 deeplink_init:1 halvex_init:0 halvex_init:1 halvex_session:0 halvex_session:1 "
     "halvex_privacy:0",
     nullptr, nullptr, 0, true},
};

// Whether `part` appears in `whole` as one run of consecutive lines.
bool HasRun(const std::vector<std::string>& whole, const std::vector<std::string>& part) {
    if (part.empty()) return true;
    // The sizes are added, not subtracted, because they are unsigned: with 2 lines in whole and 3
    // in part, 2 - 3 would wrap to a huge bound, whereas 0 + 3 <= 2 is false and the loop ends at
    // once. The bound also keeps std::equal, which is given no end for whole, inside it.
    for (std::size_t i = 0; i + part.size() <= whole.size(); ++i) {
        if (std::equal(part.begin(), part.end(), whole.begin() + static_cast<std::ptrdiff_t>(i))) return true;
    }
    return false;
}

TEST(FrameworkStartUp, EachStepsOutcomeGivesItsLinesAndAGuardedStepGivesUpAtItsTimeOut) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // Built anew for each row, so an outcome set by one row cannot leak into the next. The
        // calendar is switched on because several rows expect its lines.
        StartUpFixture f(R"({"hasHalvexLiveOpsCalendar": true})");
        c.arrange(f);
        // A failed ASSERT leaves the whole test function, so the rows after this one are not run.
        ASSERT_TRUE(f.Start()) << "start-up never ended";
        const std::vector<std::string> lines = f.analytics->Progress();
        const std::vector<std::string> expected = Lines(c.lines);
        // This compares addresses, not text: the first row holds the very pointer kFullStartUp,
        // which singles it out. Rows that end early also need the exact list, as that proves
        // nothing was logged after the failing step.
        if (c.lines == kFullStartUp || c.endsEarly) {
            EXPECT_EQ(lines, expected);
        } else {
            EXPECT_TRUE(HasRun(lines, expected)) << ::testing::PrintToString(lines);
            // A guarded failure goes on to the end of start-up.
            EXPECT_EQ(lines.back(), "notification_service_init:0") << ::testing::PrintToString(lines);
        }
        if (c.givesUp) {
            // For "player messages never come" this is the time of "halvex_common_await:2" minus
            // that of "halvex_player_comm:0", expected to be 5 although the common wait opened
            // later than that line.
            const double waited = f.analytics->TimeOf(c.givesUp) - f.analytics->TimeOf(c.startsAt);
            // The tolerance is 1.5 / 60 = 0.025 s, a frame and a half at 60 frames a second,
            // because a time-out can only be noticed on a frame.
            EXPECT_NEAR(waited, c.seconds, 1.5 / 60) << c.givesUp;
        }
        // However it went, the facade is hooked and start-up has ended.
        EXPECT_TRUE(VorelFramework::IsReady());
        // Comparing with endsEarly checks both directions: the message must be there after an
        // unguarded failure and must be absent otherwise.
        EXPECT_EQ(f.Logged("[VorelFramework] VorelFramework Init Exception."), c.endsEarly);
        // rfind with position 0 is a starts-with test, and the empty check keeps front() valid.
        // The prefix matters, since a configuration that times out also records a crash, under
        // another text, without ending start-up.
        EXPECT_EQ(!f.analytics->crashes.empty() &&
                      f.analytics->crashes.front().rfind("VorelFramework Init Exception. ", 0) == 0,
                  c.endsEarly);
    }
}

TEST(FrameworkStartUp, AFullStartUpReportsProgressInTenthsFromThreeToOne) {
    StartUpFixture f;
    std::vector<float> reported;
    f.Engine().RunFrames(0);
    // The scene is loaded by hand here, not through Start, to leave room for adding the listener
    // between the handler's creation and the end of start-up.
    f.Engine().Scenes().LoadSceneAsync(StartUpFixture::kSceneName, engine::LoadSceneMode::Single);
    // The handler is made when the scene wakes: listen from its creation on, as the loading screen does.
    engine::HookHandle listening;
    ASSERT_TRUE(f.Engine().RunUntil(
        [&] {
            // The predicate doubles as the place to hook in: Handler() is null until the scene
            // wakes, and the IsActive check stops later calls from adding the listener again.
            if (!listening.IsActive() && f.Handler())
                listening = f.Handler()->LoadingProgress().AddListener([&](float p) { reported.push_back(p); });
            return f.Handler() && f.Handler()->IsInitialized();
        },
        30));
    // An exact comparison of floats and of their count: a repeated step, a skipped tenth or a sum
    // that drifts from the literal would fail.
    EXPECT_EQ(reported, (std::vector<float>{0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f}));
}

TEST(FrameworkStartUp, WithoutTheConfigurationStepNothingOfItIsLoggedOrReported) {
    StartUpFixture f(R"({"hasHalvexConfiguration": false})");
    // Set to fail on purpose: if the step ran in spite of the setting, it would leave a trace in
    // the lines or the crashes.
    f.appConfiguration->init = Outcome::Fail;
    ASSERT_TRUE(f.Start());
    for (const std::string& line : f.analytics->Progress()) EXPECT_EQ(line.find("appconfiguration"), std::string::npos);
    EXPECT_TRUE(f.analytics->crashes.empty());
    // The storage line directly follows the analytics line, so nothing was logged where the
    // configuration step would stand.
    EXPECT_TRUE(HasRun(f.analytics->Progress(), Lines("halvex_analytics:1 halvex_storage:0")));
}

TEST(FrameworkStartUp, AConfigurationThatFailsIsReportedAsACrashAndTheRestGoesOn) {
    StartUpFixture f;
    f.appConfiguration->init = Outcome::Hang;
    ASSERT_TRUE(f.Start());
    // The whole list is compared, so the time-out must be recorded once and be the only crash.
    EXPECT_EQ(f.analytics->crashes,
              (std::vector<std::string>{"Halvex AppConfiguration Timeout or Exception. timed out"}));
    EXPECT_EQ(f.analytics->Progress().back(), "notification_service_init:0");
}

TEST(FrameworkStartUp, TimeOutsCountUnscaledTimeSoAStoppedGameCannotStallStartUp) {
    StartUpFixture f;
    f.session->init = Outcome::Hang;
    // With a scale of 0 scaled time stands still, so a time-out counted in it would never come and
    // Start would fail. The 5 seconds below must therefore pass in unscaled time.
    f.Engine().GetTime().SetTimeScale(0);
    ASSERT_TRUE(f.Start());
    EXPECT_NEAR(f.analytics->TimeOf("halvex_session:2") - f.analytics->TimeOf("halvex_session:0"), 5, 1.5 / 60);
    EXPECT_EQ(f.analytics->Progress().back(), "notification_service_init:0");
}

TEST(FrameworkStartUp, UnawaitedStartsThatFailAreLoggedNotLost) {
    StartUpFixture f;
    f.storage->init = Outcome::Fail;
    f.assets->init = Outcome::Fail;
    f.notifications->init = Outcome::Fail;
    ASSERT_TRUE(f.Start());
    // Each message joins the step's name to the error text of the neighbour that failed, so both
    // have to survive to the log.
    EXPECT_TRUE(f.Logged("halvex_storage failed: storage down"));
    EXPECT_TRUE(f.Logged("halvex_assets failed: assets down"));
    EXPECT_TRUE(f.Logged("notification_service_init failed: no channel"));
}

TEST(FrameworkStartUp, ConsentAnalyticsAndThePlayersStoredValues) {
    StartUpFixture f;
    f.session->ready = true;
    ASSERT_TRUE(f.Start());
    VorelFrameworkHandler& handler = *f.Handler();
    // The fixed consent and tracking answer of this platform.
    EXPECT_TRUE(handler.AdsConsent());
    EXPECT_TRUE(handler.AnalyticsConsent());
    EXPECT_EQ(handler.TrackingResult(), AppTrackingResult::Authorized);
    EXPECT_TRUE(handler.IsAdvertiserTrackingEnabled());
    EXPECT_TRUE(f.Logged("[VorelFramework] Ads Consent:True"));
    EXPECT_TRUE(f.Logged("[VorelFramework] Analytics Consent:True"));
    // Analytics start before the tracking answer is known; the ads get the consent.
    EXPECT_EQ(f.analytics->calls.front(), "Init 10");
    EXPECT_EQ(f.ads->calls.front(), "SetConsent 1");
    EXPECT_EQ(f.session->loginsStarted, 1);
    EXPECT_EQ(f.session->erasureChecks, 1) << "a ready session checks erasure";
    EXPECT_EQ(f.rating->initialized, 1);
    EXPECT_EQ(f.analytics->userProperties.at("app_config_hash"), "77");
    const engine::PlayerPrefs& prefs = f.Engine().Prefs();
    EXPECT_FALSE(VorelFrameworkData::IsNewUser(prefs));
    EXPECT_EQ(VorelFrameworkData::SessionCount(prefs), 1);

    // The pause reaches every service in its order, the handler's own event first.
    std::vector<std::string> order;
    auto heard = handler.OnApplicationPaused().AddListener([&](bool) { order.push_back("event"); });
    // Emptied so that the list compared below holds just what the pause caused. The ads' calls are
    // kept, which is why only their last entry is checked.
    f.analytics->calls.clear();
    f.Engine().App().PushEvent(engine::AppEvent{engine::AppEventType::Pause});
    f.Engine().RunFrames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"event"}));
    EXPECT_EQ(f.analytics->calls, (std::vector<std::string>{"Paused"}));
    EXPECT_EQ(f.ads->calls.back(), "Paused");
    // The same pause arrives with opposite flags: the backend is told paused = true, the
    // notifications focus = false.
    EXPECT_EQ(f.halvex->pauses, (std::vector<bool>{true}));
    EXPECT_EQ(f.notifications->focus, (std::vector<bool>{false}));
}

}  // namespace
}  // namespace vorel::testing
