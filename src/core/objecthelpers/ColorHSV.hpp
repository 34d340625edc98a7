#pragma once
// ColorHSV: a colour as hue, saturation, value and alpha, each in [0, 1], with a hue-aware blend.

#include "engine/core/Math.hpp"

namespace vorel {

// Hue is a fraction of the full colour circle (0 red, 1/3 green, 2/3 blue).
struct ColorHSV {
    float h = 0, s = 0, v = 0, a = 1;

    constexpr ColorHSV() = default;
    // Each value clamped to [0, 1].
    ColorHSV(float hue, float saturation, float value, float alpha = 1.0f);
    // h, s and v of the colour (not clamped, so a bright colour may give a value above 1); a is its alpha.
    explicit ColorHSV(engine::Color color);
    // Byte components (0..255): each divided by 255, then clamped. A named factory rather than an integer
    // constructor, so ColorHSV(1, 1, 1) cannot silently mean (1/255, 1/255, 1/255).
    static ColorHSV FromBytes(int hue, int saturation, int value, int alpha = 255);

    // Back to RGB with values above 1 allowed; alpha a.
    engine::Color ToColor() const;

    // Blends hue the short way round the circle, saturation and value linearly; t clamped to [0, 1]. The result
    // is always opaque: the inputs' alphas are not blended.
    static ColorHSV Lerp(ColorHSV c1, ColorHSV c2, float t);
    static ColorHSV Lerp(engine::Color c1, engine::Color c2, float t);

    // The conversions themselves. h in [0, 1); a grey gives hue and saturation 0.
    static void RGBToHSV(engine::Color color, float& hue, float& saturation, float& value);
    // Without hdr the channels are clamped to [0, 1].
    static engine::Color HSVToRGB(float hue, float saturation, float value, bool hdr = true);
};

}  // namespace vorel
