/*
 * Converts colours between RGB and HSV and blends them by hue. The two static conversions do the
 * arithmetic; the colour constructor and ToColor wrap them, and the RGB blend converts both inputs
 * before using the HSV one.
 */
#include "core/objecthelpers/ColorHSV.hpp"

#include <algorithm>
#include <cmath>

namespace vorel {

ColorHSV::ColorHSV(float hue, float saturation, float value, float alpha)
    : h(engine::math::Clamp01(hue)),
      s(engine::math::Clamp01(saturation)),
      v(engine::math::Clamp01(value)),
      a(engine::math::Clamp01(alpha)) {}

ColorHSV::ColorHSV(engine::Color color) : a(color.a) {
    RGBToHSV(color, h, s, v);
}

ColorHSV ColorHSV::FromBytes(int hue, int saturation, int value, int alpha) {
    return {hue / 255.0f, saturation / 255.0f, value / 255.0f, alpha / 255.0f};
}

engine::Color ColorHSV::ToColor() const {
    return HSVToRGB(h, s, v, true).WithAlpha(a);
}

ColorHSV ColorHSV::Lerp(ColorHSV c1, ColorHSV c2, float t) {
    t = engine::math::Clamp01(t);
    float start = c1.h;
    float end = c2.h;
    // Going through 1 (= 0) is shorter than going straight when the hues are more than half a circle apart.
    if (c1.h < c2.h) {
        // For hues 0.1 and 0.9 the straight way is 0.8 long and the way through 1 only 0.2, so
        // start becomes 1.1; halfway is then 1.0, which wraps to 0.
        if (c2.h - c1.h > (c1.h + 1) - c2.h) start = c1.h + 1;
    } else if (c1.h - c2.h > (c2.h + 1) - c1.h) {
        end = c2.h + 1;
    }
    float hue = start + (end - start) * t;
    // Brings a hue past 1 back onto the circle, 1.05 to 0.05; without this the constructor would
    // clamp it to 1, which is red.
    hue -= std::floor(hue);
    return {hue, engine::math::Lerp(c1.s, c2.s, t), engine::math::Lerp(c1.v, c2.v, t)};
}

ColorHSV ColorHSV::Lerp(engine::Color c1, engine::Color c2, float t) {
    return Lerp(ColorHSV(c1), ColorHSV(c2), t);
}

void ColorHSV::RGBToHSV(engine::Color color, float& hue, float& saturation, float& value) {
    const float maxC = std::max({color.r, color.g, color.b});
    const float minC = std::min({color.r, color.g, color.b});
    const float delta = maxC - minC;
    value = maxC;
    // A grey has no strongest channel to take a hue from, and its delta of 0 would be a divisor
    // below; the test on maxC does the same for the saturation's division.
    if (delta <= 0 || maxC <= 0) {
        hue = 0;
        saturation = 0;
        return;
    }
    saturation = delta / maxC;
    float sixths;
    // Each branch counts in sixths of the circle from its strongest channel: red at 0, green at 2,
    // blue at 4. For (0, 0.5, 1) delta is 1, so sixths is 4 - 0.5 = 3.5 and the hue about 0.583.
    if (color.r >= maxC) {
        sixths = (color.g - color.b) / delta;
    } else if (color.g >= maxC) {
        sixths = 2 + (color.b - color.r) / delta;
    } else {
        sixths = 4 + (color.r - color.g) / delta;
    }
    hue = sixths / 6;
    // Reached from the red branch when blue exceeds green: (1, 0, 0.5) gives -0.5 sixths, about
    // -0.083, which becomes 0.917.
    if (hue < 0) hue += 1;
}

engine::Color ColorHSV::HSVToRGB(float hue, float saturation, float value, bool hdr) {
    if (saturation <= 0) {
        float grey = hdr ? value : engine::math::Clamp01(value);
        return {grey, grey, grey, 1};
    }
    // Wraps the hue first, so 1.25 and -0.75 both act as 0.25.
    const float scaled = (hue - std::floor(hue)) * 6;
    // A tiny negative hue can round up to exactly 1 when wrapped, making scaled 6; the cap keeps
    // the sector at 5 with f at 1, which still gives red.
    const int sector = std::min(static_cast<int>(scaled), 5);
    const float f = scaled - static_cast<float>(sector);
    // Within a sector p is the weakest channel, q falls from value to p and u rises from p to
    // value. Hue 0.25 at full saturation and value gives scaled 1.5, sector 1 and f 0.5, so the
    // colour is (0.5, 1, 0).
    const float p = value * (1 - saturation);
    const float q = value * (1 - saturation * f);
    const float u = value * (1 - saturation * (1 - f));
    engine::Color c;
    switch (sector) {
        case 0:
            c = {value, u, p, 1};
            break;
        case 1:
            c = {q, value, p, 1};
            break;
        case 2:
            c = {p, value, u, 1};
            break;
        case 3:
            c = {p, q, value, 1};
            break;
        case 4:
            c = {u, p, value, 1};
            break;
        default:
            c = {value, p, q, 1};
            break;
    }
    if (!hdr) c = {engine::math::Clamp01(c.r), engine::math::Clamp01(c.g), engine::math::Clamp01(c.b), 1};
    return c;
}

}  // namespace vorel
