#pragma once
// VorelAnalytics: the analytics facade, one per framework scope. Every event it is given goes to
// each analytics back-end; start-up reports its steps through TrackLogProgress ("log_progress"
// with "progress_name" and "progress_status": 0 started, 1 done, 2 failed).
//   Names      an empty event name or a parameter with an empty name or value is logged, and
//              the event is sent anyway.
//   Wrappers   the vendor SDK's start, the crash reporter and the progression SDK's keys are
//              reached through it, so the framework needs no binding of their own.

#include <exception>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/engagementcontracts/AnalyticsParameters.hpp"
#include "core/engagementcontracts/GameEvent.hpp"
#include "core/engagementcontracts/ImpressionData.hpp"
#include "engine/app/Event.hpp"

namespace vorel {

class AnalyticsAppWrapper;
class CrashReportWrapper;
class ProgressionAnalyticsWrapper;

class VorelAnalytics {
public:
    static constexpr std::string_view kLogProgressEvent = "log_progress";
    static constexpr std::string_view kProgressNameParam = "progress_name";
    static constexpr std::string_view kProgressStatusParam = "progress_status";

    virtual ~VorelAnalytics() = default;

    // Once, during start-up: a new user's first-open time, the back-ends, the user properties.
    virtual void Init(bool consent, bool isAdvertiserTrackingEnabled) = 0;

    virtual void TrackEvent(std::string_view name) = 0;
    virtual void TrackEvent(std::string_view name, const AnalyticsParameters& parameters) = 0;
    // "log_progress" with the step's name and status.
    virtual void TrackLogProgress(std::string_view progress, int status) = 0;
    virtual void TrackProgression(std::string_view name, const ProgressionEvent& progressionEvent) = 0;
    // The crash reporter's level keys.
    virtual void SetLevelId(int levelIndex, std::string_view levelId) = 0;
    virtual void LogPostInstallEvent(std::string_view name) = 0;

    virtual void OnGameStarted(int levelIndex, std::string_view levelId, StartType startType,
                               const AnalyticsParameters& extraParams) = 0;
    virtual void OnGameStarted(const GameEvent& gameEvent) = 0;
    virtual void OnGamePlayed(int levelIndex, std::string_view levelId, EndType endType,
                              const AnalyticsParameters& extraParams) = 0;
    virtual void OnGamePlayed(const GameEvent& gameEvent) = 0;

    virtual void SetCurrentScene(std::string_view scene) = 0;
    // Sends the error to the crash reporter.
    virtual void TrackCrash(const std::exception& error) = 0;
    // None is sent as "null".
    virtual void SetUserProperty(std::string_view key, const std::optional<AnalyticsValue>& value,
                                 bool refreshCatalog) = 0;
    // Empty keys and missing values are skipped.
    virtual void SetUserProperties(const std::map<std::string, std::optional<AnalyticsValue>>& properties,
                                   bool refreshCatalog) = 0;
    // Stops the level timers while paused, resumes them after.
    virtual void OnApplicationPaused(bool paused) = 0;

    virtual AnalyticsAppWrapper& AppWrapper() = 0;
    virtual CrashReportWrapper& CrashReport() = 0;
    virtual ProgressionAnalyticsWrapper& ProgressionAnalytics() = 0;

    // One paid ad impression; the facade re-raises it.
    engine::Event<const ImpressionData&>& OnImpressionTracked() { return onImpressionTracked_; }

private:
    engine::Event<const ImpressionData&> onImpressionTracked_;
};

}  // namespace vorel
