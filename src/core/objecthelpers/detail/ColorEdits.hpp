#pragma once
// Colour edits shared by the graphic and sprite renderer helpers.

#include "core/objecthelpers/ColorHSV.hpp"
#include "engine/core/Math.hpp"

namespace vorel::detail {

inline engine::Color WithHsvValue(engine::Color color, float v) {
    float h = 0, s = 0, oldV = 0;
    ColorHSV::RGBToHSV(color, h, s, oldV);
    return ColorHSV::HSVToRGB(h, s, v, true).WithAlpha(color.a);
}

inline engine::Color WithHsvSaturation(engine::Color color, float s) {
    float h = 0, oldS = 0, v = 0;
    ColorHSV::RGBToHSV(color, h, oldS, v);
    return ColorHSV::HSVToRGB(h, s, v, true).WithAlpha(color.a);
}

}  // namespace vorel::detail
