#pragma once
// LogChannel: what VorelLog and Logger share: a level threshold, the line
// format "[{prefix}/{tag}]: {message}" and a hook that sees every line.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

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

}  // namespace vorel
