#pragma once
// PixelPointUtils: points to pixels by the screen's density, and the tablet test.

#include <utility>

namespace vorel {

// What the screen reports; dpi 0 or less means it does not know.
struct ScreenMetrics {
    int width = 0;
    int height = 0;
    float dpi = 0;
};

class PixelPointUtils {
public:
    static constexpr float kFallbackDpi = 163.0f;

    // scale = round(round(dpi) / 160), halves to even; 163 dpi when unknown.
    static std::pair<float, float> GetPixelsFromPoints(float width, float height, const ScreenMetrics& screen);
    // Sides less than 2:1 and a diagonal of at least 6.5 inches.
    static bool IsTablet(const ScreenMetrics& screen);
};

}  // namespace vorel
