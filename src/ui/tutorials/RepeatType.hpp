#pragma once
// RepeatType: how a hand tutorial's animation repeats.

#include <cstdint>

namespace vorel {

// PingPong: the hand stays shown between loops (a slide goes back and forth); Restart: it fades
// in and out around each loop (a slide starts again from its start).
enum class RepeatType : std::int32_t { PingPong = 0, Restart = 1 };

}  // namespace vorel
