/*
 * Gives the game one static entry point to the framework, passing calls on to the services of the
 * handler registered at the time. The handler is only pointed at, not owned, and is looked up
 * again per call, so calls made before it exists or after it has gone fall back to a neutral
 * answer; Settings is the exception and throws. Init hooks the services' events to the facade's
 * own static events, which is where the game listens. The order is RegisterHandler, then Init once
 * the services are installed, then UnregisterHandler; Reset returns the shared state to its start.
 */
#include "framework/facade/VorelFramework.hpp"

#include <algorithm>
#include <cctype>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

#include "core/appservices/ApplicationService.hpp"
#include "core/backendcontracts/HalvexSessionService.hpp"
#include "core/common/VorelLog.hpp"
#include "core/engagementcontracts/IAppIconSwitcher.hpp"
#include "core/engagementcontracts/NotificationService.hpp"
#include "core/engagementcontracts/RatingService.hpp"
#include "core/engagementcontracts/VorelAnalytics.hpp"
#include "engine/app/HookHandle.hpp"
#include "engine/app/WallClock.hpp"
#include "engine/prefs/PlayerPrefs.hpp"

namespace vorel {

namespace {

// The hooks Init() put on the current handler's services.
std::vector<engine::HookHandle>& Hooks() {
    static std::vector<engine::HookHandle> hooks;
    return hooks;
}

// A text read as a 64-bit integer as the invariant culture reads one: blanks around it and a
// sign allowed, nothing else.
std::optional<std::int64_t> ParseInt64(std::string_view text) {
    auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        // One sign only, and no blank behind it: "-5" reads as -5, while "--5" and "- 5" fail at
        // the digit check.
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Blank text and a lone sign end up here with nothing left to read.
    if (text.empty()) return std::nullopt;
    // Accumulated negatively, so the most negative value reads too.
    std::int64_t value = 0;
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        const int digit = c - '0';
        // Tests before multiplying, as signed overflow is undefined. At value -922337203685477580
        // a further 8 gives exactly kMin and is let through, while with 9 the bound is
        // -922337203685477579 and the text is refused.
        if (value < (kMin + digit) / 10) return std::nullopt;
        value = value * 10 - digit;
    }
    if (!negative) {
        // The most negative value has no positive counterpart, so "9223372036854775808" without a
        // minus sign is refused here and not negated.
        if (value == kMin) return std::nullopt;
        value = -value;
    }
    return value;
}

// The ordered type keeps the fields in the order written here, where the plain json type would
// sort them by name. Optional values that are not set come out as null, so the logged object has
// the same fields whatever the notification holds.
nlohmann::ordered_json NotificationJson(const IGameNotification& n) {
    nlohmann::ordered_json json;
    json["Id"] = n.Id ? nlohmann::ordered_json(*n.Id) : nlohmann::ordered_json();
    json["Title"] = n.Title;
    json["Subtitle"] = n.Subtitle;
    json["Body"] = n.Body;
    json["Group"] = n.Group;
    json["DeliveryTime"] = n.DeliveryTime ? nlohmann::ordered_json(n.DeliveryTime->ToIsoText()) : nullptr;
    json["AfterTime"] = n.AfterTime ? nlohmann::ordered_json(n.AfterTime->count()) : nullptr;
    json["SmallIcon"] = n.SmallIcon;
    json["LargeIcon"] = n.LargeIcon;
    json["AutoClear"] = n.AutoClear;
    json["Tag"] = n.Tag;
    json["BadgeNumber"] = n.BadgeNumber ? nlohmann::ordered_json(*n.BadgeNumber) : nullptr;
    return json;
}

}  // namespace

// ---- Framework state ---------------------------------------------------------------------------

void VorelFramework::RegisterHandler(IVorelFrameworkHandler& handler) {
    // A later handler simply replaces the earlier one. Registering hooks up no events; that waits
    // for Init, because the ad service may not be there yet.
    handler_ = &handler;
}

void VorelFramework::UnregisterHandler(const IVorelFrameworkHandler& handler) {
    // A handler that has already been replaced must not take down its successor, so only the
    // current one can unregister itself.
    if (handler_ != &handler) return;
    handler_ = nullptr;
    // The hooks were on the services of this handler, which go with it.
    Hooks().clear();
}

VorelFrameworkSettings& VorelFramework::Settings() {
    // The result is a reference, so there is no neutral value to hand back without a handler;
    // callers must wait for one to be registered.
    if (!handler_) throw std::logic_error("VorelFramework::Settings before the framework handler exists");
    return handler_->FrameworkSettings();
}

bool VorelFramework::IsReady() {
    // This turns true when start-up has ended, even if it failed, so a service may still be null
    // afterwards.
    return handler_ && handler_->IsInitialized();
}

