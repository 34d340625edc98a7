#include "engine/core/Log.hpp"

#include <algorithm>
#include <iostream>

#include "engine/core/Files.hpp"

namespace engine {
namespace {

struct LogState {
    LogLevel level = LogLevel::Info;
    bool toStderr = true;
    AppendFile file;
    Log::Sink sink;
};

LogState& State() {
    static LogState state;
    return state;
}

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// The length of the UTF-8 sequence that starts at text[i] (its code point in
// `code`), or 0 when the bytes there are not one: overlong forms, surrogates
// and code points past U+10FFFF are not UTF-8 either.
std::size_t SequenceAt(std::string_view text, std::size_t i, char32_t& code) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        code = lead;
        return 1;
    }
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (i + length > text.size() || byte(1) < low || byte(1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k) {
        if (!IsContinuation(byte(k))) return 0;
    }
    code = lead & (0xFF >> (length + 1));
    for (std::size_t k = 1; k < length; ++k) code = (code << 6) | (byte(k) & 0x3F);
    return length;
}

bool IsControl(char32_t code) {
    return code < 0x20 || code == 0x7F || (code >= 0x80 && code <= 0x9F);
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
    const bool plain = std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
    if (plain && text.size() <= kMaxLineBytes) return std::string(text);

    static constexpr char kHexDigits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(std::min(text.size(), kMaxLineBytes) + 40);
    std::size_t i = 0;
    while (i < text.size()) {
        char32_t code = 0;
        std::size_t length = SequenceAt(text, i, code);
        const bool escaped = length == 0 || IsControl(code);
        if (length == 0) length = 1;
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
    if (level == LogLevel::None || level < s.level) return;
    const std::string line = Escape(message);
    if (s.toStderr) WriteLine(std::cerr, level, line);
    if (s.file.IsOpen()) {
        (void)s.file.Append('[' + std::string(ToString(level)) + "] " + line + '\n');
    }
    if (s.sink) s.sink(level, line);
}

}  // namespace engine
