/*
 * Lets a test steer start-up through shared fake services and then read what happened from the
 * same objects. The test builds a StartUpFixture, sets outcomes on its fakes and calls Start(),
 * which loads the registered scene; only then are the fakes bound into the container and called.
 * Their counters, the recorded analytics lines and logLines hold the results. The log sink and the
 * VorelFramework facade are process-wide, so fixtures must not overlap, and the destructor clears
 * both.
 */
#pragma once
// StartUpFixture: the framework's start-up on a headless engine against neighbours that each
// succeed, fail or never answer, as a test sets them. A scene of its own (or one named as the
// main scene, for the version gate) carries the game's framework injector; the analytics facade
// records each "log_progress" line with the unscaled second it came at.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/FrameworkScenes.hpp"
#include "core/backendcontracts/HalvexAnalyticsService.hpp"
#include "core/backendcontracts/HalvexAppConfiguration.hpp"
#include "core/backendcontracts/HalvexAssetsService.hpp"
#include "core/backendcontracts/HalvexHandler.hpp"
#include "core/backendcontracts/HalvexLiveOpsCalendar.hpp"
#include "core/backendcontracts/HalvexPlayerCommService.hpp"
#include "core/backendcontracts/HalvexPrivacyService.hpp"
#include "core/backendcontracts/HalvexSessionService.hpp"
#include "core/backendcontracts/HalvexStorageService.hpp"
#include "core/engagementcontracts/IAppTrackingService.hpp"
#include "core/engagementcontracts/NotificationService.hpp"
#include "core/engagementcontracts/RatingService.hpp"
#include "core/engagementcontracts/VorelAnalytics.hpp"
#include "engine/app/Time.hpp"
#include "engine/core/Files.hpp"
#include "engine/core/Log.hpp"
#include "engine/di/Container.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/task/Waits.hpp"
#include "framework/FakeFramework.hpp"
#include "framework/facade/VorelFramework.hpp"
#include "framework/startup/VorelFrameworkHandler.hpp"
#include "support/HeadlessEngine.hpp"

