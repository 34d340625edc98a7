#include "engine/core/Log.hpp"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>

namespace engine {
namespace {

struct LogState {
    LogLevel level = LogLevel::Info;
    bool toStderr = true;
    std::unique_ptr<std::ofstream> file;
    Log::Sink sink;
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

const char* ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        case LogLevel::None: return "none";
    }
    return "?";
}

void Log::SetLevel(LogLevel level) { State().level = level; }
LogLevel Log::GetLevel() { return State().level; }

void Log::SetFile(const std::string& path) {
    auto& s = State();
    s.file.reset();
    if (!path.empty()) {
        s.file = std::make_unique<std::ofstream>(path, std::ios::app);
        if (!*s.file) {
            s.file.reset();
            std::cerr << "[error] cannot open log file " << path << "\n";
        }
    }
}

void Log::SetSink(Sink sink) { State().sink = std::move(sink); }
void Log::SetStderr(bool on) { State().toStderr = on; }

void Log::Write(LogLevel level, std::string_view message) {
    auto& s = State();
    if (level == LogLevel::None || level < s.level) return;
    if (s.toStderr) {
        std::cerr << '[' << ToString(level) << "] " << message << '\n';
    }
    if (s.file) {
        *s.file << '[' << ToString(level) << "] " << message << '\n';
        s.file->flush();
    }
    if (s.sink) s.sink(level, message);
}

}  // namespace engine
