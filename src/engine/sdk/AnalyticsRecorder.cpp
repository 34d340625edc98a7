#include "engine/sdk/AnalyticsRecorder.hpp"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/Log.hpp"

namespace engine {

AnalyticsRecorder::AnalyticsRecorder(const std::filesystem::path& dataFolder) : filePath_(dataFolder / kFileName) {
    std::string error;
    // Append: the events of earlier launches stay in front of this one's.
    if (!MakeOwnerOnlyFolders(dataFolder.string(), error) || !file_.Open(filePath_.string(), error)) {
        reportedWriteFailure_ = true;
        Log::Warning("AnalyticsRecorder: " + error + "; events are kept in memory only.");
    }
}

std::string AnalyticsRecorder::ToJsonLine(const AnalyticsEvent& event) {
    nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
    for (const AnalyticsParameter& parameter : event.Parameters) {
        std::visit([&](const auto& value) { parameters[parameter.Name] = value; }, parameter.Value);
    }
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    line["name"] = event.Name;
    line["parameters"] = std::move(parameters);
    // Texts that are not UTF-8 (a player's name, say) must not throw out of the game or tear the
    // file: their bad bytes become U+FFFD.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void AnalyticsRecorder::TrackEvent(std::string_view name, AnalyticsParameters parameters) {
    events_.Add(AnalyticsEvent{std::string(name), std::move(parameters)});
    const AnalyticsEvent& event = events_.Entries().back();
    // The name only: parameter values may carry the player's data.
    Log::Debug("AnalyticsRecorder: " + event.Name);
    if (!file_.IsOpen()) return;
    if (!file_.Append(ToJsonLine(event) + '\n') && !reportedWriteFailure_) {
        reportedWriteFailure_ = true;
        Log::Warning("AnalyticsRecorder: writing " + filePath_.string() + " failed; later events may be lost.");
    }
}

}  // namespace engine
