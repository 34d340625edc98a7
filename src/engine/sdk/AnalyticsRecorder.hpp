#pragma once
// AnalyticsRecorder: the stand-in analytics back-end. It keeps every event it is
// asked to track, in order, and appends each as one JSON object per line to
// analytics.jsonl in the data folder, so a run can be read back afterwards.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Files.hpp"

namespace engine {

// One named value of an event; events carry whole numbers and texts.
struct AnalyticsParameter {
    std::string Name;
    std::variant<std::int64_t, std::string> Value;

    bool operator==(const AnalyticsParameter&) const = default;
};

// An event's parameters, in the order they were added.
using AnalyticsParameters = std::vector<AnalyticsParameter>;

// One tracked event as it was recorded.
struct AnalyticsEvent {
    std::string Name;
    AnalyticsParameters Parameters;

    bool operator==(const AnalyticsEvent&) const = default;
};

class AnalyticsRecorder final {
public:
    static constexpr std::string_view kFileName = "analytics.jsonl";

    // Appends to <dataFolder>/analytics.jsonl (made owner-only if missing). A file that cannot be opened is
    // reported once as a warning; events are then kept in memory only.
    explicit AnalyticsRecorder(const std::filesystem::path& dataFolder);

    // Records the event and writes its line, flushed at once so a crash loses no event.
    // Line: {"name":"...","parameters":{...}} with the parameters in the given order; a name given
    // twice keeps its first place and its last value, as a dictionary of values would.
    void TrackEvent(std::string_view name, AnalyticsParameters parameters);

    // Every event tracked by this recorder, oldest first.
    const std::vector<AnalyticsEvent>& Events() const { return events_; }
    const std::filesystem::path& FilePath() const { return filePath_; }

    // The JSON line (without the newline) written for an event.
    static std::string ToJsonLine(const AnalyticsEvent& event);

private:
    std::filesystem::path filePath_;
    AppendFile file_;
    bool reportedWriteFailure_ = false;
    std::vector<AnalyticsEvent> events_;
};

}  // namespace engine