namespace vorel::testing {

// Fail and Hang are separate because start-up meets them differently: an exception arrives and can
// be caught, whereas a hang gives nothing to react to but the passing of time.
enum class Outcome { Succeed = 0, Fail = 1, Hang = 2 };

// A start that succeeds at once, fails with `what`, or never ends.
inline engine::Task<> Act(Outcome outcome, std::string what) {
    // The co_await below makes the whole function a coroutine, so this exception goes through the
    // task's promise instead of leaving an ordinary call. `what` is taken by value and therefore
    // lives in the coroutine frame, even when the caller passed a temporary.
    if (outcome == Outcome::Fail) throw std::runtime_error(what);
    // The condition is never true, so the wait does not finish. Succeed passes both tests and ends
    // the task at once.
    if (outcome == Outcome::Hang) co_await engine::WaitUntil([] { return false; });
}

// A vendor app that never comes up.
inline engine::Task<bool> HangingAppInit() {
    co_await Act(Outcome::Hang, "");
    // Not reached, but a Task<bool> needs a value on its normal path.
    co_return true;
}

// ---- The neighbours, each with the outcome of its start -----------------------------------------

struct FakeHalvexHandler final : HalvexHandler {
    Outcome init = Outcome::Succeed;
    std::vector<bool> pauses;
    void Init() override {
        // A synchronous call has no task to leave open, so Hang acts like Succeed here;
        // FakeHalvexAnalytics does the same.
        if (init == Outcome::Fail) throw std::runtime_error("halvex down");
    }
    // Kept in order of arrival, so a test can check the sequence of pauses and resumes as well as
    // their number.
    void OnApplicationPaused(bool paused) override { pauses.push_back(paused); }
};

// Starting a login only counts it. `ready` stays as the test set it, so neither Init nor
// StartLogin makes the session ready by itself.
struct FakeSession final : HalvexSessionService {
    Outcome init = Outcome::Succeed;
    bool ready = false;
    int loginsStarted = 0;
    int erasureChecks = 0;
    engine::Task<> Init() override { return Act(init, "login failed"); }
    void StartLogin() override { ++loginsStarted; }
    bool IsReady() const override { return ready; }
    engine::Task<> CheckErasure() override {
        // This is a plain function that hands back a task, so the check is counted when it is
        // called, whether or not the task is awaited.
        ++erasureChecks;
        return Act(Outcome::Succeed, "");
    }
    // The type needs its namespace because inside this class the bare name Session finds the
    // method.
    std::shared_ptr<vorel::Session> Session() const override { return nullptr; }
    std::string GetHalvexAccountId() const override { return {}; }
    void EraseUser() override {}
    bool IsPlayerBanned() const override { return false; }
    engine::DateTime GetBannedUntil() const override { return {}; }
};

struct FakePrivacy final : HalvexPrivacyService {
    Outcome init = Outcome::Succeed;
    engine::Task<> Init() override { return Act(init, "terms refused"); }
};

struct FakeHalvexAnalytics final : HalvexAnalyticsService {
    Outcome init = Outcome::Succeed;
    void Init() override {
        if (init == Outcome::Fail) throw std::runtime_error("no profile");
    }
};

struct FakeAppConfiguration final : HalvexAppConfiguration {
    Outcome init = Outcome::Succeed;
    engine::Task<> Init() override {
        // Listeners run inside the call to Init, before the caller has a task to await. With Fail
        // or Hang the event is not raised, so whatever waits for it gets no configuration from
        // this fake.
        if (init == Outcome::Succeed) OnConfigSet().Invoke({});
        return Act(init, "config broken");
    }
    int ConfigHash() const override { return 77; }
};

// Only Init follows the outcome. Reads and writes complete at once with a default-constructed
// payload, and nothing written is kept for a later read.
struct FakeStorage final : HalvexStorageService {
    Outcome init = Outcome::Succeed;
    engine::Task<> Init() override { return Act(init, "storage down"); }
    bool IsReady() const override { return false; }
    engine::Task<StoragePayload<nlohmann::json>> GetJson(std::string) override {
        co_return StoragePayload<nlohmann::json>{};
    }
    engine::Task<StoragePayload<nlohmann::json>> GetJson(std::vector<std::string>, std::string) override {
        co_return StoragePayload<nlohmann::json>{};
    }
    engine::Task<StoragePayload<nlohmann::json>> SetJson(std::string, nlohmann::json, JsonConflictResolver,
                                                         UploadMode) override {
        co_return StoragePayload<nlohmann::json>{};
    }
};

// The load calls end at once with false and drop their callbacks, so code that waits for a
// success, error or progress callback hears nothing. IsReady stays false even after a successful
// Init.
struct FakeAssets final : HalvexAssetsService {
    Outcome init = Outcome::Succeed;
    engine::Task<> Init() override { return Act(init, "assets down"); }
    bool IsReady() const override { return false; }
    bool IsMetaDataFetched() const override { return false; }
    engine::Task<bool> LoadMetaData(SuccessCallback, ErrorCallback, engine::CancellationToken) override {
        co_return false;
    }
    engine::Task<bool> Load(std::vector<std::string>, SuccessCallback, ErrorCallback, ProgressCallback,
                            engine::CancellationToken) override {
        co_return false;
    }
    engine::Task<bool> LoadAll(SuccessCallback, ErrorCallback, ProgressCallback, engine::CancellationToken) override {
        co_return false;
    }
    std::map<std::string, AssetInfo> GetMetaData() const override { return {}; }
    std::vector<std::string> GetNames() const override { return {}; }
    std::string GetPath(const std::string&) const override { return {}; }
};

// Init follows the outcome, while the fetch and sync calls always succeed and bring no messages.
// ShowSurvey returns false without calling any of its three callbacks.
struct FakePlayerComm final : HalvexPlayerCommService {
    Outcome init = Outcome::Succeed;
    engine::Task<> Init() override { return Act(init, "messages down"); }
    bool IsReady() const override { return false; }
    engine::Task<> FetchFeeds() override { return Act(Outcome::Succeed, ""); }
    engine::Task<> SyncFeeds() override { return Act(Outcome::Succeed, ""); }
    engine::Task<> Sync() override { return Act(Outcome::Succeed, ""); }
    std::optional<std::vector<std::string>> GetFeedNames() const override { return std::nullopt; }
    std::shared_ptr<Feed> GetFeed(const std::string&) const override { return nullptr; }
    std::optional<std::vector<PlayerMessage>> GetFeedMessages(const std::string&) const override {
        return std::nullopt;
    }
    std::optional<std::vector<PlayerMessage>> GetDirectMessages() const override { return std::nullopt; }
    bool HasNewMessage() const override { return false; }
    engine::Task<bool> MarkMessageAsRead(PlayerMessage) override { co_return false; }
    engine::Task<bool> ClaimMessageReward(PlayerMessage) override { co_return false; }
    engine::Task<bool> ReportViewEvent(PlayerMessage) override { co_return false; }
    bool ShowSurvey(const PlayerMessage&, std::function<void()>, std::function<void()>,
                    std::function<void()>) override {
        return false;
    }
    bool HasContainsSurvey(const PlayerMessage&) const override { return false; }
};

struct FakeCalendar final : HalvexLiveOpsCalendar {
    Outcome init = Outcome::Succeed;
    engine::Task<> Init() override { return Act(init, "calendar down"); }
    engine::Task<bool> FetchCalendar(std::optional<std::string>, engine::CancellationToken) override {
        co_return false;
    }
    // Returns a reference to the member below, so it is valid only as long as this fake lives, and
    // entries a test adds later show through it.
    const std::map<std::string, CalendarData>& Calendars() const override { return calendars; }
    // Does not look in `calendars`: it reports no match even for an id a test has put there, and
    // leaves the output argument untouched.
    bool TryGetCalendarById(const std::string&, CalendarData&) const override { return false; }
    std::map<std::string, CalendarData> calendars;
};

struct FakeRating final : RatingService {
    // A count rather than a flag, so that a second initialization would show.
    int initialized = 0;
    void Initialize() override { ++initialized; }
    void ForceShow() override {}
    bool OnReadyToShowRating(bool) override { return false; }
};

// Initialize follows the outcome and focus changes are recorded in order. Creating, scheduling or
// queueing yields null, so callers get no notification object to work with, although
// RequestAuthorization reports consent.
struct FakeNotifications final : NotificationService {
    Outcome init = Outcome::Succeed;
    std::vector<bool> focus;
    engine::Task<> Initialize() override { return Act(init, "no channel"); }
    void OnApplicationFocus(bool hasFocus) override { focus.push_back(hasFocus); }
    std::shared_ptr<IGameNotification> CreateNotification() override { return nullptr; }
    std::shared_ptr<PendingNotification> ScheduleNotification(std::shared_ptr<IGameNotification>) override {
        return nullptr;
    }
    std::shared_ptr<PendingNotification> RegisterQueueNotification(std::shared_ptr<IGameNotification>) override {
        return nullptr;
    }
    void CancelNotification(int) override {}
    void CancelAllNotifications() override {}
    engine::Task<bool> RequestAuthorization() override { co_return true; }
};

// Adds nothing, so every call runs the interface's own default behaviour.
struct FakeTracking final : IAppTrackingService {};

// ---- The fixture ----------------------------------------------------------------------------------

class StartUpFixture {
public:
    // The start-up's one scene; the main scene's name puts start-up behind the version gate.
    static constexpr const char* kSceneName = "StartUpScene";

