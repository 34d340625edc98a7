#pragma once
// LogChannel: what VorelLog and Logger share: a level threshold, the line
// format "[{prefix}/{tag}]: {message}" and a hook that sees every line; and
// PrefixedLog, the one process-wide logger both are, told apart by their prefix.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace vorel {

// Both loggers' levels: ERROR 0, WARNING 1, DEBUG 2, NONE 3. A line passes when
// the level is at least its own, so NONE lets every line through.
enum class LogChannelLevel : std::int32_t { ERROR = 0, WARNING = 1, DEBUG = 2, NONE = 3 };

class LogChannel {
public:
    using Hook = std::function<void(std::string_view tag, std::string_view message)>;

    explicit LogChannel(std::string prefix) : prefix_(std::move(prefix)) {}

    void Log(std::string_view tag, std::string_view message, const Hook& hook) const;   // debug line
    void LogW(std::string_view tag, std::string_view message, const Hook& hook) const;  // warning line
    void LogE(std::string_view tag, std::string_view message, const Hook& hook) const;  // error line
    std::string Format(std::string_view tag, std::string_view message) const;

    LogChannelLevel Level() const { return level_; }
    void SetLevel(LogChannelLevel level) { level_ = level; }

private:
    std::string prefix_;
    LogChannelLevel level_ = LogChannelLevel::ERROR;
};

// A process-wide logger over one channel; Prefix::kTag is the channel's prefix.
template <class Prefix>
class PrefixedLog {
public:
    static constexpr const char* TAG = Prefix::kTag;

    // Called with (tag, message) for every line, whatever the level; empty by default.
    static inline LogChannel::Hook OnLog;

    static void Log(std::string_view tag, std::string_view message) { Channel().Log(tag, message, OnLog); }
    static void LogW(std::string_view tag, std::string_view message) { Channel().LogW(tag, message, OnLog); }
    static void LogE(std::string_view tag, std::string_view message) { Channel().LogE(tag, message, OnLog); }
    static std::string Format(std::string_view tag, std::string_view message) { return Channel().Format(tag, message); }

    // Sets NONE (every line passes) whatever level it is given: start-up calls it
    // once with the settings' level, and the game has always logged fully after it.
    static void SetLogLevel(LogChannelLevel /*level*/) { Channel().SetLevel(LogChannelLevel::NONE); }
    static LogChannelLevel GetLogLevel() { return Channel().Level(); }

private:
    static LogChannel& Channel() {
        static LogChannel channel(TAG);
        return channel;
    }
};

}  // namespace vorel
