#include "core/common/PixelPointUtils.hpp"

#include <algorithm>
#include <cmath>

namespace vorel {

std::pair<float, float> PixelPointUtils::GetPixelsFromPoints(float width, float height, const ScreenMetrics& screen) {
    const float dpi = screen.dpi > 0 ? screen.dpi : kFallbackDpi;
    // nearbyint rounds halves to even in the default rounding mode.
    const float scale = std::nearbyint(std::nearbyint(dpi) / 160.0f);
    return {std::nearbyint(scale * width), std::nearbyint(scale * height)};
}

bool PixelPointUtils::IsTablet(const ScreenMetrics& screen) {
    const int longer = std::max(screen.width, screen.height);
    const int shorter = std::min(screen.width, screen.height);
    const int quotient = shorter > 0 ? longer / shorter : 0;
    // An unknown density would divide by zero and call every such screen a
    // tablet; it is taken as the same fallback the point scale uses.
    const float dpi = screen.dpi > 0 ? screen.dpi : kFallbackDpi;
    const float w = static_cast<float>(screen.width) / dpi;
    const float h = static_cast<float>(screen.height) / dpi;
    return quotient < 2 && std::sqrt(w * w + h * h) >= 6.5f;
}

}  // namespace vorel
