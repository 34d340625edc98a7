#pragma once
// Engine log: information, warnings and errors to standard error and, once a
// file is set, to a log file in the data folder, behind a level filter.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, None = 4 };

class Log {
public:
    // Lines below this level are dropped. Default: Info.
    static void SetLevel(LogLevel level);
    static LogLevel GetLevel();

    // Appends every line to this file as well (empty path: no file).
    static void SetFile(const std::string& path);

    // Called for every line that passes the filter, after it is written;
    // tests use it to see what was logged. Pass nullptr to remove.
    using Sink = std::function<void(LogLevel, std::string_view)>;
    static void SetSink(Sink sink);

    // Standard error is on by default; tests that expect errors may quiet it.
    static void SetStderr(bool on);

    static void Write(LogLevel level, std::string_view message);
    static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
};

const char* ToString(LogLevel level);

}  // namespace engine
