#pragma once
// VorelFrameworkHandler: the framework's one long-lived handler. It runs after every other
// component of its scene, lives in the persistent scene, and brings every outside service up in
// a fixed order at launch, reporting each step to analytics as "log_progress" (0 started, 1 done,
// 2 failed) and the loading progress from 0.3 to 1.0.
//
//   Steps      Initialize() runs the table below. A guarded step's error or time-out is logged
//              with status 2 and start-up goes on; an error in any other step ends Initialize,
//              and the start routine logs it and reports a crash. Either way the facade is then
//              hooked and IsInitialized turns true (never back). Time-outs count unscaled frame
//              time at the update point, so a time scale of 0 cannot stall start-up; a time-out
//              stops the wait, not the work, which runs on by itself.
//                  1  report 0.3; the progression SDK's keys                              0.3
//                  2  "deeplink_init"                                                     0.4
//                  3  "halvex_init"
//                  4  "halvex_session": login, 5 s; then the erasure check     guarded
//                  5  "halvex_privacy" (no time-out: it waits on the player)
//                  6  OnConsentGiven with the fixed consent (StartUpConsent)
//                  7  "analytics_init"
//                  8  "halvex_analytics"                                       guarded
//                  9  "halvex_appconfiguration", 10 s, when configured         guarded
//                 10  "halvex_storage", started, not awaited                   guarded
//                 11  "halvex_assets", started, not awaited                    guarded   0.5
//                 12  the vendor app's "<vendor>_app_init", 5 s                guarded   0.6
//                 13  "halvex_player_comm", 5 s, into the common wait          guarded
//                 14  "halvex_event_calendar", 5 s, when configured            guarded
//                 15  "halvex_common_await": both of the above                 guarded
//                 16  the fixed tracking result                                          0.7
//                 17  version gate: in "VorelMainScene" an outdated app goes to 25
//                 18  "ads_service_install": the ad installer, the ad service
//                 19  the ads consent; "ads_service_init" started, not awaited
//                 20  session count + 1
//                 21  current scene "Loading"                                            0.8, 0.9
//                 22  "rating_service_init" (logs 0 only)
//                 23  "notification_service_init", started, not awaited (0 only)         1.0
//                 24  the user is known from now on
//                 25  "update_popup": the forced-update popup (0 only; stays 0.7)
//              The unawaited starts log their failures (storage, assets, notifications) or
//              report them ("ads_service_init" 2 when the ad start failed); none is lost.
//   Pause      OnApplicationPaused, then analytics, ads, the backend, notifications (focus).
//   Restart    disposes the ad service, raises OnBeforeRestart, loads build index 0 alone and
//              destroys the handler; its framework scope goes once that load is done, after
//              the scenes composed on it have closed.

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/backendcontracts/HalvexAppConfiguration.hpp"
#include "core/engagementcontracts/IAppTrackingService.hpp"
#include "engine/app/Event.hpp"
#include "engine/app/HookHandle.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/LoadingProgress.hpp"
#include "engine/task/Task.hpp"
#include "framework/facade/IVorelFrameworkHandler.hpp"

namespace engine {
class AdNetwork;
class PlayerPrefs;
class WallClock;
namespace di {
class Container;
}
}  // namespace engine

namespace vorel {

struct VorelFrameworkSettings;
class HalvexHandler;
class HalvexAnalyticsService;
class HalvexPrivacyService;
class VorelPopupHandler;
class VorelFrameworkContext;

class VorelFrameworkHandler final : public engine::Component, public IVorelFrameworkHandler {
public:
    static constexpr int kExecutionOrder = std::numeric_limits<int>::max();

    // Time-outs of the guarded steps, in unscaled seconds.
    static constexpr double kSessionTimeout = 5;
    static constexpr double kAppConfigurationTimeout = 10;
    static constexpr double kAnalyticsAppTimeout = 5;
    static constexpr double kPlayerCommTimeout = 5;
    static constexpr double kLiveOpsCalendarTimeout = 5;
    // The scene whose start-up the version gate applies to.
    static constexpr std::string_view kVersionGateScene = "VorelMainScene";
    // The ad installer's binding in the framework container (an engine::di::Installer).
    static constexpr std::string_view kAdServiceInstallerId = "AdServiceInstaller";