// Connects the events of the current handler's services to the static events here. Services that
// are null at this moment are passed over and not hooked later, so Init has to follow the
// installation of the ad service, and may be run again to pick up what has come since.
void VorelFramework::Init() {
    std::vector<engine::HookHandle> hooks;
    if (!handler_) return;
    if (AdService* ads = handler_->AdsService()) {
        // The listeners capture nothing and raise the facade's static event. The game can
        // therefore subscribe before Init, and its subscriptions outlast a change of handler.
        hooks.push_back(ads->OnRewardedShown().AddListener([](bool shown) { OnRewardedShown().Invoke(shown); }));
        hooks.push_back(
            ads->OnInterstitialShown().AddListener([](bool shown) { OnInterstitialShown().Invoke(shown); }));
        hooks.push_back(ads->OnRewardedAvailabilityChanged().AddListener(
            [](bool loaded) { OnRewardedAvailabilityChanged().Invoke(loaded); }));
        hooks.push_back(ads->OnInterstitialAvailabilityChanged().AddListener(
            [](bool loaded) { OnInterstitialAvailabilityChanged().Invoke(loaded); }));
        hooks.push_back(ads->OnBannerLoaded().AddListener([](float height, float safeHeight) {
            // The heights and the flag are stored before the event is raised, so a listener that
            // reads them through the facade finds the new values.
            bannerHeight_ = height;
            bannerSafeHeight_ = safeHeight;
            bannerLoaded_ = true;
            OnBannerLoaded().Invoke(height, safeHeight);
        }));
        hooks.push_back(ads->OnBannerFailed().AddListener([] {
            // Only the flag is cleared; the last heights stay as they were until the next banner
            // loads or Reset runs.
            bannerLoaded_ = false;
            OnBannerFailed().Invoke();
        }));
    }
    if (VorelAnalytics* analytics = handler_->AnalyticsService()) {
        hooks.push_back(analytics->OnImpressionTracked().AddListener(
            [](const ImpressionData& impression) { OnImpressionTracked().Invoke(impression); }));
    }
    hooks.push_back(
        handler_->OnApplicationPaused().AddListener([](bool paused) { OnApplicationPaused().Invoke(paused); }));
    // Assigning the new set drops the old handles, and with them the old listeners, so a second
    // Init does not make an event arrive twice.
    Hooks() = std::move(hooks);
}

bool VorelFramework::HasInternetReachability() {
    // Asks the application service directly, so it works without a handler.
    return ApplicationService::HasInternetReachability();
}

AdService* VorelFramework::Ads() {
    // Null has two causes, no handler or no ad service installed yet, and the callers below treat
    // both alike.
    return handler_ ? handler_->AdsService() : nullptr;
}

VorelAnalytics* VorelFramework::Analytics() {
    return handler_ ? handler_->AnalyticsService() : nullptr;
}

// ---- Ads ---------------------------------------------------------------------------------------

void VorelFramework::ShowBanner() {
    if (AdService* ads = Ads()) ads->ShowBanner();
}

void VorelFramework::HideBanner() {
    // The facade's own event is raised first and even without an ad service, so layouts that
    // listen to it for the banner's absence are told in either case.
    OnBannerFailed().Invoke();
    if (AdService* ads = Ads()) ads->HideBanner();
}

void VorelFramework::StartAutoRefresh() {
    if (AdService* ads = Ads()) ads->StartAutoRefresh();
}

void VorelFramework::StopAutoRefresh() {
    if (AdService* ads = Ads()) ads->StopAutoRefresh();
}

void VorelFramework::DestroyAds() {
    if (AdService* ads = Ads()) ads->DestroyAds();
}

bool VorelFramework::TryGetBannerHeight(float& height, bool appendSafeArea) {
    if (AdService* ads = Ads()) return ads->TryGetBannerHeight(height, appendSafeArea);
    // The height is written on this path too, so the caller does not go on with a stale number
    // when there is no ad service.
    height = -1;
    return false;
}

bool VorelFramework::HasPortfolio(std::string_view placement) {
    AdService* ads = Ads();
    return ads && ads->HasPortfolio(placement);
}

bool VorelFramework::HasRewardedVideo(std::string_view placement) {
    AdService* ads = Ads();
    return ads && ads->HasRewardedVideo(placement);
}

bool VorelFramework::HasInterstitial(std::string_view placement) {
    AdService* ads = Ads();
    return ads && ads->HasInterstitial(placement);
}

bool VorelFramework::CanShowInterstitial() {
    AdService* ads = Ads();
    return ads && ads->CanShowInterstitial({});
}

