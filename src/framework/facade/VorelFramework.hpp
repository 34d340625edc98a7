#pragma once
// VorelFramework: the static entry through which game code, buttons, popups and menus reach the
// framework's services: ads, analytics, the backend, notifications, rating, app icons, deep
// links, the first-open day and internet reachability. It holds one pointer, to the running
// framework handler, and reaches every service through it.
//
// Index: framework state | ads | game events | analytics | backend | notifications |
//        rating, icons, deep link, first open | events | tests
//
//   Handler    registered by the handler's creation step and cleared when that handler goes.
//              Before one exists, and while it holds no such service, every operation does
//              what the "without the service" rule of its group says; nothing is logged.
//   Events     static engine::Event lists: a listener keeps the handle AddListener gives, so
//              one that is gone is never called. They carry traffic once Init() has hooked
//              the handler's services (at the end of start-up); game code may listen before.
//   Init       hooks, in order: the ad service's rewarded-shown, interstitial-shown and the two
//              availability events (each re-raised with its flag), its banner-loaded (heights
//              stored, IsBannerLoaded true, then re-raised) and banner-failed (IsBannerLoaded
//              false, then re-raised) events, all skipped without an ad service; the analytics
//              facade's impression event; the handler's pause event. A later Init (a restarted
//              handler) replaces the hooks of the earlier one.
//   Main thread only; the static state is not guarded.

#include <chrono>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/backendcontracts/HalvexAssetsService.hpp"
#include "core/backendcontracts/HalvexLiveOpsCalendar.hpp"
#include "core/backendcontracts/HalvexPlayerCommService.hpp"
#include "core/backendcontracts/HalvexRecords.hpp"
#include "core/backendcontracts/HalvexStorageService.hpp"
#include "core/engagementcontracts/AdService.hpp"
#include "core/engagementcontracts/AnalyticsParameters.hpp"
#include "core/engagementcontracts/GameEvent.hpp"
#include "core/engagementcontracts/IGameNotification.hpp"
#include "core/engagementcontracts/ImpressionData.hpp"
#include "engine/app/Event.hpp"
#include "engine/json/DateTime.hpp"
#include "framework/deeplinks/DeepLinkService.hpp"
#include "framework/facade/IVorelFrameworkHandler.hpp"

namespace vorel {

struct VorelFrameworkSettings;

class VorelFramework {
public:
    static constexpr const char* TAG = "VorelFramework";
    static constexpr std::string_view FirstOpenDateKey = "VorelGames.Framework.Config.FirstOpenTime";
    // The group every notification built here is put in.
    static constexpr std::string_view kNotificationGroup = "defaultId";

    using CompleteCallback = AdService::CompleteCallback;
    using StartCallback = AdService::StartCallback;

    VorelFramework() = delete;

    // ---- Framework state -----------------------------------------------------------------------
    // The running handler, or null.
    static IVorelFrameworkHandler* frameworkHandler() { return handler_; }
    // The handler's creation step registers it; its end clears it (only if it is still the one).
    static void RegisterHandler(IVorelFrameworkHandler& handler);
    static void UnregisterHandler(const IVorelFrameworkHandler& handler);
    // The handler's settings: the run's working copy. A programming error without a handler.
    static VorelFrameworkSettings& Settings();
    static bool IsReady();
    static void Init();
    static bool HasInternetReachability();

    // ---- Ads (without the ad service: nothing, false, -1, 0, or onComplete(false)) --------------
    static void ShowBanner();
    // Raises OnBannerFailed first, so listeners give back the banner's space; IsBannerLoaded stays.
    static void HideBanner();
    static void StartAutoRefresh();
    static void StopAutoRefresh();
    static void DestroyAds();
    static bool TryGetBannerHeight(float& height, bool appendSafeArea = false);
    static bool HasPortfolio(std::string_view placement = {});
    static bool HasRewardedVideo(std::string_view placement = {});
    static bool HasInterstitial(std::string_view placement = {});
    static bool CanShowInterstitial();
    // With IsInterstitialSkipped: "Tester skipped interstitial video.", OnInterstitialShown(true),
    // onComplete(true); the ad service is not asked.
    static void ShowInterstitial(const std::string& placement, CompleteCallback onComplete = {},
                                 StartCallback onStart = {}, bool shouldCheckRating = true,
                                 const AnalyticsParameters& extras = {});
    static void ForceToShowInterstitial(CompleteCallback onComplete = {});
    // With IsRewardedSkipped: "Tester skipped rewarded video.", onComplete(true); OnRewardedShown
    // stays silent and the ad service is not asked.
    static void ShowRewardedVideo(const std::string& placement, CompleteCallback onComplete,
                                  const AnalyticsParameters& extras = {});
    static void ShowPortfolio(const std::string& placement, CompleteCallback onComplete = {},
                              StartCallback onStart = {}, const AnalyticsParameters& extras = {});
    static void ShowMediationDebugger();
    static int GetSecondsSinceLastAd();
    static void IncreaseInterstitialCounter();

