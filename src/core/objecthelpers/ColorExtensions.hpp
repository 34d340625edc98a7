#pragma once
// ColorExtensions: small edits of colour values.

#include "engine/core/Math.hpp"

namespace vorel {

class ColorExtensions {
public:
    // The same colour with its alpha replaced (not clamped).
    static engine::Color ChangeAlpha(engine::Color color, float alpha) { return color.WithAlpha(alpha); }
};

}  // namespace vorel