    // The fakes are shared with the container, so a test can set an outcome before Start() and
    // read the counters afterwards on the very objects start-up used. They are declared before
    // engine_ and so are destroyed after it: an engine that is shutting down still finds them
    // alive.
    std::shared_ptr<FakeHalvexHandler> halvex = std::make_shared<FakeHalvexHandler>();
    std::shared_ptr<FakeSession> session = std::make_shared<FakeSession>();
    std::shared_ptr<FakePrivacy> privacy = std::make_shared<FakePrivacy>();
    std::shared_ptr<FakeHalvexAnalytics> halvexAnalytics = std::make_shared<FakeHalvexAnalytics>();
    std::shared_ptr<FakeAppConfiguration> appConfiguration = std::make_shared<FakeAppConfiguration>();
    std::shared_ptr<FakeStorage> storage = std::make_shared<FakeStorage>();
    std::shared_ptr<FakeAssets> assets = std::make_shared<FakeAssets>();
    std::shared_ptr<FakePlayerComm> playerComm = std::make_shared<FakePlayerComm>();
    std::shared_ptr<FakeCalendar> calendar = std::make_shared<FakeCalendar>();
    std::shared_ptr<FakeAnalytics> analytics = std::make_shared<FakeAnalytics>();
    std::shared_ptr<FakeRating> rating = std::make_shared<FakeRating>();
    std::shared_ptr<FakeNotifications> notifications = std::make_shared<FakeNotifications>();
    std::shared_ptr<FakeAdService> ads = std::make_shared<FakeAdService>();
    std::vector<std::string> logLines;