// Ends in one of three ways: skipped by the tester switch, passed to the ad service, or refused
// because there is none. A refusal calls onComplete with false, so a game waiting for the callback
// does not hang; onStart is not called then.
void VorelFramework::ShowInterstitial(const std::string& placement, CompleteCallback onComplete, StartCallback onStart,
                                      bool shouldCheckRating, const AnalyticsParameters& extras) {
    if (IsInterstitialSkipped) {
        VorelLog::Log(TAG, "Tester skipped interstitial video.");
        // The ad service is bypassed here, so its event would not come; the facade raises it
        // itself, before the callback, to let listeners go through the same steps as after a real
        // ad.
        OnInterstitialShown().Invoke(true);
        if (onComplete) onComplete(true);
        return;
    }
    if (AdService* ads = Ads()) {
        // The callbacks are moved only on this branch, so the one below can still use onComplete.
        ads->ShowInterstitial(placement, std::move(onComplete), std::move(onStart), shouldCheckRating, extras);
    } else if (onComplete) {
        onComplete(false);
    }
}

// Does not consult IsInterstitialSkipped, unlike ShowInterstitial. Without an ad service
// onComplete gets false at once.
void VorelFramework::ForceToShowInterstitial(CompleteCallback onComplete) {
    if (AdService* ads = Ads()) {
        ads->ForceToShowInterstitial(std::move(onComplete));
    } else if (onComplete) {
        onComplete(false);
    }
}

void VorelFramework::ShowRewardedVideo(const std::string& placement, CompleteCallback onComplete,
                                       const AnalyticsParameters& extras) {
    // The switch is checked before the ad service is looked up, so a tester is granted the reward
    // path even when no ad service exists.
    if (IsRewardedSkipped) {
        VorelLog::Log(TAG, "Tester skipped rewarded video.");
        if (onComplete) onComplete(true);
        return;
    }
    if (AdService* ads = Ads()) {
        ads->ShowRewarded(placement, std::move(onComplete), extras);
    } else if (onComplete) {
        onComplete(false);
    }
}

// There is no tester switch for this one. As with the other show calls, a missing ad service
// answers onComplete with false, inside the call itself.
void VorelFramework::ShowPortfolio(const std::string& placement, CompleteCallback onComplete, StartCallback onStart,
                                   const AnalyticsParameters& extras) {
    if (AdService* ads = Ads()) {
        ads->ShowPortfolio(placement, std::move(onComplete), std::move(onStart), extras);
    } else if (onComplete) {
        onComplete(false);
    }
}

void VorelFramework::ShowMediationDebugger() {
    if (AdService* ads = Ads()) ads->ShowMediationDebugger();
}

int VorelFramework::GetSecondsSinceLastAd() {
    AdService* ads = Ads();
    // Without an ad service the answer is 0, which reads like an ad shown just now.
    return ads ? ads->GetSecondsSinceLastAd() : 0;
}

void VorelFramework::IncreaseInterstitialCounter() {
    if (AdService* ads = Ads()) ads->IncreaseInterstitialCounter();
}

// ---- Game events -------------------------------------------------------------------------------

void VorelFramework::OnGameStarted(int levelIndex, std::string_view levelId, StartType startType,
                                   const AnalyticsParameters& extraParams) {
    // The two services are looked up apart from each other, so a missing ad service does not keep
    // the event from analytics, nor the other way round.
    if (AdService* ads = Ads()) ads->OnGameStarted();
    if (VorelAnalytics* analytics = Analytics()) analytics->OnGameStarted(levelIndex, levelId, startType, extraParams);
}

void VorelFramework::OnGameStarted(const GameEvent& gameEvent) {
    if (AdService* ads = Ads()) ads->OnGameStarted();
    if (VorelAnalytics* analytics = Analytics()) analytics->OnGameStarted(gameEvent);
}

void VorelFramework::OnGamePlayed(int levelIndex, std::string_view levelId, EndType endType,
                                  const AnalyticsParameters& extraParams, bool canShowAd) {
    // canShowAd holds back only the interstitial counter; analytics hears of the played game
    // whatever its value.
    if (AdService* ads = Ads(); ads && canShowAd) ads->IncreaseInterstitialCounter();
    if (VorelAnalytics* analytics = Analytics()) analytics->OnGamePlayed(levelIndex, levelId, endType, extraParams);
}

void VorelFramework::OnGamePlayed(const GameEvent& gameEvent, bool canShowAd) {
    // Same split as in the overload above: the counter depends on canShowAd, the analytics event
    // does not.
    if (AdService* ads = Ads(); ads && canShowAd) ads->IncreaseInterstitialCounter();
    if (VorelAnalytics* analytics = Analytics()) analytics->OnGamePlayed(gameEvent);
}

// ---- Analytics ---------------------------------------------------------------------------------

