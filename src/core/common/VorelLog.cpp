/*
 * Forwards the logger's static calls to one shared LogChannel, handing OnLog to it with each of
 * the three logging calls.
 */
#include "core/common/VorelLog.hpp"

namespace vorel {

LogChannel& VorelLog::Channel() {
    // Built on the first call, once even if threads race for it; later calls reach the same
    // channel.
    static LogChannel channel(TAG);
    return channel;
}

void VorelLog::Log(std::string_view tag, std::string_view message) {
    Channel().Log(tag, message, OnLog);
}
void VorelLog::LogW(std::string_view tag, std::string_view message) {
    Channel().LogW(tag, message, OnLog);
}
void VorelLog::LogE(std::string_view tag, std::string_view message) {
    Channel().LogE(tag, message, OnLog);
}
std::string VorelLog::Format(std::string_view tag, std::string_view message) {
    return Channel().Format(tag, message);
}

void VorelLog::SetLogLevel(VorelLogLevel /*level*/) {
    Channel().SetLevel(VorelLogLevel::NONE);
}
VorelLogLevel VorelLog::GetLogLevel() {
    return Channel().Level();
}

}  // namespace vorel
