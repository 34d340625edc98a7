/*
 * Gives the service tests a fixture that builds a fresh engine for each test and a platform whose
 * public fields are both inputs and records. A test sets a field such as width, hands the object
 * to a service, then reads back what the service did to it. The log's level and sink are static,
 * so TearDown must undo what SetUp changed. A fixture that overrides either method has to call the
 * base one.
 */
#pragma once
// A headless engine on the virtual clock (1/60 s a frame) in a temporary data
// folder, with the engine log captured; and a device platform that records.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/appservices/IApplicationPlatform.hpp"
#include "engine/core/Log.hpp"
#include "engine/runtime/Engine.hpp"
#include "support/HeadlessEngine.hpp"

namespace appsvc_test {

class FakePlatform final : public vorel::IApplicationPlatform {
public:
    int ProcessorCount() const override { return processors; }
    int ScreenWidth() const override { return width; }
    void SetTargetFrameRate(int fps) override { frameRate = fps; }
    int TargetFrameRate() const override { return frameRate; }
    void KeepScreenOn() override { screenKeptOn = true; }
    engine::Task<> UnloadUnusedAssets() override {
        // Counted before the throw, so a failed unload still shows as an attempt.
        ++unloads;
        if (failUnload) throw std::runtime_error("unloading failed");
        co_return;
    }
    void CollectGarbageIncremental(std::uint64_t nanoSeconds) override { collections.push_back(nanoSeconds); }
    bool HasInternetReachability() const override { return online; }

    int processors = 4;
    int width = 1080;
    int frameRate = 0;
    bool screenKeptOn = false;
    int unloads = 0;
    bool failUnload = false;
    std::vector<std::uint64_t> collections;
    bool online = true;
};

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        headless_.emplace(1);
        previousLevel_ = engine::Log::GetLevel();
        engine::Log::SetLevel(engine::LogLevel::Debug);
        engine::Log::SetStderr(false);
        engine::Log::SetSink([this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    void TearDown() override {
        // The engine goes first, while the sink still points at this fixture; the sink is cleared
        // next because it captures this.
        headless_.reset();
        engine::Log::SetSink(nullptr);
        engine::Log::SetStderr(true);
        engine::Log::SetLevel(previousLevel_);
    }

    // Whether a captured line ends with text (the engine may prefix its lines).
    bool Logged(std::string_view text) const {
        for (const auto& line : lines) {
            // The size check comes first, since the subtraction would wrap around on a line
            // shorter than text.
            if (line.size() >= text.size() && line.compare(line.size() - text.size(), text.size(), text) == 0) {
                return true;
            }
        }
        return false;
    }

    engine::Engine& Engine() { return headless_->Engine(); }

    std::vector<std::string> lines;

private:
    std::optional<vorel::testing::HeadlessEngine> headless_;
    engine::LogLevel previousLevel_ = engine::LogLevel::Info;
};

}  // namespace appsvc_test
