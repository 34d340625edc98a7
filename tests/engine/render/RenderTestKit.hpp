#pragma once
// Shared by the drawing tests: a headless renderer that draws every frame, and
// pictures made of the engine's own primitives: a panel as a nine-slice (face,
// rim, a shadow around it as its outset), a disc, a star.

#include <cairo.h>

#include <memory>

#include "engine/render/CairoTexture.hpp"
#include "engine/render/Renderer2D.hpp"

namespace render_test {

// A w x h off-screen renderer whose whole surface is the logical area.
inline std::unique_ptr<engine::Renderer2D> Headless(int w = 540, int h = 960) {
    engine::RendererOptions o;
    o.headless = true;
    o.width = w;
    o.height = h;
    o.aspect = static_cast<float>(w) / h;
    o.drawHeadless = true;
    return engine::Renderer2D::Create(o);
}

// The panel's texture: kPad pixels of shadow around a kBody square body whose corners
// (kBorder) keep their size; the rim is kRim pixels on the body's edge.
inline constexpr int kPanelPad = 8, kPanelBody = 48, kPanelBorder = 16, kPanelRim = 3;

inline engine::NineSlice TestPanel(engine::Renderer2D& r, engine::Color fill, engine::Color rim) {
    constexpr int size = kPanelBody + 2 * kPanelPad;
    engine::Texture t = engine::DrawCairoTexture(r, size, size, [&](cairo_t* cr) {
        // A shadow that grows darker towards the body and sits a little below it.
        for (int i = kPanelPad; i > 0; --i) {
            engine::RoundedRectPath(cr, kPanelPad - i, kPanelPad - i + 3, kPanelBody + 2 * i, kPanelBody + 2 * i,
                                    10 + i);
            cairo_set_source_rgba(cr, 0, 0, 0, 0.05);
            cairo_fill(cr);
        }
        engine::RoundedRectPath(cr, kPanelPad + kPanelRim / 2.0, kPanelPad + kPanelRim / 2.0, kPanelBody - kPanelRim,
                                kPanelBody - kPanelRim, 10);
        engine::FillAndStroke(cr, fill, rim, kPanelRim);
    });
    const float b = kPanelBorder + kPanelPad, p = kPanelPad;
    return engine::NineSlice{t, {b, b, b, b}, {p, p, p, p}};
}

// A white disc filling its square.
inline engine::Texture TestDisc(engine::Renderer2D& r, int size) {
    return engine::DrawCairoTexture(r, size, size, [&](cairo_t* cr) {
        engine::CirclePath(cr, size / 2.0, size / 2.0, size / 2.0);
        engine::SetSource(cr, engine::Color::White());
        cairo_fill(cr);
    });
}

// A gold star filling its square.
inline engine::Texture TestStar(engine::Renderer2D& r, int size) {
    return engine::DrawCairoTexture(r, size, size, [&](cairo_t* cr) {
        engine::StarPath(cr, size / 2.0, size / 2.0, size / 2.0, size / 4.5);
        engine::FillAndStroke(cr, engine::Color::FromHex(0xFFC93A), engine::Color::FromHex(0xB86A0C), size / 30.0);
    });
}

}  // namespace render_test
