/*
 * Turns a test's extra arguments into parsed options and owns the engine built from them, so a
 * test calls Start and drives the engine it returns.
 */
#pragma once
// Shared by the runtime tests: a headless engine in a fresh temporary data
// folder, removed afterwards.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Engine.hpp"
#include "support/TempFolder.hpp"

namespace runtimetest {

class EngineTest : public ::testing::Test {
protected:
    void TearDown() override { engine_.reset(); }

    engine::CommandLine Line(std::vector<std::string> extra = {}) const {
        std::vector<std::string> args{"--headless", "--seed", "1", "--data-dir", dataDir_.string()};
        args.insert(args.end(), extra.begin(), extra.end());
        auto parsed = engine::CommandLine::Parse(args);
        EXPECT_TRUE(parsed.Ok()) << parsed.Error;
        return parsed.Options;
    }

    engine::Engine& Start(engine::EngineOptions options) {
        // The new engine is built before the assignment frees the old one; call engine_.reset()
        // first when two must not exist at once.
        engine_ = std::make_unique<engine::Engine>(std::move(options));
        return *engine_;
    }
    engine::Engine& Start(std::vector<std::string> extra = {}) {
        engine::EngineOptions options;
        options.Line = Line(std::move(extra));
        return Start(std::move(options));
    }

    testing_files::TempFolder folder_{"vorel-runtime"};
    // Initialised from folder_, so it must stay declared after it.
    std::filesystem::path dataDir_ = folder_.Path();
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace runtimetest