void VorelFramework::SetUserProperty(std::string_view key, const std::optional<AnalyticsValue>& value,
                                     bool refreshCatalog) {
    // The analytics calls in this section drop their data when there is no analytics service;
    // nothing is queued here for later, so what is sent too early is lost.
    if (VorelAnalytics* analytics = Analytics()) analytics->SetUserProperty(key, value, refreshCatalog);
}

void VorelFramework::SetUserProperties(const std::map<std::string, std::optional<AnalyticsValue>>& userProperties,
                                       bool refreshCatalog) {
    if (VorelAnalytics* analytics = Analytics()) analytics->SetUserProperties(userProperties, refreshCatalog);
}

void VorelFramework::TrackLogProgress(std::string_view progress, int status) {
    if (VorelAnalytics* analytics = Analytics()) analytics->TrackLogProgress(progress, status);
}

void VorelFramework::TrackCrash(const std::exception& exception) {
    if (VorelAnalytics* analytics = Analytics()) analytics->TrackCrash(exception);
}

void VorelFramework::TrackEvent(std::string_view eventName) {
    if (VorelAnalytics* analytics = Analytics()) analytics->TrackEvent(eventName);
}

void VorelFramework::TrackEvent(std::string_view eventName, const AnalyticsParameters& parameters) {
    if (VorelAnalytics* analytics = Analytics()) analytics->TrackEvent(eventName, parameters);
}

void VorelFramework::TrackProgression(std::string_view eventName, const ProgressionEvent& progressionEvent) {
    if (VorelAnalytics* analytics = Analytics()) analytics->TrackProgression(eventName, progressionEvent);
}

void VorelFramework::SetCurrentScene(std::string_view scene) {
    if (VorelAnalytics* analytics = Analytics()) analytics->SetCurrentScene(scene);
}

void VorelFramework::SetCurrentLevelDetails(int levelIndex, std::string_view levelId) {
    if (VorelAnalytics* analytics = Analytics()) analytics->SetLevelId(levelIndex, levelId);
}

void VorelFramework::LogPostInstallEvent(std::string_view eventName) {
    if (VorelAnalytics* analytics = Analytics()) analytics->LogPostInstallEvent(eventName);
}

// ---- Backend -----------------------------------------------------------------------------------

std::shared_ptr<Session> VorelFramework::GetCurrentSession() {
    HalvexSessionService* session = Backend(&IVorelFrameworkHandler::HalvexSessionService);
    // Null means either that there is no session service or that the service has no session to
    // give; callers cannot tell the two apart from this value.
    return session ? session->Session() : nullptr;
}

// Goes through GetCurrentSession and holds its shared pointer while reading the player, so the
// session cannot be freed in between.
std::shared_ptr<Player> VorelFramework::GetCurrentPlayer() {
    std::shared_ptr<Session> session = GetCurrentSession();
    return session ? session->CurrentPlayer : nullptr;
}

std::string VorelFramework::GetHalvexAccountId() {
    HalvexSessionService* session = Backend(&IVorelFrameworkHandler::HalvexSessionService);
    // An empty text stands for no session service, so callers should test for it before using the
    // id.
    return session ? session->GetHalvexAccountId() : std::string();
}

void VorelFramework::EraseUser() {
    if (HalvexSessionService* session = Backend(&IVorelFrameworkHandler::HalvexSessionService)) session->EraseUser();
}

bool VorelFramework::IsPlayerBanned() {
    HalvexSessionService* session = Backend(&IVorelFrameworkHandler::HalvexSessionService);
    // Without a session service a player counts as not banned.
    return session && session->IsPlayerBanned();
}

engine::DateTime VorelFramework::GetBannedUntil() {
    HalvexSessionService* session = Backend(&IVorelFrameworkHandler::HalvexSessionService);
    // The earliest date is the fallback, so a comparison with the present reads as a ban long
    // over, in line with IsPlayerBanned giving false.
    return session ? session->GetBannedUntil() : engine::DateTime::MinValue();
}

bool VorelFramework::IsAssetsReady() {
    HalvexAssetsService* assets = Backend(&IVorelFrameworkHandler::HalvexAssetsService);
    return assets && assets->IsReady();
}

bool VorelFramework::IsAssetsMetaDataFetched() {
    HalvexAssetsService* assets = Backend(&IVorelFrameworkHandler::HalvexAssetsService);
    return assets && assets->IsMetaDataFetched();
}

// The callbacks and the token are taken by value, so they live in the coroutine and do not depend
// on the caller's copies while it is suspended.
engine::Task<bool> VorelFramework::LoadAssetMetaDatas(HalvexAssetsService::SuccessCallback onSuccess,
                                                      HalvexAssetsService::ErrorCallback onError,
                                                      engine::CancellationToken cancellationToken) {
    HalvexAssetsService* assets = Backend(&IVorelFrameworkHandler::HalvexAssetsService);
    // Without the service the task ends with false and calls neither callback, so callers must
    // look at the result and not rely on onError alone.
    if (!assets) co_return false;
    co_return co_await assets->LoadMetaData(std::move(onSuccess), std::move(onError), std::move(cancellationToken));
}