    // ---- Game events: the ad calls are skipped without the ad service, the analytics run ------
    static void OnGameStarted(int levelIndex, std::string_view levelId, StartType startType,
                              const AnalyticsParameters& extraParams = {});
    static void OnGameStarted(const GameEvent& gameEvent);
    // canShowAd counts the game for interstitial pacing.
    static void OnGamePlayed(int levelIndex, std::string_view levelId, EndType endType,
                             const AnalyticsParameters& extraParams = {}, bool canShowAd = true);
    static void OnGamePlayed(const GameEvent& gameEvent, bool canShowAd = true);

    // ---- Analytics ------------------------------------------------------------------------------
    static void SetUserProperty(std::string_view key, const std::optional<AnalyticsValue>& value,
                                bool refreshCatalog = false);
    static void SetUserProperties(const std::map<std::string, std::optional<AnalyticsValue>>& userProperties,
                                  bool refreshCatalog = false);
    static void TrackLogProgress(std::string_view progress, int status);
    static void TrackCrash(const std::exception& exception);
    static void TrackEvent(std::string_view eventName);
    static void TrackEvent(std::string_view eventName, const AnalyticsParameters& parameters);
    static void TrackProgression(std::string_view eventName, const ProgressionEvent& progressionEvent);
    static void SetCurrentScene(std::string_view scene);
    static void SetCurrentLevelDetails(int levelIndex, std::string_view levelId);
    static void LogPostInstallEvent(std::string_view eventName);

    // ---- Backend (without the service: null, empty, false, or a network-failure payload) -------
    static std::shared_ptr<Session> GetCurrentSession();
    static std::shared_ptr<Player> GetCurrentPlayer();
    static std::string GetHalvexAccountId();
    static void EraseUser();
    static bool IsPlayerBanned();
    static engine::DateTime GetBannedUntil();

    template <class T>
    static engine::Task<StoragePayload<T>> Get(std::string key);
    template <class T>
    static engine::Task<StoragePayload<std::map<std::string, T>>> Get(std::vector<std::string> accountIds,
                                                                      std::string key);
    template <class T>
    static engine::Task<StoragePayload<T>> Set(std::string key, T value,
                                               std::function<T(const T&, const T&)> onConflict,
                                               UploadMode uploadMode = UploadMode::ModeCompressed);

    static bool IsAssetsReady();
    static bool IsAssetsMetaDataFetched();
    static engine::Task<bool> LoadAssetMetaDatas(HalvexAssetsService::SuccessCallback onSuccess = {},
                                                 HalvexAssetsService::ErrorCallback onError = {},
                                                 engine::CancellationToken cancellationToken = {});
    static engine::Task<bool> LoadAssets(std::vector<std::string> assets,
                                         HalvexAssetsService::SuccessCallback onSuccess = {},
                                         HalvexAssetsService::ErrorCallback onError = {},
                                         HalvexAssetsService::ProgressCallback onProgress = {},
                                         engine::CancellationToken cancellationToken = {});
    static engine::Task<bool> LoadAllAssets(HalvexAssetsService::SuccessCallback onSuccess = {},
                                            HalvexAssetsService::ErrorCallback onError = {},
                                            HalvexAssetsService::ProgressCallback onProgress = {},
                                            engine::CancellationToken cancellationToken = {});
    static std::map<std::string, AssetInfo> GetAssetMetaDatas();
    static std::vector<std::string> GetAssetNames();
    static std::string GetAssetPath(const std::string& assetName);

    static bool IsPlayerCommReady();
    static engine::Task<> FetchFeeds();
    static engine::Task<> SyncFeeds();
    static engine::Task<> SyncPlayerComm();
    static std::optional<std::vector<std::string>> GetFeedNames();
    static std::optional<std::vector<PlayerMessage>> GetFeedMessages(const std::string& feedName);
    static std::optional<std::vector<PlayerMessage>> GetDirectMessages();
    static std::shared_ptr<Feed> GetFeed(const std::string& feedName);
    static bool HasNewMessage();
    static bool HasContainsSurvey(const PlayerMessage& message);
    static engine::Task<bool> MarkMessageAsRead(PlayerMessage message);
    static engine::Task<bool> ClaimMessageReward(PlayerMessage message);
    static engine::Task<bool> ReportMessageViewEvent(PlayerMessage message);
    static bool ShowSurvey(const PlayerMessage& message, std::function<void()> onOpen = {},
                           std::function<void()> onClose = {}, std::function<void()> onComplete = {});

    static engine::Task<bool> FetchCalendar(std::optional<std::string> calendarId = std::nullopt,
                                            engine::CancellationToken cancellationToken = {});
    static std::map<std::string, CalendarData> GetCalendars();
    static bool TryGetCalendarById(const std::string& calendarId, CalendarData& calendarData);

