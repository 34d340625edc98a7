#pragma once
// LoopType: how a looping tween begins its next loop.

namespace engine::tween {

// Restart jumps back to the start value; Yoyo runs back and forth (every
// second loop backwards); Incremental starts each loop where the last ended,
// so the value keeps growing by (end - start) per loop.
enum class LoopType { Restart = 0, Yoyo = 1, Incremental = 2 };

}  // namespace engine::tween
