/*
 * Brings the framework's services up in one coroutine and later passes pause and restart on to
 * them. Construct fills the shared pointers and has to come first, since Awake, OnEnable and Start
 * use them unchecked. Start keeps StartAsync in startUp_; that awaits Initialize, whose steps
 * share the consent flags, the tracking result and the ad service as members, so their order
 * matters. Whether Initialize returns or throws, StartAsync then hooks the facade. The ad service
 * is made here, in a child container, and stays null until step 18, so pause and restart test for
 * it.
 */
#include "framework/startup/VorelFrameworkHandler.hpp"

#include <algorithm>
#include <cctype>
#include <exception>
#include <stdexcept>
#include <utility>

#include "core/backendcontracts/HalvexAnalyticsService.hpp"
#include "core/backendcontracts/HalvexAssetsService.hpp"
#include "core/backendcontracts/HalvexHandler.hpp"
#include "core/backendcontracts/HalvexLiveOpsCalendar.hpp"
#include "core/backendcontracts/HalvexPlayerCommService.hpp"
#include "core/backendcontracts/HalvexPrivacyService.hpp"
#include "core/backendcontracts/HalvexSessionService.hpp"
#include "core/backendcontracts/HalvexStorageService.hpp"
#include "core/common/VorelLog.hpp"
#include "core/engagementcontracts/AdService.hpp"
#include "core/engagementcontracts/AnalyticsAppWrapper.hpp"
#include "core/engagementcontracts/CrashReportWrapper.hpp"
#include "core/engagementcontracts/IAppIconSwitcher.hpp"
#include "core/engagementcontracts/NotificationService.hpp"
#include "core/engagementcontracts/ProgressionAnalyticsWrapper.hpp"
#include "core/engagementcontracts/RatingService.hpp"
#include "core/engagementcontracts/VorelAnalytics.hpp"
#include "engine/app/WallClock.hpp"
#include "engine/core/Log.hpp"
#include "engine/di/Container.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/sdk/AdNetwork.hpp"
#include "engine/task/TimeoutAfter.hpp"
#include "engine/task/WhenAll.hpp"
#include "framework/deeplinks/DeepLinkService.hpp"
#include "framework/facade/VorelFramework.hpp"
#include "framework/popups/VorelPopupHandler.hpp"
#include "framework/settings/VorelFrameworkSettings.hpp"
#include "framework/startup/StartUpConsent.hpp"
#include "framework/startup/UpdatePopup.hpp"
#include "framework/startup/VorelFrameworkContext.hpp"
#include "framework/startup/VorelFrameworkData.hpp"
#include "framework/startup/VorelVersionUtils.hpp"

