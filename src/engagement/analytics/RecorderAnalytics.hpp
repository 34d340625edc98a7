#pragma once
// RecorderAnalytics: the analytics facade until the analytics issue brings the vendor SDKs. Every
// event it is given goes to the engine's recorder (analytics.jsonl in the data folder) with the
// facade's log lines; it stores a new user's first-open time, keeps the user properties, the
// crash reports and the crash reporter's keys for tests to read, and stands in for the three
// SDK wrappers (the vendor app comes up at once, the progression keys are kept, never logged).

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/engagementcontracts/AnalyticsAppWrapper.hpp"
#include "core/engagementcontracts/CrashReportWrapper.hpp"
#include "core/engagementcontracts/ProgressionAnalyticsWrapper.hpp"
#include "core/engagementcontracts/VorelAnalytics.hpp"
#include "engine/app/HookHandle.hpp"

namespace engine {
class AnalyticsRecorder;
class PlayerPrefs;
class WallClock;
}  // namespace engine

namespace vorel {

class RecorderAnalytics final : public VorelAnalytics,
                                private AnalyticsAppWrapper,
                                private CrashReportWrapper,
                                private ProgressionAnalyticsWrapper {
public:
    static constexpr const char* TAG = "VorelAnalytics";
    static constexpr std::string_view kVendorName = "Beacon";

    // Every argument must outlive the service.
    RecorderAnalytics(engine::AnalyticsRecorder& recorder, engine::PlayerPrefs& prefs, const engine::WallClock& clock);

    void Init(bool consent, bool isAdvertiserTrackingEnabled) override;
    void TrackEvent(std::string_view name) override;
    void TrackEvent(std::string_view name, const AnalyticsParameters& parameters) override;
    void TrackLogProgress(std::string_view progress, int status) override;
    void TrackProgression(std::string_view name, const ProgressionEvent& progressionEvent) override;
    void SetLevelId(int levelIndex, std::string_view levelId) override;
    void LogPostInstallEvent(std::string_view name) override;
    void OnGameStarted(int levelIndex, std::string_view levelId, StartType startType,
                       const AnalyticsParameters& extraParams) override;
    void OnGameStarted(const GameEvent& gameEvent) override;
    void OnGamePlayed(int levelIndex, std::string_view levelId, EndType endType,
                      const AnalyticsParameters& extraParams) override;
    void OnGamePlayed(const GameEvent& gameEvent) override;
    void SetCurrentScene(std::string_view scene) override;
    void TrackCrash(const std::exception& error) override;
    void SetUserProperty(std::string_view key, const std::optional<AnalyticsValue>& value,
                         bool refreshCatalog) override;
    void SetUserProperties(const std::map<std::string, std::optional<AnalyticsValue>>& properties,
                           bool refreshCatalog) override;
    void OnApplicationPaused(bool paused) override;

    AnalyticsAppWrapper& AppWrapper() override { return *this; }
    CrashReportWrapper& CrashReport() override { return *this; }
    ProgressionAnalyticsWrapper& ProgressionAnalytics() override { return *this; }

    // ---- What tests read --------------------------------------------------------------------
    bool IsInitialized() const { return initialized_; }
    const std::map<std::string, std::string>& UserProperties() const { return userProperties_; }
    const std::vector<std::string>& Crashes() const { return crashes_; }
    const std::map<std::string, std::string>& CrashKeys() const { return crashKeys_; }
    bool HasProgressionKeys() const { return !gameKey_.empty(); }

private:
    // AnalyticsAppWrapper
    std::string_view VendorName() const override { return kVendorName; }
    engine::Task<bool> Init() override;
    // CrashReportWrapper
    void InitKeys(bool consent) override;
    void SetCustomKey(std::string_view key, std::string_view value) override;
    // ProgressionAnalyticsWrapper
    void PrepareProgressionAnalytics(std::string_view gameKey, std::string_view secretKey,
                                     std::string_view buildNumber) override;

    void Send(std::string_view name, const AnalyticsParameters& parameters);
    void SetProperty(std::string_view key, std::string value);
    // Seconds the running level has been played (paused time left out).
    double LevelSeconds() const;

    engine::AnalyticsRecorder& recorder_;
    engine::PlayerPrefs& prefs_;
    const engine::WallClock& clock_;
    bool initialized_ = false;
    bool appInitialized_ = false;
    bool crashKeysReady_ = false;
    std::string gameKey_;
    std::string secretKey_;
    std::string buildNumber_;
    std::map<std::string, std::string> userProperties_;
    std::map<std::string, std::string> crashKeys_;
    std::vector<std::string> crashes_;
    engine::HookHandle trackEvents_;
    // The level timer: wall-clock seconds, stopped while paused.
    std::optional<std::int64_t> levelStart_;
    std::int64_t levelPausedAt_ = 0;
    bool paused_ = false;
};

}  // namespace vorel