    // log_progress statuses.
    static constexpr int kStarted = 0;
    static constexpr int kDone = 1;
    static constexpr int kFailed = 2;

    VorelFrameworkHandler();
    ~VorelFrameworkHandler() override;

    // Raised by Restart after the ad service is disposed.
    engine::Event<> OnBeforeRestart;

    // The injection, in the order of its parameters. The engine's store, clock, ad network and
    // the app's version come from the same container.
    void Construct(std::shared_ptr<VorelFrameworkSettings> settings, engine::di::Container& container,
                   std::shared_ptr<vorel::RatingService> ratingService,
                   std::shared_ptr<vorel::NotificationService> notificationService,
                   std::shared_ptr<HalvexHandler> halvexHandler,
                   std::shared_ptr<vorel::HalvexSessionService> sessionService,
                   std::shared_ptr<HalvexAnalyticsService> halvexAnalyticsService,
                   std::shared_ptr<HalvexPrivacyService> privacyService,
                   std::shared_ptr<HalvexAppConfiguration> appConfiguration,
                   std::shared_ptr<vorel::HalvexAssetsService> assetsService,
                   std::shared_ptr<vorel::HalvexPlayerCommService> playerCommService,
                   std::shared_ptr<vorel::HalvexLiveOpsCalendar> liveOpsCalendar,
                   std::shared_ptr<vorel::HalvexStorageService> storageService,
                   std::shared_ptr<VorelAnalytics> analyticsService, std::shared_ptr<VorelPopupHandler> popupHandler,
                   std::shared_ptr<IAppTrackingService> appTrackingService,
                   std::shared_ptr<vorel::DeepLinkService> deepLinkService);

    // Construct with every parameter resolved from the framework container. Not the scene
    // manager's injection hook, which fills scene objects from the scenes' containers.
    void InjectFrom(engine::di::Container& container);

    // The start-up table (see the file comment); at once when already initialised.
    engine::Task<> Initialize();
    void Restart();
    void OnConsentGiven(bool isGdprApplicable, bool isGdprShown, bool isAdsConsentGiven, bool isAnalyticsConsentGiven);
    void OnGdprDoesNotApply(bool consent, bool isAdvertiserTrackingEnabled);
    void SetAdServiceConsent();
    engine::Task<> InitAds();
    void InitializeVorelAnalytics();
    void SetAdNetworkAdvertiserTrackingEnabled(bool enabled);
    // The configured latest version is not newer than the running one.
    bool IsVersionUpToDate() const;
    // Sets the user property "app_config_hash" to the configuration's hash.
    void HandleConfigSet(const AppConfigValues& values);
    void OnApplicationPauseCustom(bool paused);

    // The loading progress seen as a reporter.
    engine::IProgress<float>& progressReport() { return loadingProgress_; }
    engine::di::Container& Container() const { return *container_; }
    VorelPopupHandler* PopupHandler() const { return popupHandler_.get(); }
    AppTrackingResult TrackingResult() const { return trackingResult_; }
    bool IsAdvertiserTrackingEnabled() const { return isAdvertiserTrackingEnabled_; }
    bool AdsConsent() const { return adsConsent_; }
    bool AnalyticsConsent() const { return analyticsConsent_; }