namespace vorel {

namespace {

constexpr const char* kTag = VorelFramework::TAG;

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

std::string Describe(std::exception_ptr error) {
    try {
        std::rethrow_exception(std::move(error));
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace

VorelFrameworkHandler::VorelFrameworkHandler() = default;

VorelFrameworkHandler::~VorelFrameworkHandler() {
    VorelFramework::UnregisterHandler(*this);
}

void VorelFrameworkHandler::Construct(
    std::shared_ptr<VorelFrameworkSettings> settings, engine::di::Container& container,
    std::shared_ptr<vorel::RatingService> ratingService,
    std::shared_ptr<vorel::NotificationService> notificationService, std::shared_ptr<HalvexHandler> halvexHandler,
    std::shared_ptr<vorel::HalvexSessionService> sessionService,
    std::shared_ptr<HalvexAnalyticsService> halvexAnalyticsService,
    std::shared_ptr<HalvexPrivacyService> privacyService, std::shared_ptr<HalvexAppConfiguration> appConfiguration,
    std::shared_ptr<vorel::HalvexAssetsService> assetsService,
    std::shared_ptr<vorel::HalvexPlayerCommService> playerCommService,
    std::shared_ptr<vorel::HalvexLiveOpsCalendar> liveOpsCalendar,
    std::shared_ptr<vorel::HalvexStorageService> storageService, std::shared_ptr<VorelAnalytics> analyticsService,
    std::shared_ptr<VorelPopupHandler> popupHandler, std::shared_ptr<IAppTrackingService> appTrackingService,
    std::shared_ptr<vorel::DeepLinkService> deepLinkService) {
    settings_ = std::move(settings);
    // Kept as a plain pointer and used again by InstallAdService and Restart, so the container has
    // to outlive the handler.
    container_ = &container;
    ratingService_ = std::move(ratingService);
    notificationService_ = std::move(notificationService);
    halvexHandler_ = std::move(halvexHandler);
    sessionService_ = std::move(sessionService);
    halvexAnalyticsService_ = std::move(halvexAnalyticsService);
    privacyService_ = std::move(privacyService);
    appConfiguration_ = std::move(appConfiguration);
    assetsService_ = std::move(assetsService);
    playerCommService_ = std::move(playerCommService);
    liveOpsCalendar_ = std::move(liveOpsCalendar);
    storageService_ = std::move(storageService);
    analyticsService_ = std::move(analyticsService);
    popupHandler_ = std::move(popupHandler);
    appTrackingService_ = std::move(appTrackingService);
    deepLinkService_ = std::move(deepLinkService);
    // Each activation is an analytics event like any other: through the facade.
    deepLinkService_->SetTracker([](const std::string& eventName, const std::map<std::string, std::string>& params) {
        // The lambda captures nothing and reaches the static facade instead, so it stays valid
        // when the deep link service outlives this handler.
        AnalyticsParameters parameters;
        for (const auto& [name, value] : params) parameters.push_back({name, value});
        VorelFramework::TrackEvent(eventName, parameters);
    });
    // The engine's services of the same scope.
    prefs_ = container.Resolve<engine::PlayerPrefs>();
    wallClock_ = container.Resolve<engine::WallClock>();
    // The ad network, icon switcher and engine options are optional: unbound, the first two stay
    // null and the version string stays empty. Code that uses adNetwork_ or iconSwitcher_ has to
    // test for null.
    adNetwork_ = container.TryResolve<engine::AdNetwork>();
    iconSwitcher_ = container.TryResolve<IAppIconSwitcher>();
    if (auto options = container.TryResolve<engine::EngineOptions>()) appVersion_ = options->Version;
}

void VorelFrameworkHandler::InjectFrom(engine::di::Container& container) {
    container.Inject(*this);
}

// ---- Lifecycle ---------------------------------------------------------------------------------

void VorelFrameworkHandler::Awake() {
    isInitialized_ = false;
    GetSceneManager().DontDestroyOnLoad(GetGameObject());
    VorelLog::SetLogLevel(settings_->LogLevel);
    VorelFramework::RegisterHandler(*this);
    restartHook_ = halvexHandler_->RestartFromSplashScreenAction().AddListener([this] { Restart(); });
}

void VorelFrameworkHandler::OnEnable() {
    // No step calls HandleConfigSet directly; it runs through this event, and only while the
    // component is enabled.
    configSetHook_ = appConfiguration_->OnConfigSet().AddListener(
        [this](const AppConfigValues& values) { HandleConfigSet(values); });
}

void VorelFrameworkHandler::OnDisable() {
    configSetHook_.Reset();
}

void VorelFrameworkHandler::Start() {
    startUp_ = StartAsync(this);
}

void VorelFrameworkHandler::OnDestroy() {
    // The routine works on this handler's members, so it is dropped before they are released.
    startUp_.Reset();
    restartHook_.Reset();
    VorelFramework::UnregisterHandler(*this);
    // What the handler holds of its own: the ad service and its scope.
    adsService_.reset();
    adsScope_.reset();
}

void VorelFrameworkHandler::OnApplicationPause(bool paused) {
    OnApplicationPauseCustom(paused);
}

engine::Task<> VorelFrameworkHandler::StartAsync(VorelFrameworkHandler* self) {
    std::exception_ptr failure;
    try {
        co_await self->Initialize();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        const std::string text = Describe(failure);
        engine::Log::Error("[VorelFramework] VorelFramework Init Exception.\n " + text);
        self->analyticsService_->TrackCrash(std::runtime_error("VorelFramework Init Exception. " + text));
    }
    // Also reached after a failed or gated Initialize, so a true IsInitialized does not prove that
    // every service, above all the ad service, came up. Init runs before the flag is set and
    // therefore still sees it false.
    VorelFramework::Init();
    self->isInitialized_ = true;
}

// ---- Start-up ----------------------------------------------------------------------------------

void VorelFrameworkHandler::LogProgress(std::string_view step, int status) {
    analyticsService_->TrackLogProgress(step, status);
}

void VorelFrameworkHandler::Report(float progress) {
    loadingProgress_.Report(progress);
}

// The name comes by value because the coroutine reads it after a wait, when a caller's string
// could be gone. GuardedNow can take a view, as it ends within the call.
engine::Task<> VorelFrameworkHandler::Guarded(std::string step, engine::Task<> body) {
    std::exception_ptr failure;
    try {
        co_await std::move(body);
    } catch (const engine::OperationCanceled&) {
        throw;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) Failed(step, Describe(failure));
}

void VorelFrameworkHandler::GuardedNow(std::string_view step, const std::function<void()>& body) {
    try {
        body();
    } catch (const std::exception& e) {
        Failed(step, e.what());
    }
}

void VorelFrameworkHandler::Failed(std::string_view step, std::string_view error) {
    VorelLog::LogW(kTag, std::string(step) + " failed: " + std::string(error));
    LogProgress(step, kFailed);
}

// Static, so the forgotten routine holds no handler and its log line works after the handler is
// destroyed. It writes no status 2, because the step may already have been logged as done.
engine::Task<> VorelFrameworkHandler::Unawaited(std::string step, engine::Task<> work) {
    try {
        co_await std::move(work);
    } catch (const engine::OperationCanceled&) {
        throw;
    } catch (const std::exception& e) {
        VorelLog::LogE(kTag, step + " failed: " + e.what());
    } catch (...) {
        VorelLog::LogE(kTag, step + " failed");
    }
}

engine::Task<> VorelFrameworkHandler::SessionStep() {
    LogProgress("halvex_session", kStarted);
    engine::Task<> login = sessionService_->Init();
    // Called between creating the task and awaiting it: awaiting first would hold StartLogin back
    // until Init had finished or timed out.
    sessionService_->StartLogin();
    // A throw or time-out leaves the routine here, so the erasure check and status 1 are skipped
    // and Guarded logs 2. The erasure check itself has no time limit.
    co_await engine::TimeoutAfterOrThrow(std::move(login), kSessionTimeout, engine::Clock::Unscaled);
    if (sessionService_->IsReady()) co_await sessionService_->CheckErasure();
    LogProgress("halvex_session", kDone);
}

engine::Task<> VorelFrameworkHandler::AppConfigurationStep() {
    LogProgress("halvex_appconfiguration", kStarted);
    std::exception_ptr failure;
    try {
        co_await engine::TimeoutAfterOrThrow(appConfiguration_->Init(), kAppConfigurationTimeout,
                                             engine::Clock::Unscaled);
    } catch (...) {
        failure = std::current_exception();
    }
    // The error is reported as a crash and then thrown on, so Guarded still logs status 2; the
    // crash is extra to what the other guarded steps do.
    if (failure) {
        analyticsService_->TrackCrash(
            std::runtime_error("Halvex AppConfiguration Timeout or Exception. " + Describe(failure)));
        std::rethrow_exception(failure);
    }
    LogProgress("halvex_appconfiguration", kDone);
}

engine::Task<> VorelFrameworkHandler::AnalyticsAppStep(std::string step) {
    LogProgress(step, kStarted);
    co_await engine::TimeoutAfterOrThrow(analyticsService_->AppWrapper().Init(), kAnalyticsAppTimeout,
                                         engine::Clock::Unscaled);
    LogProgress(step, kDone);
}

engine::Task<> VorelFrameworkHandler::CommonAwaitStep(std::vector<engine::Task<>> tasks) {
    LogProgress("halvex_common_await", kStarted);
    co_await engine::WhenAll(std::move(tasks));
    LogProgress("halvex_common_await", kDone);
}

engine::Task<> VorelFrameworkHandler::Initialize() {
    // 0
    if (isInitialized_) co_return;
    // 1
    Report(0.3f);
    const ProgressionAnalyticsKeys& keys = settings_->ProgressionAnalyticsKeys;
    analyticsService_->ProgressionAnalytics().PrepareProgressionAnalytics(keys.GameKey.Value(), keys.SecretKey.Value(),
                                                                          AppVersion());
    // 2
    LogProgress("deeplink_init", kStarted);
    deepLinkService_->Init();
    LogProgress("deeplink_init", kDone);
    Report(0.4f);
    // 3
    LogProgress("halvex_init", kStarted);
    halvexHandler_->Init();
    LogProgress("halvex_init", kDone);
    // 4
    co_await Guarded("halvex_session", SessionStep());
    // 5
    LogProgress("halvex_privacy", kStarted);
    // Not guarded: a throw ends Initialize here, before consent, analytics and ads are set up.
    co_await privacyService_->Init();
    LogProgress("halvex_privacy", kDone);
    // 6
    OnConsentGiven(StartUpConsent::kIsGdprApplicable, StartUpConsent::kIsGdprShown, StartUpConsent::kIsAdsConsentGiven,
                   StartUpConsent::kIsAnalyticsConsentGiven);
    // 7
    InitializeVorelAnalytics();
    // 8
    GuardedNow("halvex_analytics", [this] {
        LogProgress("halvex_analytics", kStarted);
        halvexAnalyticsService_->Init();
        LogProgress("halvex_analytics", kDone);
    });
    // 9
    if (settings_->hasHalvexConfiguration) co_await Guarded("halvex_appconfiguration", AppConfigurationStep());
    // 10
    GuardedNow("halvex_storage", [this] {
        LogProgress("halvex_storage", kStarted);
        // A throw out of the Init call itself is caught by GuardedNow and gives status 2. A
        // failure later in the task reaches only Unawaited's error line, with status 1 already
        // logged.
        Unawaited("halvex_storage", storageService_->Init()).Forget();
        LogProgress("halvex_storage", kDone);
    });
    // 11
    GuardedNow("halvex_assets", [this] {
        LogProgress("halvex_assets", kStarted);
        Unawaited("halvex_assets", assetsService_->Init()).Forget();
        LogProgress("halvex_assets", kDone);
    });
    Report(0.5f);
    // 12
    const std::string vendorStep = Lower(analyticsService_->AppWrapper().VendorName()) + "_app_init";
    // For a vendor named "AbC" the step is "abc_app_init". It is passed twice because each
    // coroutine keeps its own copy.
    co_await Guarded(vendorStep, AnalyticsAppStep(vendorStep));
    Report(0.6f);
    // 13, 14: each counts as done once started; their outcome is the common wait's.
    std::vector<engine::Task<>> commonTasks;
    LogProgress("halvex_player_comm", kStarted);
    // Only collected here; a failure or time-out shows as status 2 of halvex_common_await,
    // although this step's own status is 1.
    commonTasks.push_back(
        engine::TimeoutAfterOrThrow(playerCommService_->Init(), kPlayerCommTimeout, engine::Clock::Unscaled));
    LogProgress("halvex_player_comm", kDone);
    if (settings_->hasHalvexLiveOpsCalendar) {
        LogProgress("halvex_event_calendar", kStarted);
        commonTasks.push_back(
            engine::TimeoutAfterOrThrow(liveOpsCalendar_->Init(), kLiveOpsCalendarTimeout, engine::Clock::Unscaled));
        LogProgress("halvex_event_calendar", kDone);
    }
    // 15
    co_await Guarded("halvex_common_await", CommonAwaitStep(std::move(commonTasks)));
    // 16
    trackingResult_ = StartUpConsent::kTrackingResult;
    isAdvertiserTrackingEnabled_ = StartUpConsent::kIsAdvertiserTrackingEnabled;
    Report(0.7f);
    // 17
    const engine::Scene* active = GetSceneManager().GetActiveScene();
    // A missing active scene or another scene name skips the version check and goes on to the ads.
    if (active && active->Name() == kVersionGateScene && !IsVersionUpToDate()) {
        // 25
        LogProgress("update_popup", kStarted);
        popupHandler_->Show<UpdatePopup>(0);
        // A normal return, so StartAsync logs no error and still hooks the facade. The ad service
        // stays null, the session count is unchanged, and a new user stays new because Save is not
        // reached.
        co_return;
    }
    // 18
    LogProgress("ads_service_install", kStarted);
    // Has to precede SetAdServiceConsent, which uses adsService_ without a null test. Not guarded,
    // so a throw also leaves the session count and the new-user mark unwritten.
    InstallAdService();
    LogProgress("ads_service_install", kDone);
    // 19
    SetAdServiceConsent();
    // 20
    VorelFrameworkData::SetSessionCount(*prefs_, VorelFrameworkData::SessionCount(*prefs_) + 1);
    // 21
    analyticsService_->SetCurrentScene("Loading");
    Report(0.8f);
    Report(0.9f);
    // 22
    LogProgress("rating_service_init", kStarted);
    ratingService_->Initialize();
    // 23
    LogProgress("notification_service_init", kStarted);
    // The new-user mark is written after this call, so services started so far on a first launch
    // still read IsNewUser as true.
    Unawaited("notification_service_init", notificationService_->Initialize()).Forget();
    Report(1.0f);
    // 24
    VorelFrameworkData::Save(*prefs_);
}

void VorelFrameworkHandler::InstallAdService() {
    auto installer = container_->Resolve<engine::di::Installer>(kAdServiceInstallerId);
    // Lives in a local until the service is resolved: if installing or resolving throws, the child
    // container is dropped and both members stay as they were.
    auto scope = std::make_unique<engine::di::Container>(*container_);
    scope->Install(*installer);
    scope->Initialize();
    adsService_ = scope->Resolve<AdService>();
    adsScope_ = std::move(scope);
}

// ---- Consent and analytics ---------------------------------------------------------------------

void VorelFrameworkHandler::OnConsentGiven(bool isGdprApplicable, bool /*isGdprShown*/, bool isAdsConsentGiven,
                                           bool isAnalyticsConsentGiven) {
    // Refusal counts only where GDPR applies: applicable true with consent false gives false,
    // while applicable false with consent false gives true. With the fixed start-up values both
    // flags become true.
    adsConsent_ = !(isGdprApplicable && !isAdsConsentGiven);
    analyticsConsent_ = !(isGdprApplicable && !isAnalyticsConsentGiven);
    engine::Log::Info(std::string("[VorelFramework] Ads Consent:") + TrueFalse(adsConsent_));
    engine::Log::Info(std::string("[VorelFramework] Analytics Consent:") + TrueFalse(analyticsConsent_));
    CrashReportWrapper& crashes = analyticsService_->CrashReport();
    crashes.InitKeys(analyticsConsent_);
    crashes.SetCustomKey("VorelFrameworkAppVersion", AppVersion());
}

void VorelFrameworkHandler::InitializeVorelAnalytics() {
    LogProgress("analytics_init", kStarted);
    // Reads the flag OnConsentGiven has set, so that call comes first. On the launch path the
    // tracking flag is still its initial false, as step 16 sets it later.
    analyticsService_->Init(analyticsConsent_, isAdvertiserTrackingEnabled_);
    SetAdNetworkAdvertiserTrackingEnabled(isAdvertiserTrackingEnabled_);
    LogProgress("analytics_init", kDone);
}

void VorelFrameworkHandler::SetAdNetworkAdvertiserTrackingEnabled(bool enabled) {
    // No data-processing restriction: the network may use the data it gets.
    if (adNetwork_) adNetwork_->SetDoNotSell(false);
    engine::Log::Info(std::string("[VorelFramework] Advertiser Tracking Enabled:") + TrueFalse(enabled));
}

// Passes the caller's values straight on and leaves the members unchanged, so the getters do not
// reflect them.
void VorelFrameworkHandler::OnGdprDoesNotApply(bool consent, bool isAdvertiserTrackingEnabled) {
    LogProgress("analytics_init", kStarted);
    analyticsService_->Init(consent, isAdvertiserTrackingEnabled);
    LogProgress("analytics_init", kDone);
}

void VorelFrameworkHandler::SetAdServiceConsent() {
    // Set before Init is called, so the ad service has the answer when it starts.
    adsService_->SetConsent(adsConsent_);
    LogProgress("ads_service_init", kStarted);
    InitAdsAndReport(this, InitAds()).Forget();
}

engine::Task<> VorelFrameworkHandler::InitAds() {
    co_await adsService_->Init(GetTransform());
}

engine::Task<> VorelFrameworkHandler::InitAdsAndReport(VorelFrameworkHandler* self, engine::Task<> work) {
    // The analytics facade outlives the handler's own routines: it belongs to the framework scope.
    std::shared_ptr<VorelAnalytics> analytics = self->analyticsService_;
    bool failed = false;
    try {
        co_await std::move(work);
    } catch (const engine::OperationCanceled&) {
        throw;
    } catch (const std::exception& e) {
        failed = true;
        VorelLog::LogE(kTag, std::string("ads_service_init failed: ") + e.what());
    }
    // Uses the local pointer, not self: the task is forgotten, so the handler may be gone when the
    // ads finish.
    analytics->TrackLogProgress("ads_service_init", failed ? kFailed : kDone);
}

bool VorelFrameworkHandler::IsVersionUpToDate() const {
    // The latest version is the first argument, so a positive result means the app is behind:
    // 1.4.0 against a running 1.3.0 gives false, while equal versions give 0 and pass.
    return VorelVersionUtils::CompareVersions(settings_->latestAppVersion, AppVersion()) <= 0;
}

void VorelFrameworkHandler::HandleConfigSet(const AppConfigValues& /*values*/) {
    analyticsService_->SetUserProperty("app_config_hash", AnalyticsValue(std::int64_t{appConfiguration_->ConfigHash()}),
                                       false);
}

// ---- Pause and restart -------------------------------------------------------------------------

void VorelFrameworkHandler::OnApplicationPauseCustom(bool paused) {
    onApplicationPaused_.Invoke(paused);
    analyticsService_->OnApplicationPaused(paused);
    // Null before step 18, after a gated start-up or when the install failed; a pause can come in
    // all of these.
    if (adsService_) adsService_->OnApplicationPaused(paused);
    halvexHandler_->OnApplicationPaused(paused);
    // Focus is the inverse of pause: paused true is passed as false.
    notificationService_->OnApplicationFocus(!paused);
}

void VorelFrameworkHandler::Restart() {
    // Comes before OnBeforeRestart, so its listeners find the ad service already disposed, though
    // AdsService() still returns it.
    if (adsService_) adsService_->Dispose();
    OnBeforeRestart.Invoke();
    engine::SceneManager& scenes = GetSceneManager();
    engine::AsyncOperation load = scenes.LoadSceneAsync(0, engine::LoadSceneMode::Single);
    // The context owns the container this handler uses, so its end is tied to the load rather than
    // done here; with no context bound, only the handler goes.
    if (auto context = container_->TryResolve<VorelFrameworkContext>()) context->EndAfter(load);
    // Last, because the lines above use members and the scene manager through this component.
    scenes.Destroy(GetGameObject());
}

}  // namespace vorel
