#pragma once
// CommandLine: the options the game starts with. Options take their value as
// the next argument or after '=' (--seed 7, --seed=7).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/AdMode.hpp"
#include "engine/json/DateTime.hpp"

namespace engine {

// One --press NAME[@FRAME]: a tap on the button NAME, from frame FRAME on (see engine/ui/PressScript.hpp).
struct PressRequest {
    std::string Name;
    std::optional<std::int64_t> FromFrame;
    // As it was given on the command line: "NAME" or "NAME@FRAME".
    std::string Text() const { return FromFrame ? Name + "@" + std::to_string(*FromFrame) : Name; }
    bool operator==(const PressRequest&) const = default;
};

struct CommandLine {
    bool Headless = false;                      // --headless: no window, virtual clock
    bool DebugConsole = false;                  // --debug-console: the testers' console, open (F12)
    std::optional<std::string> DataDir;         // --data-dir PATH
    std::optional<std::uint64_t> Seed;          // --seed N
    std::optional<std::int64_t> Frames;         // --frames N (N >= 1): quit after N frames
    std::optional<std::string> ScreenshotPath;  // --screenshot PATH (used by the renderer)
    std::optional<AdMode> Ads;                  // --ad-mode fill|nofill|fail|timeout|late
    // --now ISO8601 (2025-03-01T09:30:00Z, or with +02:00 for a local offset; no zone reads as UTC):
    // the wall clock's start, between 1970 and 2199.
    std::optional<DateTime> Now;
    // --press NAME[@FRAME], repeatable, in the order given; the frame is what follows the last '@'.
    std::vector<PressRequest> Presses;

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