    // settingsJson: the run's settings file (field names as keys); sceneName: the scene it starts in.
    explicit StartUpFixture(std::string settingsJson = "{}", std::string sceneName = kSceneName)
        : engine_(1, {}, ProductNamed("Start-up Test"),
                  [](engine::EngineOptions& options) {
                      options.Version = "1.4.0";
                      options.Identifier = "com.example.startup";
                  }),
          sceneName_(std::move(sceneName)) {
        // The path is handed to the injector when the scene loads, so the file has to exist by
        // then; it is written here, before the scene is registered.
        const std::filesystem::path settings = files_.Path() / "settings.json";
        std::string error;
        // Thrown before the log sink is set. The destructor does not run for a constructor that
        // throws, so a sink installed earlier would be left pointing at a dead fixture.
        if (!engine::WriteWholeFile(settings.string(), settingsJson, error)) throw std::runtime_error(error);
        // The line is only a view, so it is copied into a string. The sink holds `this`, which is
        // why the destructor must remove it and the fixture must stay at one address.
        engine::Log::SetSink([this](engine::LogLevel, std::string_view line) { logLines.emplace_back(line); });
        // Times come from the engine's unscaled clock, so recorded lines can be compared with the
        // limits a test expects, whatever the time scale.
        analytics->clock = [this] { return engine_.Engine().GetTime().UnscaledTime(); };
        RegisterFrameworkTemplates(engine_.Engine());
        engine::Engine* owner = &engine_.Engine();
        // Runs when the scene loads, not here. Neighbours() is therefore evaluated late, and a
        // fake pointer replaced between construction and Start() is still the one that gets bound.
        engine_.Engine().Scenes().RegisterScene("Scenes/" + sceneName_, [this, owner, settings](engine::Scene& scene) {
            AddFrameworkInjector(scene, *owner, settings, Neighbours());
        });
    }
    // This body runs before the members are destroyed, so the facade is reset while the engine
    // still exists, and lines logged during the engine's own teardown no longer reach logLines.
    ~StartUpFixture() {
        engine::Log::SetSink(nullptr);
        VorelFramework::Reset();
    }

    // Loads the scene and runs until start-up has ended (false past limitSeconds).
    bool Start(double limitSeconds = 30) {
        // Loaded by its bare name, although it was registered under "Scenes/" plus that name.
        engine_.Engine().Scenes().LoadSceneAsync(sceneName_, engine::LoadSceneMode::Single);
        // Handler() is null until the framework has set one, so it is tested before being asked.
        // The limit also ends the run when a hanging neighbour holds start-up back.
        return engine_.Engine().RunUntil([this] { return Handler() && Handler()->IsInitialized(); }, limitSeconds);
    }