// The names are owned by the coroutine for the same reason as the callbacks. Without an assets
// service the result is false, with no success, error or progress call.
engine::Task<bool> VorelFramework::LoadAssets(std::vector<std::string> names,
                                              HalvexAssetsService::SuccessCallback onSuccess,
                                              HalvexAssetsService::ErrorCallback onError,
                                              HalvexAssetsService::ProgressCallback onProgress,
                                              engine::CancellationToken cancellationToken) {
    HalvexAssetsService* assets = Backend(&IVorelFrameworkHandler::HalvexAssetsService);
    if (!assets) co_return false;
    co_return co_await assets->Load(std::move(names), std::move(onSuccess), std::move(onError), std::move(onProgress),
                                    std::move(cancellationToken));
}

engine::Task<bool> VorelFramework::LoadAllAssets(HalvexAssetsService::SuccessCallback onSuccess,
                                                 HalvexAssetsService::ErrorCallback onError,
                                                 HalvexAssetsService::ProgressCallback onProgress,
                                                 engine::CancellationToken cancellationToken) {
    HalvexAssetsService* assets = Backend(&IVorelFrameworkHandler::HalvexAssetsService);
    if (!assets) co_return false;
    co_return co_await assets->LoadAll(std::move(onSuccess), std::move(onError), std::move(onProgress),
                                       std::move(cancellationToken));
}

std::map<std::string, AssetInfo> VorelFramework::GetAssetMetaDatas() {
    HalvexAssetsService* assets = Backend(&IVorelFrameworkHandler::HalvexAssetsService);
    // An empty map is returned both without the service and when it holds no entries;
    // IsAssetsMetaDataFetched helps to tell the cases apart.
    return assets ? assets->GetMetaData() : std::map<std::string, AssetInfo>{};
}

std::vector<std::string> VorelFramework::GetAssetNames() {
    HalvexAssetsService* assets = Backend(&IVorelFrameworkHandler::HalvexAssetsService);
    return assets ? assets->GetNames() : std::vector<std::string>{};
}

std::string VorelFramework::GetAssetPath(const std::string& assetName) {
    HalvexAssetsService* assets = Backend(&IVorelFrameworkHandler::HalvexAssetsService);
    return assets ? assets->GetPath(assetName) : std::string();
}

bool VorelFramework::IsPlayerCommReady() {
    HalvexPlayerCommService* comm = Backend(&IVorelFrameworkHandler::HalvexPlayerCommService);
    return comm && comm->IsReady();
}

engine::Task<> VorelFramework::FetchFeeds() {
    // With no service the coroutine runs to its end without waiting, and since it returns no value
    // the caller gets no sign that nothing was fetched.
    if (HalvexPlayerCommService* comm = Backend(&IVorelFrameworkHandler::HalvexPlayerCommService))
        co_await comm->FetchFeeds();
}

engine::Task<> VorelFramework::SyncFeeds() {
    if (HalvexPlayerCommService* comm = Backend(&IVorelFrameworkHandler::HalvexPlayerCommService))
        co_await comm->SyncFeeds();
}

engine::Task<> VorelFramework::SyncPlayerComm() {
    if (HalvexPlayerCommService* comm = Backend(&IVorelFrameworkHandler::HalvexPlayerCommService))
        co_await comm->Sync();
}

std::optional<std::vector<std::string>> VorelFramework::GetFeedNames() {
    HalvexPlayerCommService* comm = Backend(&IVorelFrameworkHandler::HalvexPlayerCommService);
    // No service gives nullopt, which is different from an optional holding an empty list, so
    // callers should check the optional before going through the names.
    return comm ? comm->GetFeedNames() : std::nullopt;
}

std::optional<std::vector<PlayerMessage>> VorelFramework::GetFeedMessages(const std::string& feedName) {
    HalvexPlayerCommService* comm = Backend(&IVorelFrameworkHandler::HalvexPlayerCommService);
    return comm ? comm->GetFeedMessages(feedName) : std::nullopt;
}

std::optional<std::vector<PlayerMessage>> VorelFramework::GetDirectMessages() {
    HalvexPlayerCommService* comm = Backend(&IVorelFrameworkHandler::HalvexPlayerCommService);
    return comm ? comm->GetDirectMessages() : std::nullopt;
}

std::shared_ptr<Feed> VorelFramework::GetFeed(const std::string& feedName) {
    HalvexPlayerCommService* comm = Backend(&IVorelFrameworkHandler::HalvexPlayerCommService);
    return comm ? comm->GetFeed(feedName) : nullptr;
}

