#pragma once
// AnalyticsRecorder: the stand-in analytics back-end. It appends every event it is
// asked to track as one JSON object per line to analytics.jsonl in the data folder,
// so a run can be read back afterwards, and keeps the most recent ones in memory.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Files.hpp"
#include "engine/core/RecentLog.hpp"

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
    // Events kept in memory: generous for any test or tool that reads them back, and a bound in a
    // run of hours (the file keeps every event).
    static constexpr std::size_t kEventLimit = 10'000;

    // Appends to <dataFolder>/analytics.jsonl (made owner-only if missing). A file that cannot be opened is
    // reported once as a warning; events are then kept in memory only.
    explicit AnalyticsRecorder(const std::filesystem::path& dataFolder);

    // Records the event and writes its line, flushed at once so a crash loses no event.
    // Line: {"name":"...","parameters":{...}} with the parameters in the given order; a name given
    // twice keeps its first place and its last value, as a dictionary of values would.
    void TrackEvent(std::string_view name, AnalyticsParameters parameters);

    // The most recent kEventLimit events tracked by this recorder, oldest first.
    const std::deque<AnalyticsEvent>& Events() const { return events_.Entries(); }
    const std::filesystem::path& FilePath() const { return filePath_; }

    // The JSON line (without the newline) written for an event.
    static std::string ToJsonLine(const AnalyticsEvent& event);

private:
    std::filesystem::path filePath_;
    AppendFile file_;
    bool reportedWriteFailure_ = false;
    RecentLog<AnalyticsEvent> events_{kEventLimit};
};

}  // namespace engine