    // ---- Notifications (without the service or a platform layer: nothing is built or sent) -----
    // Scheduled for deliveryTime; the notification's id, or none when none could be built.
    static std::optional<int> SendNotification(const std::string& title, const std::string& body,
                                               std::optional<engine::DateTime> deliveryTime);
    // Queued until afterTime after the app goes to the background.
    static std::optional<int> SendNotification(const std::string& title, const std::string& body,
                                               std::optional<std::chrono::seconds> afterTime);
    // Queued when it has an after-time, else scheduled when it has a delivery time, else neither.
    static std::optional<int> SendNotification(const std::shared_ptr<IGameNotification>& notification);
    static std::shared_ptr<IGameNotification> CreateGameNotification(
        const std::string& title, const std::string& body, std::optional<engine::DateTime> deliveryTime,
        std::optional<std::chrono::seconds> afterTime, const std::string& subTitle, std::optional<int> badgeNumber,
        const std::string& smallIcon, const std::string& largeIcon, bool autoClear, const std::string& tag);
    // "Notification scheduled: " and the notification's JSON text.
    static void LogNotification(const std::shared_ptr<PendingNotification>& pending);
    static void CancelNotification(int notificationId);
    static void CancelAllNotifications();
    static engine::Task<bool> RequestAuthorization();

    // ---- Rating, icons, deep link, first open ------------------------------------------------
    static void ForceShowRating();
    // False without a handler or a rating service.
    static bool ReadyToShowRating(bool isPlayerHappy);
    static bool IsAlternateIconSupported() { return false; }
    static std::string GetCurrentAlternateIcon() { return {}; }
    static std::optional<std::vector<std::string>> GetAvailableAlternateIcons() { return std::nullopt; }
    static void SetAlternateIcon(std::string_view iconName);
    // The deep-link service's current listener (empty without one).
    static DeepLinkService::Action DeepLinkActivated();
    // Now (universal time) minus the stored first-open second; false (and zero) when none is
    // stored or it is not a 64-bit integer. Negative for a first open in the future.
    static bool TryGetTimeAfterFirstOpen(std::chrono::seconds& time);
    // Whole days since first open, rounded down (so a first open up to a day ahead gives -1);
    // -1 when none is stored.
    static int GetDayIndexAfterFirstOpen();

    // ---- Tester switches and banner state -------------------------------------------------------
    static inline bool IsRewardedSkipped = false;
    static inline bool IsInterstitialSkipped = false;
    static bool IsBannerLoaded() { return bannerLoaded_; }
    static float BannerHeight() { return bannerHeight_; }
    static float BannerSafeHeight() { return bannerSafeHeight_; }

    // ---- Events ---------------------------------------------------------------------------------
    using BannerLoaded = engine::Event<float, float>;  // (height, safeHeight)
    static engine::Event<bool>& OnApplicationPaused();
    static engine::Event<bool>& OnRewardedShown();
    static engine::Event<bool>& OnInterstitialShown();
    static engine::Event<bool>& OnRewardedAvailabilityChanged();
    static engine::Event<bool>& OnInterstitialAvailabilityChanged();
    static engine::Event<>& OnBannerFailed();
    static BannerLoaded& OnBannerLoaded();
    static engine::Event<const ImpressionData&>& OnImpressionTracked();

    // ---- Tests ----------------------------------------------------------------------------------
    // Back to the state of a fresh process: no handler, no hooks, switches and banner state at
    // their defaults, no listener on any event.
    static void Reset();

private:
    static AdService* Ads();
    static VorelAnalytics* Analytics();
    template <class S>
    static S* Backend(S* (IVorelFrameworkHandler::*service)());
    static std::optional<int> Schedule(const std::shared_ptr<IGameNotification>& notification, bool queue);

    static inline IVorelFrameworkHandler* handler_ = nullptr;
    static inline bool bannerLoaded_ = false;
    static inline float bannerHeight_ = 0;
    static inline float bannerSafeHeight_ = 0;
};

// ---- template definitions -------------------------------------------------------------------

template <class S>
S* VorelFramework::Backend(S* (IVorelFrameworkHandler::*service)()) {
    return handler_ ? (handler_->*service)() : nullptr;
}

template <class T>
engine::Task<StoragePayload<T>> VorelFramework::Get(std::string key) {
    HalvexStorageService* storage = Backend(&IVorelFrameworkHandler::HalvexStorageService);
    if (!storage) co_return StoragePayload<T>{T{}, StorageErrorCode::NetworkFailure};
    co_return co_await storage->Get<T>(std::move(key));
}

template <class T>
engine::Task<StoragePayload<std::map<std::string, T>>> VorelFramework::Get(std::vector<std::string> accountIds,
                                                                           std::string key) {
    HalvexStorageService* storage = Backend(&IVorelFrameworkHandler::HalvexStorageService);
    if (!storage) co_return StoragePayload<std::map<std::string, T>>{{}, StorageErrorCode::NetworkFailure};
    co_return co_await storage->Get<T>(std::move(accountIds), std::move(key));
}

template <class T>
engine::Task<StoragePayload<T>> VorelFramework::Set(std::string key, T value,
                                                    std::function<T(const T&, const T&)> onConflict,
                                                    UploadMode uploadMode) {
    HalvexStorageService* storage = Backend(&IVorelFrameworkHandler::HalvexStorageService);
    if (!storage) co_return StoragePayload<T>{T{}, StorageErrorCode::NetworkFailure};
    co_return co_await storage->Set<T>(std::move(key), std::move(value), std::move(onConflict), uploadMode);
}

}  // namespace vorel
