#pragma once
// The world box a scene renderer covers.

#include "core/objecthelpers/Bounds.hpp"

namespace engine {
class Renderer;
}

namespace vorel::detail {

// Sprites: the turned and scaled quad; lines: their points padded by half the width; particles: the live
// particles padded by half the larger size. Anything else, and a line or particle system with nothing to draw,
// is a point at the transform.
Bounds RendererBounds(const engine::Renderer& renderer);

}  // namespace vorel::detail
