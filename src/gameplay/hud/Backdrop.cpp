#include "gameplay/hud/Backdrop.hpp"

#include <SDL2/SDL_render.h>

#include <cstdint>

#include "engine/render/Renderer2D.hpp"

namespace vorel {

namespace {

constexpr engine::Color kTop = engine::Color::FromHex(0xFFC98E);     // apricot
constexpr engine::Color kMiddle = engine::Color::FromHex(0xFFE2B5);  // peach
constexpr engine::Color kBottom = engine::Color::FromHex(0xFFF4DF);  // cream

SDL_Vertex Vertex(float x, float y, engine::Color c) {
    auto byte = [](float v) { return static_cast<std::uint8_t>(v * 255.0f + 0.5f); };
    return SDL_Vertex{{x, y}, {byte(c.r), byte(c.g), byte(c.b), 255}, {0, 0}};
}

}  // namespace

void Backdrop::Draw(engine::Renderer2D& r, const engine::OrthoCamera& view) {
    const engine::Rect area = view.PixelRect();
    const float x0 = area.x, x1 = area.x + area.width;
    const float y0 = area.y, y1 = area.y + area.height, ym = area.y + area.height * 0.55f;
    // Two bands, so the warm tone sits behind the HUD and fades to cream at the floor.
    r.DrawGeometry({},
                   {Vertex(x0, y0, kBottom), Vertex(x1, y0, kBottom), Vertex(x1, ym, kMiddle), Vertex(x0, ym, kMiddle),
                    Vertex(x1, y1, kTop), Vertex(x0, y1, kTop)},
                   {0, 1, 2, 0, 2, 3, 3, 2, 4, 3, 4, 5});
    // Soft light spots, placed in fractions of the view so any screen shows the same picture.
    struct Spot {
        float x, y, radius, alpha;
    };
    static constexpr Spot kSpots[] = {{0.08f, 0.93f, 0.16f, 0.22f}, {0.9f, 0.72f, 0.12f, 0.18f},
                                      {0.04f, 0.42f, 0.09f, 0.15f}, {0.96f, 0.2f, 0.14f, 0.16f},
                                      {0.55f, 0.985f, 0.07f, 0.2f}, {0.3f, 0.04f, 0.1f, 0.14f}};
    for (const Spot& s : kSpots) {
        const engine::Vector2 at{area.x + s.x * area.width, area.y + s.y * area.height};
        const float radius = s.radius * area.width;
        r.FillCircle(at, radius, engine::Color::White().WithAlpha(s.alpha));
        r.FillCircle(at, radius * 0.6f, engine::Color::White().WithAlpha(s.alpha * 0.6f));
    }
}

}  // namespace vorel