bool VorelFramework::HasNewMessage() {
    HalvexPlayerCommService* comm = Backend(&IVorelFrameworkHandler::HalvexPlayerCommService);
    return comm && comm->HasNewMessage();
}

bool VorelFramework::HasContainsSurvey(const PlayerMessage& message) {
    HalvexPlayerCommService* comm = Backend(&IVorelFrameworkHandler::HalvexPlayerCommService);
    return comm && comm->HasContainsSurvey(message);
}

// The message is taken by value and then moved on, so the caller may let go of its own while the
// request is still running. False covers a missing service as well as a false answer from it.
engine::Task<bool> VorelFramework::MarkMessageAsRead(PlayerMessage message) {
    HalvexPlayerCommService* comm = Backend(&IVorelFrameworkHandler::HalvexPlayerCommService);
    if (!comm) co_return false;
    co_return co_await comm->MarkMessageAsRead(std::move(message));
}

// Owns its message like MarkMessageAsRead. Without the service nothing is claimed and the result
// is false.
engine::Task<bool> VorelFramework::ClaimMessageReward(PlayerMessage message) {
    HalvexPlayerCommService* comm = Backend(&IVorelFrameworkHandler::HalvexPlayerCommService);
    if (!comm) co_return false;
    co_return co_await comm->ClaimMessageReward(std::move(message));
}

engine::Task<bool> VorelFramework::ReportMessageViewEvent(PlayerMessage message) {
    HalvexPlayerCommService* comm = Backend(&IVorelFrameworkHandler::HalvexPlayerCommService);
    if (!comm) co_return false;
    co_return co_await comm->ReportViewEvent(std::move(message));
}

bool VorelFramework::ShowSurvey(const PlayerMessage& message, std::function<void()> onOpen,
                                std::function<void()> onClose, std::function<void()> onComplete) {
    HalvexPlayerCommService* comm = Backend(&IVorelFrameworkHandler::HalvexPlayerCommService);
    // When there is no service none of the three callbacks is called, so false is the only sign
    // that no survey will open.
    return comm && comm->ShowSurvey(message, std::move(onOpen), std::move(onClose), std::move(onComplete));
}

engine::Task<bool> VorelFramework::FetchCalendar(std::optional<std::string> calendarId,
                                                 engine::CancellationToken cancellationToken) {
    HalvexLiveOpsCalendar* calendar = Backend(&IVorelFrameworkHandler::HalvexLiveOpsCalendar);
    // False without a calendar service; the calendar id and the token are owned by the coroutine,
    // so a wait does not depend on the caller.
    if (!calendar) co_return false;
    co_return co_await calendar->FetchCalendar(std::move(calendarId), std::move(cancellationToken));
}

std::map<std::string, CalendarData> VorelFramework::GetCalendars() {
    HalvexLiveOpsCalendar* calendar = Backend(&IVorelFrameworkHandler::HalvexLiveOpsCalendar);
    return calendar ? calendar->Calendars() : std::map<std::string, CalendarData>{};
}

bool VorelFramework::TryGetCalendarById(const std::string& calendarId, CalendarData& calendarData) {
    HalvexLiveOpsCalendar* calendar = Backend(&IVorelFrameworkHandler::HalvexLiveOpsCalendar);
    // Without a calendar service calendarData is left untouched, so its content means something
    // only when the result is true.
    return calendar && calendar->TryGetCalendarById(calendarId, calendarData);
}

// ---- Notifications -----------------------------------------------------------------------------

std::optional<int> VorelFramework::SendNotification(const std::string& title, const std::string& body,
                                                    std::optional<engine::DateTime> deliveryTime) {
    // A fixed delivery time goes the direct way, with queue false. Nothing is scheduled when no
    // notification could be created.
    auto notification =
        CreateGameNotification(title, body, deliveryTime, std::nullopt, {}, std::nullopt, {}, {}, true, {});
    return notification ? Schedule(notification, /*queue=*/false) : std::nullopt;
}

std::optional<int> VorelFramework::SendNotification(const std::string& title, const std::string& body,
                                                    std::optional<std::chrono::seconds> afterTime) {
    // A delay instead of a date goes through the service's queue, with queue true. Only AfterTime
    // is set, so the notification carries no delivery date of its own from here.
    auto notification =
        CreateGameNotification(title, body, std::nullopt, afterTime, {}, std::nullopt, {}, {}, true, {});
    return notification ? Schedule(notification, /*queue=*/true) : std::nullopt;
}

