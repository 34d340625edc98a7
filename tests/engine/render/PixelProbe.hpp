/*
 * Decodes single pixels of 32-bit ARGB surfaces so that tests can compare them within a tolerance.
 * LoadPng converts a file to that layout; PixelAt and AlphaAt assume it without checking, so a
 * surface from elsewhere must already have it.
 */
#pragma once
// Reads pixels of a rendered frame (or a PNG of one) in screen space, y up.

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

namespace render_test {

struct Rgb {
    int r = 0, g = 0, b = 0;
    friend std::ostream& operator<<(std::ostream& os, const Rgb& c) {
        return os << "rgb(" << c.r << "," << c.g << "," << c.b << ")";
    }
};

// Rounds to nearest, so 0.5 gives 127.5 and then 128.
inline Rgb FromColor(float r, float g, float b) {
    return {static_cast<int>(std::lround(r * 255)), static_cast<int>(std::lround(g * 255)),
            static_cast<int>(std::lround(b * 255))};
}

inline bool Near(Rgb a, Rgb b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

using SurfacePtr = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

// Gives an empty pointer when reading or converting fails, so callers test it before probing.
inline SurfacePtr LoadPng(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    SDL_Surface* argb = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (loaded) SDL_FreeSurface(loaded);
    return SurfacePtr(argb, SDL_FreeSurface);
}

// Pixel at screen (x, y), y up from the bottom row.
inline Rgb PixelAt(const SDL_Surface* s, int x, int y) {
    // Row 0 is the top one: at height 960, y = 50 reads row 909. The pitch counts bytes, hence the
    // byte pointer.
    int row = s->h - 1 - y;
    auto* p = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + row * s->pitch) + x;
    return {static_cast<int>((*p >> 16) & 0xFF), static_cast<int>((*p >> 8) & 0xFF), static_cast<int>(*p & 0xFF)};
}

inline uint8_t AlphaAt(const SDL_Surface* s, int x, int y) {
    int row = s->h - 1 - y;
    auto* p = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + row * s->pitch) + x;
    return static_cast<uint8_t>(*p >> 24);
}

}  // namespace render_test
