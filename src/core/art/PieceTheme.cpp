/*
 * Gives piece painters a round body clip and shaded leaves and stems. Leaf restores the drawing
 * state it changes, while Stem leaves its round cap, line width and colour set.
 */
#include "core/art/PieceTheme.hpp"

#include "engine/render/CairoTexture.hpp"

namespace vorel::piece_paint {

void ClipToBody(cairo_t* cr) {
    engine::CirclePath(cr, 0.5, 0.5, kBodyRadius);
    // Narrows the clip already in force and uses up the path; it lasts until the caller restores
    // an earlier state.
    cairo_clip(cr);
}

void Leaf(cairo_t* cr, double x, double y, double length, double angle, engine::Color color) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    double w = length * 0.38;
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, length * 0.3, -w, length * 0.75, -w, length, 0);
    cairo_curve_to(cr, length * 0.75, w, length * 0.3, w, 0, 0);
    cairo_close_path(cr);
    // The gradient runs across the leaf in its own turned axes, so the light edge turns with the
    // angle.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, -w, 0, w);
    engine::AddColorStop(p, 0, engine::Lighten(color, 0.25f));
    engine::AddColorStop(p, 1, engine::Darken(color, 0.15f));
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    engine::SetSource(cr, engine::Darken(color, 0.45f));
    cairo_set_line_width(cr, length * 0.06);
    cairo_stroke(cr);
    cairo_move_to(cr, length * 0.1, 0);
    cairo_line_to(cr, length * 0.8, 0);
    engine::SetSource(cr, engine::Lighten(color, 0.45f).WithAlpha(0.8f));
    cairo_set_line_width(cr, length * 0.045);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void Stem(cairo_t* cr, double x0, double y0, double x1, double y1, double bend, double width) {
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, x0 + bend, (y0 + y1) / 2, x1, (y0 + y1) / 2, x1, y1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, width);
    engine::SetSource(cr, engine::Color::FromHex(0x5E3B1E));
    // Keeps the path so a lighter stroke, 0.45 as wide, can follow it and leave dark edges.
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, width * 0.45);
    engine::SetSource(cr, engine::Color::FromHex(0x8C6236));
    cairo_stroke(cr);
}

}  // namespace vorel::piece_paint