// For a notification the caller has filled in. AfterTime wins when both times are set, and with
// neither set nothing is scheduled, though the Id is still returned. A returned Id is therefore no
// proof that the notification was scheduled.
std::optional<int> VorelFramework::SendNotification(const std::shared_ptr<IGameNotification>& notification) {
    if (!notification) return std::nullopt;
    if (notification->AfterTime) {
        Schedule(notification, /*queue=*/true);
    } else if (notification->DeliveryTime) {
        Schedule(notification, /*queue=*/false);
    }
    return notification->Id;
}

std::optional<int> VorelFramework::Schedule(const std::shared_ptr<IGameNotification>& notification, bool queue) {
    NotificationService* service = Backend(&IVorelFrameworkHandler::NotificationService);
    // Without a service the notification stays unscheduled and its present Id, possibly unset, is
    // handed back. The pointer itself must not be null; the callers check it beforehand.
    if (!service) return notification->Id;
    std::shared_ptr<PendingNotification> pending =
        queue ? service->RegisterQueueNotification(notification) : service->ScheduleNotification(notification);
    LogNotification(pending);
    // Read after the service call, so an Id put on the notification during scheduling is the one
    // returned.
    return notification->Id;
}

// The service makes the object, and this method fills in its fields. The result is null without a
// service or when the service gives none, which the SendNotification overloads turn into nullopt.
std::shared_ptr<IGameNotification> VorelFramework::CreateGameNotification(
    const std::string& title, const std::string& body, std::optional<engine::DateTime> deliveryTime,
    std::optional<std::chrono::seconds> afterTime, const std::string& subTitle, std::optional<int> badgeNumber,
    const std::string& smallIcon, const std::string& largeIcon, bool autoClear, const std::string& tag) {
    NotificationService* service = Backend(&IVorelFrameworkHandler::NotificationService);
    std::shared_ptr<IGameNotification> notification = service ? service->CreateNotification() : nullptr;
    if (!notification) return nullptr;
    notification->Title = title;
    notification->Subtitle = subTitle;
    notification->Body = body;
    notification->Group = std::string(kNotificationGroup);
    notification->DeliveryTime = deliveryTime;
    notification->AfterTime = afterTime;
    notification->SmallIcon = smallIcon;
    notification->LargeIcon = largeIcon;
    notification->AutoClear = autoClear;
    notification->Tag = tag;
    // Assigned only when given, so a badge number already on the new notification is not wiped by
    // an absent argument.
    if (badgeNumber) notification->BadgeNumber = badgeNumber;
    return notification;
}

// Logging must not disturb scheduling, which is done by now, so standard exceptions end here as an
// error line. That includes the one nlohmann's dump throws for text that is not valid UTF-8.
void VorelFramework::LogNotification(const std::shared_ptr<PendingNotification>& pending) {
    try {
        // Thrown to reach the handler just below, so a missing notification is reported in the
        // same way as a failed dump.
        if (!pending || !pending->Notification) throw std::invalid_argument("no notification to log");
        VorelLog::Log(TAG, "Notification scheduled: " + NotificationJson(*pending->Notification).dump());
    } catch (const std::exception& error) {
        VorelLog::LogE(TAG, error.what());
    }
}

void VorelFramework::CancelNotification(int notificationId) {
    if (NotificationService* service = Backend(&IVorelFrameworkHandler::NotificationService))
        service->CancelNotification(notificationId);
}

void VorelFramework::CancelAllNotifications() {
    if (NotificationService* service = Backend(&IVorelFrameworkHandler::NotificationService))
        service->CancelAllNotifications();
}

engine::Task<bool> VorelFramework::RequestAuthorization() {
    NotificationService* service = Backend(&IVorelFrameworkHandler::NotificationService);
    // No service counts as no permission, and the task ends without a request being made.
    if (!service) co_return false;
    co_return co_await service->RequestAuthorization();
}

// ---- Rating, icons, deep link, first open ------------------------------------------------------

void VorelFramework::ForceShowRating() {
    if (vorel::RatingService* rating = Backend(&IVorelFrameworkHandler::RatingService)) rating->ForceShow();
}

bool VorelFramework::ReadyToShowRating(bool isPlayerHappy) {
    vorel::RatingService* rating = Backend(&IVorelFrameworkHandler::RatingService);
    // The service decides on the rating from the player's mood; without it the answer is false.
    return rating && rating->OnReadyToShowRating(isPlayerHappy);
}

void VorelFramework::SetAlternateIcon(std::string_view iconName) {
    if (IAppIconSwitcher* icons = Backend(&IVorelFrameworkHandler::IconSwitcher)) icons->SetAlternateIconName(iconName);
}

DeepLinkService::Action VorelFramework::DeepLinkActivated() {
    vorel::DeepLinkService* deepLinks = Backend(&IVorelFrameworkHandler::DeepLinkService);
    // Returns a copy of the listener, so one set on the service later is not seen through it, and
    // assigning to the copy does not change the service. It may be empty and must be tested before
    // a call.
    return deepLinks ? deepLinks->DeepLinkAction : DeepLinkService::Action{};
}

