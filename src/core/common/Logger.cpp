/*
 * Forwards each call to one shared LogChannel, passing the current OnLog hook every time, so a
 * replaced hook takes effect from the next line.
 */
#include "core/common/Logger.hpp"

namespace vorel {

LogChannel& Logger::Channel() {
    // Built on first use, so logging works even during static initialisation.
    static LogChannel channel(TAG);
    return channel;
}

void Logger::Log(std::string_view tag, std::string_view message) {
    Channel().Log(tag, message, OnLog);
}
void Logger::LogW(std::string_view tag, std::string_view message) {
    Channel().LogW(tag, message, OnLog);
}
void Logger::LogE(std::string_view tag, std::string_view message) {
    Channel().LogE(tag, message, OnLog);
}
std::string Logger::Format(std::string_view tag, std::string_view message) {
    return Channel().Format(tag, message);
}

void Logger::SetLogLevel(LogLevel /*level*/) {
    // Even ERROR as the argument leaves the level at NONE.
    Channel().SetLevel(LogLevel::NONE);
}
LogLevel Logger::GetLogLevel() {
    return Channel().Level();
}

}  // namespace vorel