    engine::Engine& Engine() { return engine_.Engine(); }
    VorelFrameworkHandler* Handler() {
        // Null both when no handler is set and when the current one is of another type, so callers
        // have to check.
        return dynamic_cast<VorelFrameworkHandler*>(VorelFramework::frameworkHandler());
    }
    bool Logged(std::string_view text) const {
        // Matches any part of a line, so a short text may be found in an unrelated message.
        for (const auto& line : logLines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    // The unscaled second start-up began at: its first line.
    double StartedAt() const { return analytics->TimeOf("deeplink_init:0"); }

private:
    // C is the contract to bind and T the fake that implements it. C cannot be deduced from the
    // argument, and since it comes second, callers name both.
    template <class T, class C>
    static VorelFrameworkInstaller::Install Bind(std::shared_ptr<T> fake) {
        // The closure owns a reference to the fake, so it does not depend on the fixture's member
        // when it runs later.
        return [fake](engine::di::Container& c) { c.Bind<C>().FromInstance(fake); };
    }

    // The return type is qualified because the method has the same name as the type.
    VorelFrameworkInstaller::Neighbours Neighbours() {
        VorelFrameworkInstaller::Neighbours n;
        n.RatingInstaller = Bind<FakeRating, RatingService>(rating);
        n.NotificationInstaller = Bind<FakeNotifications, NotificationService>(notifications);
        // Using the members directly inside a [=] lambda would capture `this`, not the pointers.
        // Local copies make the closure own the fakes itself.
        auto halvexFake = halvex;
        auto sessionFake = session;
        auto privacyFake = privacy;
        auto backendAnalytics = halvexAnalytics;
        auto configuration = appConfiguration;
        auto storageFake = storage;
        auto assetsFake = assets;
        auto comm = playerComm;
        auto calendarFake = calendar;
        // All nine backend contracts are bound by one installer, since the framework takes the
        // backend as a single neighbour. Each cast gives FromInstance a pointer of the contract
        // type that is being bound.
        n.HalvexInstaller = [=](engine::di::Container& c) {
            c.Bind<HalvexHandler>().FromInstance(std::static_pointer_cast<HalvexHandler>(halvexFake));
            c.Bind<HalvexSessionService>().FromInstance(std::static_pointer_cast<HalvexSessionService>(sessionFake));
            c.Bind<HalvexAnalyticsService>().FromInstance(
                std::static_pointer_cast<HalvexAnalyticsService>(backendAnalytics));
            c.Bind<HalvexPrivacyService>().FromInstance(std::static_pointer_cast<HalvexPrivacyService>(privacyFake));
            c.Bind<HalvexAppConfiguration>().FromInstance(
                std::static_pointer_cast<HalvexAppConfiguration>(configuration));
            c.Bind<HalvexAssetsService>().FromInstance(std::static_pointer_cast<HalvexAssetsService>(assetsFake));
            c.Bind<HalvexPlayerCommService>().FromInstance(std::static_pointer_cast<HalvexPlayerCommService>(comm));
            c.Bind<HalvexLiveOpsCalendar>().FromInstance(std::static_pointer_cast<HalvexLiveOpsCalendar>(calendarFake));
            c.Bind<HalvexStorageService>().FromInstance(std::static_pointer_cast<HalvexStorageService>(storageFake));
        };
        n.AnalyticsInstaller = Bind<FakeAnalytics, VorelAnalytics>(analytics);
        n.AdServiceInstaller = Bind<FakeAdService, AdService>(ads);
        // Created on the spot and not kept as a member, because it records nothing a test could
        // read.
        n.AppTrackingInstaller = Bind<FakeTracking, IAppTrackingService>(std::make_shared<FakeTracking>());
        return n;
    }

    // Static, so it depends on no member: it is called while engine_ is being constructed, before
    // sceneName_ exists.
    static engine::ProductInfo ProductNamed(std::string name) {
        engine::ProductInfo product;
        product.Name = std::move(name);
        return product;
    }

    // Declared ahead of engine_, so the folder with the settings file is there before the engine
    // starts and is removed only after the engine is gone.
    TempFolder files_{"vorel-startup"};
    HeadlessEngine engine_;
    std::string sceneName_;
};

}  // namespace vorel::testing
