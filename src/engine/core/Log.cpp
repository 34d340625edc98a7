/*
 * Takes each message through one path: the level filter, then a single pass through Escape, then
 * standard error, the file and the sink in that order, so they receive the same escaped text.
 * Settings live in one shared state that the setters change and Write reads. Escape walks the text
 * one UTF-8 sequence at a time and decides for each whether it is copied or spelled out in hex.
 */
#include "engine/core/Log.hpp"

#include <algorithm>
#include <iostream>

#include "engine/core/Files.hpp"
#include "engine/core/Utf8.hpp"

namespace engine {
namespace {

struct LogState {
    LogLevel level = LogLevel::Info;
    bool toStderr = true;
    AppendFile file;
    Log::Sink sink;
};

// Built on first use, so code that logs while other static objects are being initialised still
// finds a ready state.
LogState& State() {
    static LogState state;
    return state;
}

void WriteLine(std::ostream& out, LogLevel level, std::string_view line) {
    out << '[' << ToString(level) << "] " << line << '\n';
}

}  // namespace

const char* ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
        case LogLevel::None:
            return "none";
    }
    return "?";
}

std::string Log::Escape(std::string_view text) {
    // Where char is signed, bytes from 0x80 up are negative and fail the first test; where it is
    // unsigned they fail the second. Either way non-ASCII text takes the slow path below.
    const bool plain = std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
    if (plain && text.size() <= kMaxLineBytes) return std::string(text);

    static constexpr char kHexDigits[] = "0123456789ABCDEF";
    std::string out;
    // The extra 40 bytes hold the cut note: 19 fixed characters and a count of up to 20 digits.
    out.reserve(std::min(text.size(), kMaxLineBytes) + 40);
    std::size_t i = 0;
    while (i < text.size()) {
        char32_t code = 0;
        std::size_t length = utf8::SequenceAt(text, i, code);
        const bool escaped = length == 0 || utf8::IsControl(code);
        if (length == 0) length = 1;
        // An escaped byte takes four output bytes, so the C1 control U+0085 (C2 85) costs eight.
        // Testing before appending keeps a character or an escape from being split. The limit
        // counts output, the note counts input: 2000 bytes of 0x01 fill the line after 1024, and
        // the note says 976.
        if (out.size() + (escaped ? 4 * length : length) > kMaxLineBytes) {
            out += " [cut: " + std::to_string(text.size() - i) + " more bytes]";
            break;
        }
        for (std::size_t k = 0; k < length; ++k) {
            const auto c = static_cast<unsigned char>(text[i + k]);
            if (escaped) {
                out += "\\x";
                out += kHexDigits[c >> 4];
                out += kHexDigits[c & 0xF];
            } else {
                out += static_cast<char>(c);
            }
        }
        i += length;
    }
    return out;
}

void Log::SetLevel(LogLevel level) {
    State().level = level;
}
LogLevel Log::GetLevel() {
    return State().level;
}

void Log::SetFile(const std::string& path) {
    auto& s = State();
    // The old file goes first, so after a failed open there is no log file at all. That failure is
    // written straight to standard error, past both the level filter and SetStderr.
    s.file.Close();
    if (path.empty()) return;
    std::string error;
    if (!s.file.Open(path, error)) WriteLine(std::cerr, LogLevel::Error, Escape("cannot open the log file: " + error));
}

void Log::SetSink(Sink sink) {
    State().sink = std::move(sink);
}
void Log::SetStderr(bool on) {
    State().toStderr = on;
}

void Log::Write(LogLevel level, std::string_view message) {
    auto& s = State();
    // None serves as a filter setting only: it ranks above Error, so choosing it drops everything,
    // and a message sent at None is dropped too.
    if (level == LogLevel::None || level < s.level) return;
    const std::string line = Escape(message);
    if (s.toStderr) WriteLine(std::cerr, level, line);
    if (s.file.IsOpen()) {
        (void)s.file.Append('[' + std::string(ToString(level)) + "] " + line + '\n');
    }
    // The sink gets the level as an argument, so its text lacks the "[level]" prefix.
    if (s.sink) s.sink(level, line);
}

}  // namespace engine
