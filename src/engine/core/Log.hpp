#pragma once
// Engine log: information, warnings and errors to standard error and, once a
// file is set, to a log file in the data folder, behind a level filter.
//
// Every line passes through Escape before it is written anywhere (standard
// error, the file, the sink): lines carry outside text (paths, key names of a
// store, links, bodies), and none of it may forge a line, drive a terminal or
// flood the file.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, None = 4 };

class Log {
public:
    // A line is cut to about this many bytes (the note of the cut comes on top).
    static constexpr std::size_t kMaxLineBytes = 4096;

    // Lines below this level are dropped. Default: Info.
    static void SetLevel(LogLevel level);
    static LogLevel GetLevel();

    // Appends every line to this file as well (empty path: no file). The file
    // is made owner-only (0600) when it is created.
    static void SetFile(const std::string& path);

    // Called for every line that passes the filter, after it is written, with
    // the text as written; tests use it to see what was logged. Pass nullptr to remove.
    using Sink = std::function<void(LogLevel, std::string_view)>;
    static void SetSink(Sink sink);

    // Standard error is on by default; tests that expect errors may quiet it.
    static void SetStderr(bool on);

    static void Write(LogLevel level, std::string_view message);
    static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }

    // `text` made safe for one log line: the bytes of control characters (C0,
    // DEL, C1) and bytes that are not UTF-8 become \xNN, and past
    // kMaxLineBytes the text is cut at a character with a note of how much was
    // left out. Printable text, backslashes included, stays as it is.
    static std::string Escape(std::string_view text);
};

const char* ToString(LogLevel level);

}  // namespace engine
