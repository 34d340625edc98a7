#pragma once
// LogLines: the engine log's lines, of every level, kept while it lives, so a test can ask what was logged.

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Log.hpp"

namespace vorel::testing {

// Every line logged while it lives, of every level (the game logs errors only from its launch on).
class LogLines {
public:
    LogLines() : level_(engine::Log::GetLevel()) {
        engine::Log::SetLevel(engine::LogLevel::Debug);
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
            lines_.push_back({level, std::string(line)});
        });
    }
    ~LogLines() {
        engine::Log::SetSink(nullptr);
        engine::Log::SetLevel(level_);
    }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    // How many lines of that level hold text.
    int Count(engine::LogLevel level, std::string_view text) const {
        return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const auto& l) {
            return l.first == level && l.second.find(text) != std::string::npos;
        }));
    }
    bool Has(engine::LogLevel level, std::string_view text) const { return Count(level, text) > 0; }
    void Clear() { lines_.clear(); }

private:
    engine::LogLevel level_;
    std::vector<std::pair<engine::LogLevel, std::string>> lines_;
};

}  // namespace vorel::testing
