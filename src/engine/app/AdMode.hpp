#pragma once
// AdMode: how the stand-in ad network (engine/sdk/AdNetwork.hpp) answers,
// chosen on the command line (--ad-mode) or by its SetMode.

#include <optional>
#include <string_view>

namespace engine {

enum class AdMode {
    Fill = 0,     // ads load and show
    NoFill = 1,   // loads fail: no ad to give
    Fail = 2,     // loads fail with an error, and so does showing an ad loaded before
    Timeout = 3,  // loads and shows never answer
    Late = 4,     // as Fill, but the reward and the revenue come after the close
};

// The command line's word for the mode: fill, nofill, fail, timeout, late.
std::string_view ToString(AdMode mode);
std::optional<AdMode> ParseAdMode(std::string_view word);

}  // namespace engine