bool VorelFramework::TryGetTimeAfterFirstOpen(std::chrono::seconds& time) {
    // Cleared before the first return, so time is zero and not left over whenever the result is
    // false.
    time = std::chrono::seconds::zero();
    if (!handler_) return false;
    // The date is stored as text holding Unix seconds. A missing or unreadable entry ends in false
    // at the next step. With "1000" stored and a clock at 91000 the time is 90000 seconds.
    const std::optional<std::int64_t> firstOpen = ParseInt64(handler_->Prefs().GetString(FirstOpenDateKey));
    if (!firstOpen) return false;
    const std::int64_t now = handler_->WallClock().UnixSeconds();
    // Far-off stored values saturate rather than overflow.
    const long double difference = static_cast<long double>(now) - static_cast<long double>(*firstOpen);
    constexpr auto kMax = static_cast<long double>(std::numeric_limits<std::int64_t>::max());
    // The result is negative when the stored date lies ahead of the clock, for instance after the
    // clock was set back.
    time = std::chrono::seconds(static_cast<std::int64_t>(std::clamp(difference, -kMax, kMax)));
    return true;
}

// Day 0 is the first 24 hours after the first open, counted from that moment and not by calendar
// dates: 90000 seconds give day 1. Without a readable date the result is -1.
int VorelFramework::GetDayIndexAfterFirstOpen() {
    std::chrono::seconds time;
    if (!TryGetTimeAfterFirstOpen(time)) return -1;
    constexpr std::int64_t kDay = 24 * 60 * 60;
    const std::int64_t seconds = time.count();
    std::int64_t days = seconds / kDay;
    // Division cuts towards zero, so negative times with a remainder are moved down one day: -1
    // second gives -1 and not 0, while exactly -86400 seconds is already -1 and stays so.
    if (seconds % kDay != 0 && seconds < 0) --days;
    constexpr auto kIntMin = static_cast<std::int64_t>(std::numeric_limits<int>::min());
    constexpr auto kIntMax = static_cast<std::int64_t>(std::numeric_limits<int>::max());
    // A saturated time still amounts to about 10^14 days, far beyond an int, so the count is
    // limited before it is narrowed.
    return static_cast<int>(std::clamp(days, kIntMin, kIntMax));
}

// ---- Events ------------------------------------------------------------------------------------

engine::Event<bool>& VorelFramework::OnApplicationPaused() {
    // The events are built on first use, so the game may subscribe from static initialisers. They
    // belong to the process and not to a handler, which is why Reset has to empty them by hand.
    static engine::Event<bool> event;
    return event;
}
engine::Event<bool>& VorelFramework::OnRewardedShown() {
    static engine::Event<bool> event;
    return event;
}
engine::Event<bool>& VorelFramework::OnInterstitialShown() {
    static engine::Event<bool> event;
    return event;
}
engine::Event<bool>& VorelFramework::OnRewardedAvailabilityChanged() {
    static engine::Event<bool> event;
    return event;
}
engine::Event<bool>& VorelFramework::OnInterstitialAvailabilityChanged() {
    static engine::Event<bool> event;
    return event;
}
engine::Event<>& VorelFramework::OnBannerFailed() {
    static engine::Event<> event;
    return event;
}
VorelFramework::BannerLoaded& VorelFramework::OnBannerLoaded() {
    static BannerLoaded event;
    return event;
}
engine::Event<const ImpressionData&>& VorelFramework::OnImpressionTracked() {
    static engine::Event<const ImpressionData&> event;
    return event;
}

// Puts the static state back to its start, so one run leaves nothing behind for the next. The
// handler is only forgotten, not destroyed, and has to be registered and followed by Init again.
void VorelFramework::Reset() {
    handler_ = nullptr;
    // Takes the facade's listeners off the services, so a service that lives on no longer raises
    // the events here.
    Hooks().clear();
    IsRewardedSkipped = false;
    IsInterstitialSkipped = false;
    bannerLoaded_ = false;
    bannerHeight_ = 0;
    bannerSafeHeight_ = 0;
    // Removes the game's own subscriptions as well, so whoever still needs these events must
    // subscribe again after a reset. An event added to the facade needs its line here too.
    OnApplicationPaused().RemoveAllListeners();
    OnRewardedShown().RemoveAllListeners();
    OnInterstitialShown().RemoveAllListeners();
    OnRewardedAvailabilityChanged().RemoveAllListeners();
    OnInterstitialAvailabilityChanged().RemoveAllListeners();
    OnBannerFailed().RemoveAllListeners();
    OnBannerLoaded().RemoveAllListeners();
    OnImpressionTracked().RemoveAllListeners();
}

}  // namespace vorel
