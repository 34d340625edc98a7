#pragma once
// Antialiased vector drawing into textures: a cairo context on a transparent
// image, uploaded with straight alpha.

#include <cairo.h>

#include <functional>

#include "engine/core/Math.hpp"
#include "engine/render/Texture.hpp"

namespace engine {

class Renderer2D;

// Runs draw on a width x height transparent cairo image (origin upper-left,
// y down, units of pixels) and makes a texture of it; invalid on failure.
Texture DrawCairoTexture(Renderer2D& renderer, int width, int height, const std::function<void(cairo_t*)>& draw);

// A closed rounded-rect path (x, y upper-left, cairo space).
void RoundedRectPath(cairo_t* cr, double x, double y, double width, double height, double radius);

// Sets a solid source colour.
inline void SetSource(cairo_t* cr, Color c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

}  // namespace engine
