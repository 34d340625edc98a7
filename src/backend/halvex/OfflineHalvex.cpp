/*
 * Answers the backend service contracts without a network: the start-up tasks finish at once, and
 * requests for data or changes end in a failure value the caller can handle. Storage replies share
 * one payload that carries a network failure, while asset loads report through the error callback
 * as well as the returned false. Two things are still looked up for real: the account id in the
 * player prefs and calendars in the service's own map. The configuration step also raises its
 * event, so listeners hear that the step is over.
 */
#include "backend/halvex/OfflineHalvex.hpp"

#include "core/common/VorelLog.hpp"
#include "core/save/SaveKeys.hpp"
#include "engine/prefs/PlayerPrefs.hpp"

namespace vorel {

namespace {

// A default-built json is null, so the payload holds no value and the error code alone tells
// callers why.
StoragePayload<nlohmann::json> NotReady() {
    return {nlohmann::json(), StorageErrorCode::NetworkFailure};
}

}  // namespace

// ---- Session -----------------------------------------------------------------------------------

engine::Task<> OfflineSessionService::CheckErasure() {
    co_return;
}

// Read from the prefs on each call and not cached, so an id stored later is seen, even though
// Session() stays null.
std::string OfflineSessionService::GetHalvexAccountId() const {
    return prefs_.GetString(SaveKeys::kAccountId);
}

// Only logs an error; the stored account id stays where it is.
void OfflineSessionService::EraseUser() {
    VorelLog::LogE(TAG, "EraseUser: the session is not ready");
}

engine::Task<> OfflinePrivacyService::Init() {
    co_return;
}

engine::Task<> OfflineAppConfiguration::Init() {
    // Raised before the task ends, with default values, so the event comes ahead of whatever
    // awaits Init.
    OnConfigSet().Invoke(AppConfigValues{});
    co_return;
}

// ---- Storage, assets, messages, calendar: not ready ---------------------------------------------

engine::Task<> OfflineStorageService::Init() {
    co_return;
}

engine::Task<StoragePayload<nlohmann::json>> OfflineStorageService::GetJson(std::string /*key*/) {
    co_return NotReady();
}

engine::Task<StoragePayload<nlohmann::json>> OfflineStorageService::GetJson(std::vector<std::string> /*accountIds*/,
                                                                            std::string /*key*/) {
    co_return NotReady();
}

// The value is dropped and onConflict is not called; the network failure tells the caller that
// nothing was stored.
engine::Task<StoragePayload<nlohmann::json>> OfflineStorageService::SetJson(std::string /*key*/,
                                                                            nlohmann::json /*value*/,
                                                                            JsonConflictResolver /*onConflict*/,
                                                                            UploadMode /*uploadMode*/) {
    co_return NotReady();
}

engine::Task<> OfflineAssetsService::Init() {
    co_return;
}

engine::Task<bool> OfflineAssetsService::LoadMetaData(SuccessCallback /*onSuccess*/, ErrorCallback onError,
                                                      engine::CancellationToken /*token*/) {
    // The callback may be empty, hence the test; when present it is called before the task yields
    // false.
    if (onError) onError("the asset store is not ready");
    co_return false;
}

engine::Task<bool> OfflineAssetsService::Load(std::vector<std::string> /*names*/, SuccessCallback /*onSuccess*/,
                                              ErrorCallback onError, ProgressCallback /*onProgress*/,
                                              engine::CancellationToken /*token*/) {
    if (onError) onError("the asset store is not ready");
    co_return false;
}

engine::Task<bool> OfflineAssetsService::LoadAll(SuccessCallback /*onSuccess*/, ErrorCallback onError,
                                                 ProgressCallback /*onProgress*/, engine::CancellationToken /*token*/) {
    if (onError) onError("the asset store is not ready");
    co_return false;
}

engine::Task<> OfflinePlayerCommService::Init() {
    co_return;
}
engine::Task<> OfflinePlayerCommService::FetchFeeds() {
    co_return;
}
engine::Task<> OfflinePlayerCommService::SyncFeeds() {
    co_return;
}
engine::Task<> OfflinePlayerCommService::Sync() {
    co_return;
}
engine::Task<bool> OfflinePlayerCommService::MarkMessageAsRead(PlayerMessage /*message*/) {
    co_return false;
}
// False means no reward was claimed, so the caller must not grant one on this answer.
engine::Task<bool> OfflinePlayerCommService::ClaimMessageReward(PlayerMessage /*message*/) {
    co_return false;
}
engine::Task<bool> OfflinePlayerCommService::ReportViewEvent(PlayerMessage /*message*/) {
    co_return false;
}

engine::Task<> OfflineLiveOpsCalendar::Init() {
    VorelLog::Log("HalvexLiveOpsCalendar", "No calendar: the backend is offline");
    co_return;
}

engine::Task<bool> OfflineLiveOpsCalendar::FetchCalendar(std::optional<std::string> /*calendarId*/,
                                                         engine::CancellationToken /*token*/) {
    co_return false;
}

// On a miss the caller's calendar is left untouched; on a hit it receives a copy, so changing it
// does not alter the map.
bool OfflineLiveOpsCalendar::TryGetCalendarById(const std::string& calendarId, CalendarData& calendar) const {
    const auto it = calendars_.find(calendarId);
    if (it == calendars_.end()) return false;
    calendar = it->second;
    return true;
}

}  // namespace vorel
