#pragma once
// RectExtensions: overlap of rectangles given by their centres.

#include "engine/core/Math.hpp"

namespace vorel {

class RectExtensions {
public:
    // Reads each rectangle's x and y as its centre (not its lower-left corner, as engine::Rect otherwise means)
    // and half its width and height as half-extents; touching edges collide.
    static bool CollidesWith(engine::Rect r1, engine::Rect r2);
};

}  // namespace vorel
