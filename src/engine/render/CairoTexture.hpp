#pragma once
// Antialiased vector drawing into textures: a cairo context on a transparent
// image, uploaded with straight alpha, and the drawing primitives that any
// picture is made of (paths, gradient stops, strokes, shades of a colour).

#include <cairo.h>

#include <functional>
#include <string>

#include "engine/core/Math.hpp"
#include "engine/render/Texture.hpp"

namespace engine {

class Renderer2D;

// Runs draw on a width x height transparent cairo image (origin upper-left,
// y down, units of pixels) and makes a texture of it; invalid on failure.
Texture DrawCairoTexture(Renderer2D& renderer, int width, int height, const std::function<void(cairo_t*)>& draw);

// The same picture under key (which names what is drawn; the size is checked), from the
// renderer's texture cache, as a deferred texture: made on its first draw, so a renderer that
// never draws it (headless, without a screenshot) neither draws nor uploads it. Then it is
// uploaded from the picture drawn under key earlier in this process, else drawn, kept and
// uploaded: each engine (every test of a run, every bench round) has a renderer and a cache of
// its own, and the pictures are drawn once per process. draw runs then, not now: it must own
// what it reads (capture by value).
Texture CachedCairoTexture(Renderer2D& renderer, const std::string& key, int width, int height,
                           std::function<void(cairo_t*)> draw);

// ---- Paths: each adds a closed sub-path to the current path -------------------------------------------------
// A rounded rect (x, y upper-left, cairo space).
void RoundedRectPath(cairo_t* cr, double x, double y, double width, double height, double radius);
void CirclePath(cairo_t* cr, double x, double y, double radius);
// An ellipse turned by angle (radians) around its centre.
void EllipsePath(cairo_t* cr, double x, double y, double radiusX, double radiusY, double angle = 0);
// A five-pointed star, one point straight up.
void StarPath(cairo_t* cr, double x, double y, double outerRadius, double innerRadius);

// ---- Colour -------------------------------------------------------------------------------------------------
// Sets a solid source colour.
inline void SetSource(cairo_t* cr, Color c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}
inline void AddColorStop(cairo_pattern_t* pattern, double offset, Color c) {
    cairo_pattern_add_color_stop_rgba(pattern, offset, c.r, c.g, c.b, c.a);
}
// Towards white (t = 1: white) or black, keeping the alpha.
inline Color Lighten(Color c, float t) {
    return Color::Lerp(c, Color::White().WithAlpha(c.a), t);
}
inline Color Darken(Color c, float t) {
    return {c.r * (1 - t), c.g * (1 - t), c.b * (1 - t), c.a};
}

// ---- Painting the current path ------------------------------------------------------------------------------
// Strokes (and clears) the path.
void StrokeWith(cairo_t* cr, Color color, double width);
// Fills the path, then strokes its outline.
void FillAndStroke(cairo_t* cr, Color fill, Color line, double width);

}  // namespace engine
