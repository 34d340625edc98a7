#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/core/Math.hpp"

namespace {

TEST(Log, LevelFilterDropsLowerLines) {
    std::vector<std::string> lines;
    engine::Log::SetStderr(false);
    engine::Log::SetSink([&](engine::LogLevel, std::string_view m) { lines.emplace_back(m); });
    engine::Log::SetLevel(engine::LogLevel::Warning);
    engine::Log::Info("hidden");
    engine::Log::Warning("shown");
    engine::Log::Error("also shown");
    engine::Log::SetLevel(engine::LogLevel::Info);
    engine::Log::SetSink(nullptr);
    engine::Log::SetStderr(true);
    EXPECT_EQ(lines, (std::vector<std::string>{"shown", "also shown"}));
}

TEST(Math, NormalizingAZeroVectorGivesZero) {
    EXPECT_EQ(engine::Vector2{}.Normalized(), engine::Vector2{});
    EXPECT_FLOAT_EQ(engine::Vector2(3, 4).Normalized().Magnitude(), 1.0f);
}

}  // namespace
