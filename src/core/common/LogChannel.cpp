#include "core/common/LogChannel.hpp"

#include "engine/core/Log.hpp"

namespace vorel {

std::string LogChannel::Format(std::string_view tag, std::string_view message) const {
    std::string line;
    line.reserve(prefix_.size() + tag.size() + message.size() + 5);
    line.append("[").append(prefix_).append("/").append(tag).append("]: ").append(message);
    return line;
}

// The hook runs first and whatever the level, so a crash reporter hooked in
// sees lines the level keeps off the engine log.
void LogChannel::Log(std::string_view tag, std::string_view message, const Hook& hook) const {
    if (hook) hook(tag, message);
    if (level_ > LogChannelLevel::WARNING) engine::Log::Info(Format(tag, message));
}

void LogChannel::LogW(std::string_view tag, std::string_view message, const Hook& hook) const {
    if (hook) hook(tag, message);
    if (level_ > LogChannelLevel::ERROR) engine::Log::Warning(Format(tag, message));
}

void LogChannel::LogE(std::string_view tag, std::string_view message, const Hook& hook) const {
    if (hook) hook(tag, message);
    engine::Log::Error(Format(tag, message));
}

}  // namespace vorel
