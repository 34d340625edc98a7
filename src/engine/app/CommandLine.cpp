/*
 * Turns the program's arguments into a CommandLine. The argc form drops the program name and hands
 * the rest to the vector form, which walks the arguments once, left to right, and passes numbers,
 * dates and presses to the helpers above it. The first bad argument ends the walk with Error set,
 * while options read before it stay filled in, so check Ok() before using Options.
 */
#include "engine/app/CommandLine.hpp"

#include <charconv>
#include <chrono>
#include <string_view>

namespace engine {

namespace {

// Accepts only text that is a number from end to end: from_chars stops at the x of "7x", so ptr
// falls short of end and the result is false. Leading spaces, a plus sign and values too large for
// Int fail as well. After a failure out may already be changed.
template <class Int>
bool ParseInt(std::string_view text, Int& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Moments the system clock (nanoseconds from 1970) holds with room to spare.
bool FitsTheWallClock(const DateTime& moment) {
    using namespace std::chrono;
    const auto utc = moment.ToUtc();
    // The end is exclusive and the comparison is in UTC, so 2200-01-01T01:00:00+02:00 still passes
    // as 23:00 on the last day of 2199.
    return utc >= sys_days{year{1970} / 1 / 1} && utc < sys_days{year{2200} / 1 / 1};
}

// NAME or NAME@FRAME: a name that is not empty, a frame from 1.
std::optional<PressRequest> ParsePress(std::string_view text) {
    PressRequest press;
    std::string_view name = text;
    // Splitting at the last '@' lets a name contain one: "a@b@3" is the name "a@b" from frame 3.
    // "a@b" alone is refused, as "b" is no number.
    if (const auto at = text.rfind('@'); at != std::string_view::npos) {
        std::int64_t frame = 0;
        if (!ParseInt(text.substr(at + 1), frame) || frame < 1) return std::nullopt;
        press.FromFrame = frame;
        name = text.substr(0, at);
    }
    // Catches both empty text and "@5".
    if (name.empty()) return std::nullopt;
    press.Name = std::string(name);
    return press;
}

}  // namespace

CommandLine::ParseResult CommandLine::Parse(int argc, const char* const* argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return Parse(args);
}

CommandLine::ParseResult CommandLine::Parse(const std::vector<std::string>& args) {
    ParseResult result;
    CommandLine& line = result.Options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        std::string_view name = arg;
        std::optional<std::string> inlineValue;
        // Only the first '=' splits, so --data-dir=a=b gives the path "a=b".
        if (const auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            name = arg.substr(0, eq);
            inlineValue = std::string(arg.substr(eq + 1));
        }
        // The value of an option: after '=' or the next argument.
        auto value = [&]() -> std::optional<std::string> {
            if (inlineValue) return inlineValue;
            // Moves the outer loop's index past the value, so call this once per option. The next
            // argument is taken whatever it looks like: "--data-dir --headless" makes "--headless"
            // the path.
            if (i + 1 < args.size()) return args[++i];
            return std::nullopt;
        };

        if (name == "--headless") {
            if (inlineValue) {
                result.Error = "--headless takes no value";
                return result;
            }
            line.Headless = true;
        } else if (name == "--debug-console") {
            if (inlineValue) {
                result.Error = "--debug-console takes no value";
                return result;
            }
            line.DebugConsole = true;
        } else if (name == "--data-dir" || name == "--screenshot") {
            auto v = value();
            if (!v || v->empty()) {
                result.Error = std::string(name) + " needs a path";
                return result;
            }
            (name == "--data-dir" ? line.DataDir : line.ScreenshotPath) = *v;
        } else if (name == "--seed") {
            auto v = value();
            std::uint64_t seed = 0;
            // Seed is unsigned, so from_chars refuses "-1" rather than wrapping it round.
            if (!v || !ParseInt(*v, seed)) {
                result.Error = "--seed needs a whole number from 0";
                return result;
            }
            line.Seed = seed;
        } else if (name == "--frames") {
            auto v = value();
            std::int64_t frames = 0;
            if (!v || !ParseInt(*v, frames) || frames < 1) {
                result.Error = "--frames needs a whole number from 1";
                return result;
            }
            line.Frames = frames;
        } else if (name == "--ad-mode") {
            auto v = value();
            std::optional<AdMode> mode = v ? ParseAdMode(*v) : std::nullopt;
            if (!mode) {
                result.Error = "--ad-mode needs one of fill, nofill, fail, timeout, late";
                return result;
            }
            line.Ads = *mode;
        } else if (name == "--now") {
            auto v = value();
            std::optional<DateTime> now = v ? DateTime::FromIsoText(*v) : std::nullopt;
            if (!now || !FitsTheWallClock(*now)) {
                result.Error = "--now needs a date and time like 2025-03-01T09:30:00Z, between 1970 and 2199";
                return result;
            }
            line.Now = *now;
        } else if (name == "--press") {
            auto v = value();
            std::optional<PressRequest> press = v ? ParsePress(*v) : std::nullopt;
            if (!press) {
                result.Error = "--press needs a button's name, or NAME@FRAME with a whole number from 1";
                return result;
            }
            // Presses add up, whereas for the other options with a value the last one given wins.
            line.Presses.push_back(*press);
        } else {
            result.Error = "unknown argument: " + std::string(arg);
            return result;
        }
    }
    return result;
}

}  // namespace engine
