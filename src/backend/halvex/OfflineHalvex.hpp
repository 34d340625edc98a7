#pragma once
// The backend services while there is no backend: the SDK starts and pauses without effect, the
// login ends at once without a session, the privacy step and the remote configuration finish at
// once (OnConfigSet with no entry), and storage, assets, player messages and the calendar come
// up not ready, answering as unready services do (network failure, false, empty, none).
// They are replaced one by one by the backend issue; the composition binds each by its contract.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/backendcontracts/HalvexAnalyticsService.hpp"
#include "core/backendcontracts/HalvexAppConfiguration.hpp"
#include "core/backendcontracts/HalvexAssetsService.hpp"
#include "core/backendcontracts/HalvexHandler.hpp"
#include "core/backendcontracts/HalvexLiveOpsCalendar.hpp"
#include "core/backendcontracts/HalvexPlayerCommService.hpp"
#include "core/backendcontracts/HalvexPrivacyService.hpp"
#include "core/backendcontracts/HalvexSessionService.hpp"
#include "core/backendcontracts/HalvexStorageService.hpp"
#include "engine/task/CompletionSource.hpp"

namespace engine {
class PlayerPrefs;
}

namespace vorel {

class OfflineHalvexHandler final : public HalvexHandler {
public:
    void Init() override { initialized_ = true; }
    void OnApplicationPaused(bool paused) override { paused_ = paused; }
    bool IsInitialized() const { return initialized_; }
    bool IsPaused() const { return paused_; }

private:
    bool initialized_ = false;
    bool paused_ = false;
};

class OfflineSessionService final : public HalvexSessionService {
public:
    static constexpr const char* TAG = "HalvexSession";

    // prefs must outlive the service: the stored account id is read from it.
    explicit OfflineSessionService(engine::PlayerPrefs& prefs) : prefs_(prefs) {}

    // Ends once StartLogin has run: the login fails at once without a backend.
    engine::Task<> Init() override { return login_.AsTask(); }
    void StartLogin() override { login_.TrySetResult(); }
    bool IsReady() const override { return false; }
    engine::Task<> CheckErasure() override;
    std::shared_ptr<vorel::Session> Session() const override { return nullptr; }
    std::string GetHalvexAccountId() const override;
    void EraseUser() override;
    bool IsPlayerBanned() const override { return false; }
    engine::DateTime GetBannedUntil() const override { return engine::DateTime::MinValue(); }

private:
    engine::PlayerPrefs& prefs_;
    engine::CompletionSource<> login_;
};

class OfflinePrivacyService final : public HalvexPrivacyService {
public:
    // No session: nothing to accept.
    engine::Task<> Init() override;
};

class OfflineAnalyticsService final : public HalvexAnalyticsService {
public:
    void Init() override {}
};

class OfflineAppConfiguration final : public HalvexAppConfiguration {
public:
    // Raises OnConfigSet with no entry.
    engine::Task<> Init() override;
    // Nothing applied.
    int ConfigHash() const override { return 0; }
};

class OfflineStorageService final : public HalvexStorageService {
public:
    engine::Task<> Init() override;
    bool IsReady() const override { return false; }
    engine::Task<StoragePayload<nlohmann::json>> GetJson(std::string key) override;
    engine::Task<StoragePayload<nlohmann::json>> GetJson(std::vector<std::string> accountIds, std::string key) override;
    engine::Task<StoragePayload<nlohmann::json>> SetJson(std::string key, nlohmann::json value,
                                                         JsonConflictResolver onConflict,
                                                         UploadMode uploadMode) override;
};

class OfflineAssetsService final : public HalvexAssetsService {
public:
    engine::Task<> Init() override;
    bool IsReady() const override { return false; }
    bool IsMetaDataFetched() const override { return false; }
    engine::Task<bool> LoadMetaData(SuccessCallback onSuccess, ErrorCallback onError,
                                    engine::CancellationToken token) override;
    engine::Task<bool> Load(std::vector<std::string> names, SuccessCallback onSuccess, ErrorCallback onError,
                            ProgressCallback onProgress, engine::CancellationToken token) override;
    engine::Task<bool> LoadAll(SuccessCallback onSuccess, ErrorCallback onError, ProgressCallback onProgress,
                               engine::CancellationToken token) override;
    std::map<std::string, AssetInfo> GetMetaData() const override { return {}; }
    std::vector<std::string> GetNames() const override { return {}; }
    std::string GetPath(const std::string&) const override { return {}; }
};

class OfflinePlayerCommService final : public HalvexPlayerCommService {
public:
    engine::Task<> Init() override;
    bool IsReady() const override { return false; }
    engine::Task<> FetchFeeds() override;
    engine::Task<> SyncFeeds() override;
    engine::Task<> Sync() override;
    std::optional<std::vector<std::string>> GetFeedNames() const override { return std::nullopt; }
    std::shared_ptr<Feed> GetFeed(const std::string&) const override { return nullptr; }
    std::optional<std::vector<PlayerMessage>> GetFeedMessages(const std::string&) const override {
        return std::nullopt;
    }
    std::optional<std::vector<PlayerMessage>> GetDirectMessages() const override { return std::nullopt; }
    bool HasNewMessage() const override { return false; }
    engine::Task<bool> MarkMessageAsRead(PlayerMessage message) override;
    engine::Task<bool> ClaimMessageReward(PlayerMessage message) override;
    engine::Task<bool> ReportViewEvent(PlayerMessage message) override;
    bool ShowSurvey(const PlayerMessage&, std::function<void()>, std::function<void()>,
                    std::function<void()>) override {
        return false;
    }
    bool HasContainsSurvey(const PlayerMessage&) const override { return false; }
};

class OfflineLiveOpsCalendar final : public HalvexLiveOpsCalendar {
public:
    engine::Task<> Init() override;
    engine::Task<bool> FetchCalendar(std::optional<std::string> calendarId, engine::CancellationToken token) override;
    const std::map<std::string, CalendarData>& Calendars() const override { return calendars_; }
    bool TryGetCalendarById(const std::string& calendarId, CalendarData& calendar) const override;

private:
    std::map<std::string, CalendarData> calendars_;
};

}  // namespace vorel
