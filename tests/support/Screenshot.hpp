#pragma once
// Screenshot: a test's look at the screen: the next frame written as a PNG in the build folder
// (kept there for a person to open) and read back, and the colour at a point of an element.
// Link sdl (SDL_image).

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>

#include "engine/core/Math.hpp"
#include "engine/render/Renderer2D.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/scene/Component.hpp"
#include "engine/ui/RectTransform.hpp"

namespace vorel::testing {

struct Rgb {
    int r = 0, g = 0, b = 0;
};

inline std::ostream& operator<<(std::ostream& os, Rgb c) {
    return os << "(" << c.r << "," << c.g << "," << c.b << ")";
}

// Each channel within tolerance (of 255) of the colour's.
inline bool Near(Rgb a, engine::Color c, int tolerance) {
    const auto v = [](float f) { return static_cast<int>(f * 255 + 0.5f); };
    return std::abs(a.r - v(c.r)) <= tolerance && std::abs(a.g - v(c.g)) <= tolerance &&
           std::abs(a.b - v(c.b)) <= tolerance;
}

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

// Runs one frame that writes VOREL_BINARY_DIR/name and reads it back as RGBA; null on failure.
inline Surface Shoot(engine::Engine& engine, const std::string& name) {
    const std::string path = std::string(VOREL_BINARY_DIR) + "/" + name;
    engine.Renderer().RequestScreenshot(path);
    engine.RunFrames(1);
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return {nullptr, SDL_FreeSurface};
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return {rgb, SDL_FreeSurface};
}

// The colour at a fraction of an element's screen rectangle (screen y up, picture rows down).
inline Rgb At(SDL_Surface* s, const engine::Component& element, engine::Vector2 fraction) {
    const engine::Rect r = element.GetComponent<engine::ui::RectTransform>()->ScreenRect();
    const int x = std::clamp(static_cast<int>(r.x + r.width * fraction.x), 0, s->w - 1);
    const int y = std::clamp(s->h - 1 - static_cast<int>(r.y + r.height * fraction.y), 0, s->h - 1);
    const auto* px = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
    return {px[0], px[1], px[2]};
}

}  // namespace vorel::testing
