/*
 * Takes over both log outputs while it lives and mutes stderr. The destructor resets them to none
 * instead of to earlier hooks, so instances must not overlap.
 */
#pragma once
// LogCapture: the engine log and the framework log's lines, for one test.

#include <string>
#include <string_view>
#include <vector>

#include "core/common/VorelLog.hpp"
#include "engine/core/Log.hpp"

namespace vorel::testing {

struct LogCapture {
    struct Line {
        std::string tag;
        std::string text;
    };
    // Shares its name with the namespace; engine::Log still resolves, because only namespaces and
    // types are considered before the double colon.
    std::vector<std::string> engine;
    std::vector<Line> framework;

    LogCapture() {
        engine::Log::SetStderr(false);
        // Both hooks hold this object's address, so it must stay where it was built.
        engine::Log::SetSink([this](engine::LogLevel, std::string_view m) { engine.emplace_back(m); });
        VorelLog::OnLog = [this](std::string_view tag, std::string_view m) {
            framework.push_back({std::string(tag), std::string(m)});
        };
    }
    ~LogCapture() {
        engine::Log::SetSink(nullptr);
        engine::Log::SetStderr(true);
        VorelLog::OnLog = nullptr;
    }
    void Clear() {
        engine.clear();
        framework.clear();
    }
    bool Has(std::string_view text) const {
        for (const auto& l : engine)
            if (l.find(text) != std::string::npos) return true;
        for (const auto& l : framework)
            if (l.text.find(text) != std::string::npos) return true;
        return false;
    }
};

}  // namespace vorel::testing
