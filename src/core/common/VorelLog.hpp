#pragma once
// VorelLog: the framework's logger; lines read "[Vorel/{tag}]: {message}".

#include <string>
#include <string_view>

#include "core/common/LogChannel.hpp"

namespace vorel {

using VorelLogLevel = LogChannelLevel;

class VorelLog {
public:
    static constexpr const char* TAG = "Vorel";

    // Called with (tag, message) for every line, whatever the level; empty by default.
    static inline LogChannel::Hook OnLog;

    static void Log(std::string_view tag, std::string_view message);
    static void LogW(std::string_view tag, std::string_view message);
    static void LogE(std::string_view tag, std::string_view message);
    static std::string Format(std::string_view tag, std::string_view message);

    // Sets NONE (every line passes) whatever level it is given: start-up calls it
    // once with the settings' level, and the game has always logged fully after it.
    static void SetLogLevel(VorelLogLevel level);
    static VorelLogLevel GetLogLevel();

private:
    static LogChannel& Channel();
};

}  // namespace vorel
