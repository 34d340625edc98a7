#pragma once

namespace vorel {

// At every finger-down that reaches the held piece (fired by the input).
struct FallEmojiSignal {};

}  // namespace vorel
