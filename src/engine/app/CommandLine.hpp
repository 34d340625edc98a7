#pragma once
// CommandLine: the options the game starts with. Options take their value as
// the next argument or after '=' (--seed 7, --seed=7).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct CommandLine {
    bool Headless = false;                      // --headless: no window, virtual clock
    std::optional<std::string> DataDir;         // --data-dir PATH
    std::optional<std::uint64_t> Seed;          // --seed N
    std::optional<std::int64_t> Frames;         // --frames N (N >= 1): quit after N frames
    std::optional<std::string> ScreenshotPath;  // --screenshot PATH (used by the renderer)

    struct ParseResult;
    // args without the program name.
    static ParseResult Parse(const std::vector<std::string>& args);
    static ParseResult Parse(int argc, const char* const* argv);
};

struct CommandLine::ParseResult {
    CommandLine Options;
    std::string Error;  // empty when the line parsed
    bool Ok() const { return Error.empty(); }
};

}  // namespace engine