    // ---- IVorelFrameworkHandler -------------------------------------------------------------
    bool IsInitialized() const override { return isInitialized_; }
    engine::LoadingProgress& LoadingProgress() override { return loadingProgress_; }
    engine::Event<bool>& OnApplicationPaused() override { return onApplicationPaused_; }
    VorelFrameworkSettings& FrameworkSettings() override { return *settings_; }
    AdService* AdsService() override { return adsService_.get(); }
    VorelAnalytics* AnalyticsService() override { return analyticsService_.get(); }
    vorel::RatingService* RatingService() override { return ratingService_.get(); }
    vorel::NotificationService* NotificationService() override { return notificationService_.get(); }
    IAppIconSwitcher* IconSwitcher() override { return iconSwitcher_.get(); }
    vorel::HalvexSessionService* HalvexSessionService() override { return sessionService_.get(); }
    vorel::HalvexStorageService* HalvexStorageService() override { return storageService_.get(); }
    vorel::HalvexAssetsService* HalvexAssetsService() override { return assetsService_.get(); }
    vorel::HalvexPlayerCommService* HalvexPlayerCommService() override { return playerCommService_.get(); }
    vorel::HalvexLiveOpsCalendar* HalvexLiveOpsCalendar() override { return liveOpsCalendar_.get(); }
    vorel::DeepLinkService* DeepLinkService() override { return deepLinkService_.get(); }
    engine::PlayerPrefs& Prefs() override { return *prefs_; }
    const engine::WallClock& WallClock() override { return *wallClock_; }

protected:
    // The creation step: progress, log level, the facade's handler, the restart action.
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    void LogProgress(std::string_view step, int status);
    void Report(float progress);
    // The start callback's routine: Initialize, its failure's line and crash, then the facade.
    static engine::Task<> StartAsync(VorelFrameworkHandler* self);
    engine::Task<> SessionStep();
    engine::Task<> AppConfigurationStep();
    engine::Task<> AnalyticsAppStep(std::string step);
    engine::Task<> CommonAwaitStep(std::vector<engine::Task<>> tasks);
    // Runs one guarded step's routine: its failure is logged with status 2 and goes no further.
    engine::Task<> Guarded(std::string step, engine::Task<> body);
    // A guarded step that runs within the call.
    void GuardedNow(std::string_view step, const std::function<void()>& body);
    // A guarded step's failure: a warning line and status 2.
    void Failed(std::string_view step, std::string_view error);
    // An unawaited start whose failure is logged, never lost.
    static engine::Task<> Unawaited(std::string step, engine::Task<> work);
    static engine::Task<> InitAdsAndReport(VorelFrameworkHandler* self, engine::Task<> work);
    void InstallAdService();
    const std::string& AppVersion() const { return appVersion_; }

    std::shared_ptr<VorelFrameworkSettings> settings_;
    engine::di::Container* container_ = nullptr;
    std::shared_ptr<vorel::RatingService> ratingService_;
    std::shared_ptr<vorel::NotificationService> notificationService_;
    std::shared_ptr<HalvexHandler> halvexHandler_;
    std::shared_ptr<vorel::HalvexSessionService> sessionService_;
    std::shared_ptr<HalvexAnalyticsService> halvexAnalyticsService_;
    std::shared_ptr<HalvexPrivacyService> privacyService_;
    std::shared_ptr<HalvexAppConfiguration> appConfiguration_;
    std::shared_ptr<vorel::HalvexAssetsService> assetsService_;
    std::shared_ptr<vorel::HalvexPlayerCommService> playerCommService_;
    std::shared_ptr<vorel::HalvexLiveOpsCalendar> liveOpsCalendar_;
    std::shared_ptr<vorel::HalvexStorageService> storageService_;
    std::shared_ptr<VorelAnalytics> analyticsService_;
    std::shared_ptr<VorelPopupHandler> popupHandler_;
    std::shared_ptr<IAppTrackingService> appTrackingService_;
    std::shared_ptr<vorel::DeepLinkService> deepLinkService_;
    std::shared_ptr<IAppIconSwitcher> iconSwitcher_;
    std::shared_ptr<engine::PlayerPrefs> prefs_;
    std::shared_ptr<engine::WallClock> wallClock_;
    std::shared_ptr<engine::AdNetwork> adNetwork_;
    std::string appVersion_;

    engine::LoadingProgress loadingProgress_;
    engine::Event<bool> onApplicationPaused_;
    bool isInitialized_ = false;
    AppTrackingResult trackingResult_ = AppTrackingResult::NotDetermined;
    bool isAdvertiserTrackingEnabled_ = false;
    bool adsConsent_ = true;
    bool analyticsConsent_ = true;

    // The ad service's scope: a child of the framework container made at step 18, so the ad
    // stack is bound after the framework scope initialised; disposed with the handler.
    std::unique_ptr<engine::di::Container> adsScope_;
    std::shared_ptr<AdService> adsService_;

    engine::HookHandle restartHook_;
    engine::HookHandle configSetHook_;
    // Owned, not forgotten: a handler destroyed mid start-up ends its routine where it waits.
    engine::Task<> startUp_;
};

}  // namespace vorel
