/*
 * Fits a fixed-aspect area into the output and converts points between world, screen and viewport
 * space. The conversions build on PixelRect: its height sets the scale and its shape sets the
 * horizontal extent. Each pair of conversions is inverse while the view has a positive size.
 */
#include "engine/render/OrthoCamera.hpp"

#include <cmath>

namespace engine {

Rect ComputeLetterbox(int outputWidth, int outputHeight, float aspect) {
    // Written as a negation so that a NaN aspect is refused too.
    if (outputWidth <= 0 || outputHeight <= 0 || !(aspect > 0)) return {0, 0, 0, 0};
    float w = static_cast<float>(outputWidth);
    float h = static_cast<float>(outputHeight);
    // At aspect 0.5625, a 1000 x 960 output gets content 540 wide at x = 230.
    if (w / h > aspect) {
        // Too wide: bars left and right.
        float contentW = std::round(h * aspect);
        float x = std::floor((w - contentW) / 2);
        return {x, 0, contentW, h};
    }
    float contentH = std::round(w / aspect);
    float y = std::floor((h - contentH) / 2);
    return {0, y, w, contentH};
}

Rect OrthoCamera::PixelRect() const {
    return {screenArea.x + viewport.x * screenArea.width, screenArea.y + viewport.y * screenArea.height,
            viewport.width * screenArea.width, viewport.height * screenArea.height};
}

float OrthoCamera::Aspect() const {
    Rect r = PixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

float OrthoCamera::PixelsPerUnit() const {
    Rect r = PixelRect();
    return orthographicSize > 0 ? r.height / (2 * orthographicSize) : 0.0f;
}

Vector2 OrthoCamera::HalfExtents() const {
    return {orthographicSize * Aspect(), orthographicSize};
}

Vector2 OrthoCamera::WorldToScreen(Vector2 world) const {
    return PixelRect().Center() + (world - position) * PixelsPerUnit();
}

Vector2 OrthoCamera::ScreenToWorld(Vector2 screen) const {
    float ppu = PixelsPerUnit();
    // A view without scale cannot be inverted, so each point maps to the camera's position.
    if (ppu <= 0) return position;
    return position + (screen - PixelRect().Center()) / ppu;
}

Vector2 OrthoCamera::ViewportToWorld(Vector2 v) const {
    Vector2 half = HalfExtents();
    return {position.x + (v.x * 2 - 1) * half.x, position.y + (v.y * 2 - 1) * half.y};
}

Vector2 OrthoCamera::WorldToViewport(Vector2 world) const {
    Vector2 half = HalfExtents();
    // An empty view answers with its middle instead of dividing by zero.
    if (half.x <= 0 || half.y <= 0) return {0.5f, 0.5f};
    return {((world.x - position.x) / half.x + 1) / 2, ((world.y - position.y) / half.y + 1) / 2};
}

}  // namespace engine
