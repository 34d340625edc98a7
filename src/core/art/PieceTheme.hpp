#pragma once
// PieceTheme: how one theme's pieces look. Every piece is the same shaded ball,
// drawn by ProceduralArt in the piece's colour; a theme gives the colours and
// names and paints the marks that make each piece its own. A new theme is one
// more PieceTheme, picked by the collection type where the board builds pieces.

#include <cairo.h>

#include <string_view>

#include "engine/core/Math.hpp"

namespace vorel {

// A piece is painted in a unit square (y down) whose body, a circle, fills this
// fraction of the side, centred; the rest is room for stems, leaves and the shadow.
inline constexpr float kPieceBodyFraction = 0.84f;

class PieceTheme {
public:
    virtual ~PieceTheme() = default;

    // Names the theme in texture keys ("fruit").
    virtual std::string_view Key() const = 0;
    virtual int PieceCount() const = 0;
    // For index in [0, PieceCount()).
    virtual std::string_view PieceName(int index) const = 0;
    virtual engine::Color PieceColor(int index) const = 0;
    // Marks on the body (seeds, stripes), over its fill and under its gloss; the
    // caller has clipped to the body.
    virtual void PaintBodyMarks(cairo_t* cr, int index) const = 0;
    // Marks over the top of the body (stems, leaves, crowns), painted last.
    virtual void PaintTopMarks(cairo_t* cr, int index) const = 0;
};

// What themes paint their marks with, in the unit square of a piece.
namespace piece_paint {

inline constexpr double kBodyRadius = kPieceBodyFraction / 2;

void ClipToBody(cairo_t* cr);
// A leaf from (x, y) along angle (radians): two arcs meeting at base and tip, with a lighter midrib.
void Leaf(cairo_t* cr, double x, double y, double length, double angle, engine::Color color);
// A brown stem from (x0, y0) to (x1, y1), bowed sideways by bend.
void Stem(cairo_t* cr, double x0, double y0, double x1, double y1, double bend, double width);

}  // namespace piece_paint

}  // namespace vorel
