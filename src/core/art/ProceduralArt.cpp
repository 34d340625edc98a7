/*
 * Draws pieces, faces, icons, panels and a few plain shapes with cairo and hands them back as
 * textures. The public methods turn their inputs into a string key and pass it to
 * CachedCairoTexture with the pixel size and a callback that does the drawing. A key stands for
 * one picture, so an input that changes a drawing has to be part of its key. The callbacks for
 * pieces, faces and icons first scale the context by the size and then work in fractions of the
 * side; discs, panels, rings and gradients are drawn straight in pixels. Later paint covers
 * earlier paint, so the order of the steps in a drawing is part of its look.
 */
#include "core/art/ProceduralArt.hpp"

// Index: piece bodies; faces; icons; panels; public. Pieces, faces and icons are
// drawn in unit space (the texture is 1 x 1, y down) so every size shares one
// drawing; a theme paints its marks over the shared piece body (PieceTheme).

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "core/art/EmojiFaces.hpp"
#include "core/art/Palette.hpp"
#include "engine/render/CairoTexture.hpp"

namespace vorel {

namespace {

using engine::AddColorStop;
using engine::CachedCairoTexture;
using engine::CirclePath;
using engine::Color;
using engine::Darken;
using engine::EllipsePath;
using engine::FillAndStroke;
using engine::Lighten;
using engine::NineSlice;
using engine::RoundedRectPath;
using engine::SetSource;
using engine::StarPath;
using engine::StrokeWith;
using engine::Texture;
using piece_paint::kBodyRadius;

constexpr double kTau = 2 * M_PI;

// ---------------------------------------------------------------------------
// Piece bodies
// ---------------------------------------------------------------------------
void BodyShadow(cairo_t* cr) {
    // The squash to a fifth of the height turns a round gradient into a flat ellipse. Its centre
    // is at y = 0.5 + 0.42 * 0.93, about 0.89, and its half height is about 0.08, so it ends near
    // 0.97, still inside the square. The ball ends at 0.92 and covers the upper part, which leaves
    // a thin shadow under it. The restore keeps the squash away from the steps that follow.
    cairo_save(cr);
    cairo_translate(cr, 0.5, 0.5 + kBodyRadius * 0.93);
    cairo_scale(cr, 1, 0.2);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, kBodyRadius * 0.95);
    AddColorStop(p, 0, Color(0, 0, 0, 0.32f));
    AddColorStop(p, 1, Color(0, 0, 0, 0));
    cairo_set_source(cr, p);
    cairo_arc(cr, 0, 0, kBodyRadius * 0.95, 0, kTau);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

// The gradient starts from a small circle up and to the left of the centre, so the ball seems lit
// from there. The outer circle is 5% larger than the body, so the edge of the ball falls just
// short of the darkest stop.
void BodyFill(cairo_t* cr, Color color) {
    cairo_pattern_t* p = cairo_pattern_create_radial(0.38, 0.34, 0.01, 0.5, 0.5, kBodyRadius * 1.05);
    AddColorStop(p, 0, Lighten(color, 0.42f));
    AddColorStop(p, 0.45, color);
    AddColorStop(p, 0.85, Darken(color, 0.12f));
    AddColorStop(p, 1, Darken(color, 0.3f));
    cairo_set_source(cr, p);
    CirclePath(cr, 0.5, 0.5, kBodyRadius);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// Runs after a theme's body marks, so the rim closes over marks that were cut off at the edge of
// the body, and the gloss lies on top of them.
void BodyRimAndGloss(cairo_t* cr, Color color) {
    // Rim: a darker outline reads well against any board colour.
    CirclePath(cr, 0.5, 0.5, kBodyRadius - 0.012);
    // The line is centred 0.012 inside the body and is 0.024 wide, so it covers radii from 0.396
    // to 0.42 and its outer edge meets the edge of the fill.
    SetSource(cr, Darken(color, 0.45f).WithAlpha(0.95f));
    cairo_set_line_width(cr, 0.024);
    cairo_stroke(cr);
    // Soft highlight, upper left, and a crisp glint inside it.
    cairo_save(cr);
    // Cairo applies the transform set last to the points first: the circle is squashed to 0.55 of
    // its height, then tilted, then moved into place. With y down, a negative angle turns it
    // anticlockwise on screen. Swapping the rotate and the scale would skew the ellipse.
    cairo_translate(cr, 0.36, 0.30);
    cairo_rotate(cr, -0.6);
    cairo_scale(cr, 1, 0.55);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 0.16);
    AddColorStop(p, 0, Color(1, 1, 1, 0.75f));
    AddColorStop(p, 1, Color(1, 1, 1, 0));
    cairo_set_source(cr, p);
    cairo_arc(cr, 0, 0, 0.16, 0, kTau);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
    EllipsePath(cr, 0.33, 0.27, 0.045, 0.026, -0.6);
    SetSource(cr, Color(1, 1, 1, 0.9f));
    cairo_fill(cr);
    // Bounce light on the lower right keeps the ball from looking flat.
    cairo_save(cr);
    piece_paint::ClipToBody(cr);
    // Cairo angles grow clockwise on screen because y runs down, so 27 to 81 degrees lies on the
    // lower right. The stroke covers radii from 0.3675 to 0.3925, just inside the rim, whose inner
    // edge is at 0.396.
    cairo_arc(cr, 0.5, 0.5, kBodyRadius - 0.04, 0.15 * M_PI, 0.45 * M_PI);
    SetSource(cr, Lighten(color, 0.5f).WithAlpha(0.35f));
    cairo_set_line_width(cr, 0.025);
    // The round cap and this line width end with the restore below, so top marks painted later
    // don't inherit them.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// The shared ball in color; a theme's marks over it when there is a theme.
void DrawPiece(cairo_t* cr, int size, Color color, const PieceTheme* theme, int index) {
    // From here on, coordinates run from 0 to 1 whatever the pixel size. The scale is still in
    // force when the function returns, and Emoji relies on that to paint its face on the same
    // ball. With a null theme the index is not used.
    cairo_scale(cr, size, size);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    BodyShadow(cr);
    BodyFill(cr, color);
    if (theme) {
        // A cairo clip can only be narrowed until a restore brings the old one back. Without this
        // pair the top marks would be cut off at the edge of the body as well.
        cairo_save(cr);
        piece_paint::ClipToBody(cr);
        theme->PaintBodyMarks(cr, index);
        cairo_restore(cr);
    }
    BodyRimAndGloss(cr, color);
    // Painted without a clip, so stems and leaves may reach past the ball, and after the gloss, so
    // they lie over the highlight.
    if (theme) theme->PaintTopMarks(cr, index);
}

// ---------------------------------------------------------------------------
// Faces
// ---------------------------------------------------------------------------
const Color kInk = Color::FromHex(0x2B1A12);

// Paints from back to front: the white, its outline, the pupil, then a glint. The scale acts on
// the radii but only on part of the offsets, so the pupil sits 0.012 below the centre at any
// scale. At scale 1 the white is 0.06 by 0.07 and the pupil 0.04 by 0.047, both half widths and
// half heights.
void Eye(cairo_t* cr, double x, double y, double scale) {
    EllipsePath(cr, x, y, 0.06 * scale, 0.07 * scale);
    SetSource(cr, Color::White());
    cairo_fill_preserve(cr);
    SetSource(cr, kInk.WithAlpha(0.6f));
    cairo_set_line_width(cr, 0.01);
    cairo_stroke(cr);
    EllipsePath(cr, x + 0.005, y + 0.012, 0.04 * scale, 0.047 * scale);
    SetSource(cr, kInk);
    cairo_fill(cr);
    CirclePath(cr, x - 0.012 * scale, y - 0.006, 0.015 * scale);
    SetSource(cr, Color::White());
    cairo_fill(cr);
}

// Paints only the features, without a ball, in the same unit square as DrawPiece, so a face and a
// piece of equal size line up. The eyes sit ex to either side of the middle, at 0.37 and 0.63; ey
// and my are the heights the eyes and the mouth are placed from. Loops with s = -1 and s = 1
// mirror a part about x = 0.5.
void DrawFace(cairo_t* cr, int size, FaceExpression expression) {
    cairo_scale(cr, size, size);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    const double ex = 0.13, ey = 0.48, my = 0.6;
    // Cheeks, on the calm faces.
    const bool flushed = expression == FaceExpression::Idle || expression == FaceExpression::Blink ||
                         expression == FaceExpression::Happy;
    if (flushed) {
        for (int s = -1; s <= 1; s += 2) {
            EllipsePath(cr, 0.5 + s * 0.22, 0.58, 0.055, 0.035);
            SetSource(cr, Color::FromHex(0xFF6F8A).WithAlpha(0.45f));
            cairo_fill(cr);
        }
    }
    cairo_set_line_width(cr, 0.028);
    switch (expression) {
        case FaceExpression::Idle:
            Eye(cr, 0.5 - ex, ey, 1);
            Eye(cr, 0.5 + ex, ey, 1);
            // With y down, an arc from 0.2 pi to 0.8 pi passes through its lowest point, which
            // makes a smile. The frowns below use 1.2 pi to 1.8 pi, which passes through the
            // highest point.
            cairo_arc(cr, 0.5, my - 0.03, 0.06, 0.2 * M_PI, 0.8 * M_PI);
            SetSource(cr, kInk);
            cairo_stroke(cr);
            break;
        case FaceExpression::Blink:
            for (int s = -1; s <= 1; s += 2) {
                // cairo_arc draws a line from the current point to its start. A new sub-path drops
                // that point; without it the left lid would be joined to the right one.
                cairo_new_sub_path(cr);
                cairo_arc(cr, 0.5 + s * ex, ey - 0.015, 0.05, 0.15 * M_PI, 0.85 * M_PI);
            }
            SetSource(cr, kInk);
            cairo_stroke(cr);
            cairo_arc(cr, 0.5, my - 0.03, 0.06, 0.2 * M_PI, 0.8 * M_PI);
            cairo_stroke(cr);
            break;
        case FaceExpression::Happy: {
            for (int s = -1; s <= 1; s += 2) {
                cairo_new_sub_path(cr);
                // This arc runs over the top of its circle, from 1.1 pi to 1.9 pi, so the closed
                // eyes arch upwards, while those of Blink hang down.
                cairo_arc(cr, 0.5 + s * ex, ey + 0.02, 0.05, 1.1 * M_PI, 1.9 * M_PI);
            }
            SetSource(cr, kInk);
            cairo_set_line_width(cr, 0.032);
            cairo_stroke(cr);
            // Open smile with a tongue.
            cairo_move_to(cr, 0.5 - 0.085, my - 0.02);
            cairo_curve_to(cr, 0.5 - 0.08, my + 0.11, 0.5 + 0.08, my + 0.11, 0.5 + 0.085, my - 0.02);
            cairo_close_path(cr);
            SetSource(cr, Color::FromHex(0x7A1F24));
            cairo_fill_preserve(cr);
            cairo_save(cr);
            cairo_clip_preserve(cr);
            EllipsePath(cr, 0.5, my + 0.07, 0.05, 0.035);
            SetSource(cr, Color::FromHex(0xFF7A8A));
            cairo_fill(cr);
            cairo_restore(cr);
            SetSource(cr, kInk);
            cairo_set_line_width(cr, 0.018);
            cairo_stroke(cr);
            break;
        }
        case FaceExpression::Angry:
            Eye(cr, 0.5 - ex, ey + 0.01, 0.9);
            Eye(cr, 0.5 + ex, ey + 0.01, 0.9);
            for (int s = -1; s <= 1; s += 2) {
                // The outer end of a brow is at y = 0.38 and the inner end at 0.425, so the brows
                // slope down towards the nose. Sad reverses the slope: there the inner ends are
                // the higher ones.
                cairo_move_to(cr, 0.5 + s * (ex + 0.07), ey - 0.1);
                cairo_line_to(cr, 0.5 + s * (ex - 0.05), ey - 0.055);
            }
            SetSource(cr, kInk);
            // Eye changes the line width for its own outline, so the width has to be set again
            // before the brows are stroked.
            cairo_set_line_width(cr, 0.034);
            cairo_stroke(cr);
            cairo_arc(cr, 0.5, my + 0.07, 0.06, 1.2 * M_PI, 1.8 * M_PI);
            cairo_set_line_width(cr, 0.028);
            cairo_stroke(cr);
            break;
        case FaceExpression::Boring:
            // Heavy lids over the upper half of each eye, a flat mouth.
            for (int s = -1; s <= 1; s += 2) {
                Eye(cr, 0.5 + s * ex, ey + 0.01, 0.9);
                cairo_save(cr);
                // The clip ends at y = 0.485, just above the middle of the eye at 0.49, so only
                // the upper part of the dark ellipse shows. The ellipse is a little larger than
                // the eye at scale 0.9 (0.062 by 0.072 against 0.054 by 0.063), so the lid also
                // covers the outline.
                cairo_rectangle(cr, 0.5 + s * ex - 0.07, ey - 0.08, 0.14, 0.085);
                cairo_clip(cr);
                EllipsePath(cr, 0.5 + s * ex, ey + 0.01, 0.062, 0.072);
                SetSource(cr, kInk.WithAlpha(0.45f));
                cairo_fill(cr);
                cairo_restore(cr);
                cairo_move_to(cr, 0.5 + s * ex - 0.06, ey + 0.005);
                cairo_line_to(cr, 0.5 + s * ex + 0.06, ey + 0.005);
            }
            SetSource(cr, kInk);
            cairo_set_line_width(cr, 0.02);
            cairo_stroke(cr);
            cairo_move_to(cr, 0.5 - 0.05, my + 0.01);
            cairo_line_to(cr, 0.5 + 0.05, my + 0.01);
            cairo_set_line_width(cr, 0.026);
            cairo_stroke(cr);
            break;
        case FaceExpression::Scary:
            // Wide eyes with small pupils, a wobbling mouth and a drop of sweat.
            for (int s = -1; s <= 1; s += 2) {
                // These eyes are not made with Eye, because its pupil grows along with the white.
                // Here the white is larger than usual and the pupil has a radius of just 0.022.
                EllipsePath(cr, 0.5 + s * ex, ey, 0.068, 0.08);
                SetSource(cr, Color::White());
                cairo_fill_preserve(cr);
                SetSource(cr, kInk.WithAlpha(0.6f));
                cairo_set_line_width(cr, 0.01);
                cairo_stroke(cr);
                CirclePath(cr, 0.5 + s * ex, ey + 0.01, 0.022);
                SetSource(cr, kInk);
                cairo_fill(cr);
            }
            cairo_move_to(cr, 0.5 - 0.08, my + 0.04);
            // Four curves, each 0.04 wide, run from x = 0.42 to 0.58 and meet on the line y =
            // 0.64. The control points lie at 0.605 for even k and at 0.675 for odd k, so the
            // mouth bends up, down, up, down.
            for (int k = 0; k < 4; ++k) {
                const double x = 0.5 - 0.08 + 0.04 * (k + 1);
                cairo_curve_to(cr, x - 0.03, my + (k % 2 ? 0.075 : 0.005), x - 0.01, my + (k % 2 ? 0.075 : 0.005), x,
                               my + 0.04);
            }
            SetSource(cr, kInk);
            cairo_set_line_width(cr, 0.022);
            cairo_stroke(cr);
            cairo_move_to(cr, 0.5 + ex + 0.1, ey - 0.11);
            cairo_curve_to(cr, 0.5 + ex + 0.07, ey - 0.05, 0.5 + ex + 0.13, ey - 0.05, 0.5 + ex + 0.1, ey - 0.11);
            EllipsePath(cr, 0.5 + ex + 0.1, ey - 0.055, 0.026, 0.03);
            SetSource(cr, Color::FromHex(0x8FD3FF));
            cairo_fill(cr);
            break;
        case FaceExpression::Sad:
            // Brows raised in the middle, a frown and a tear.
            for (int s = -1; s <= 1; s += 2) {
                Eye(cr, 0.5 + s * ex, ey + 0.015, 0.85);
                // The inner end is at y = 0.38 and the outer end at 0.415, which lifts the brows
                // in the middle.
                cairo_move_to(cr, 0.5 + s * (ex - 0.05), ey - 0.1);
                cairo_line_to(cr, 0.5 + s * (ex + 0.065), ey - 0.065);
            }
            SetSource(cr, kInk);
            cairo_set_line_width(cr, 0.026);
            cairo_stroke(cr);
            cairo_arc(cr, 0.5, my + 0.08, 0.06, 1.2 * M_PI, 1.8 * M_PI);
            cairo_stroke(cr);
            EllipsePath(cr, 0.5 - ex - 0.03, ey + 0.1, 0.022, 0.034);
            SetSource(cr, Color::FromHex(0x8FD3FF));
            cairo_fill(cr);
            break;
        case FaceExpression::Shock:
            // Big round eyes and an open round mouth.
            Eye(cr, 0.5 - ex, ey - 0.005, 1.2);
            Eye(cr, 0.5 + ex, ey - 0.005, 1.2);
            EllipsePath(cr, 0.5, my + 0.045, 0.04, 0.05);
            SetSource(cr, Color::FromHex(0x7A1F24));
            cairo_fill_preserve(cr);
            SetSource(cr, kInk);
            cairo_set_line_width(cr, 0.018);
            cairo_stroke(cr);
            break;
    }
}

// ---------------------------------------------------------------------------
// Icons
// ---------------------------------------------------------------------------
// Glyphs are drawn twice: a soft dark copy lower down, then the white glyph.
void Glyph(cairo_t* cr, const std::function<void(Color)>& body) {
    // The restore takes back the shift and any state the first run changed, such as the fill rule
    // or line width. The current path is not part of that state in cairo, so a body should use up
    // each path it builds; otherwise the second run would start with leftovers. The body must also
    // paint in the colour it is given, or the dark copy would look like the white one.
    cairo_save(cr);
    cairo_translate(cr, 0, 0.035);
    body(Color(0, 0, 0, 0.28f));
    cairo_restore(cr);
    body(Color::White());
}

// Only builds the outline, a small box that widens into a cone, and leaves painting to the caller.
// It is symmetric about y = 0.5, the height of the sound waves' centre.
void SpeakerPath(cairo_t* cr) {
    cairo_move_to(cr, 0.14, 0.38);
    cairo_line_to(cr, 0.28, 0.38);
    cairo_line_to(cr, 0.48, 0.2);
    cairo_line_to(cr, 0.48, 0.8);
    cairo_line_to(cr, 0.28, 0.62);
    cairo_line_to(cr, 0.14, 0.62);
    cairo_close_path(cr);
}

void NotePath(cairo_t* cr, Color c) {
    EllipsePath(cr, 0.3, 0.72, 0.1, 0.075, -0.4);
    EllipsePath(cr, 0.7, 0.64, 0.1, 0.075, -0.4);
    SetSource(cr, c);
    cairo_fill(cr);
    cairo_move_to(cr, 0.38, 0.7);
    cairo_line_to(cr, 0.38, 0.24);
    cairo_line_to(cr, 0.78, 0.16);
    cairo_line_to(cr, 0.78, 0.62);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    StrokeWith(cr, c, 0.07);
    cairo_move_to(cr, 0.38, 0.3);
    cairo_line_to(cr, 0.78, 0.22);
    StrokeWith(cr, c, 0.1);
}

// Drawn in the colour of the glyph it crosses, so the dark copy made by Glyph gets a slash too.
void Slash(cairo_t* cr, Color c) {
    cairo_move_to(cr, 0.16, 0.16);
    cairo_line_to(cr, 0.84, 0.84);
    StrokeWith(cr, c, 0.09);
}

const Color kIconInk = Color::FromHex(0x4A2A14);

// Icons fall into two groups. Simple symbols go through Glyph and come out white over a soft
// shadow; the others paint their own colours. IsTintableIcon has to name the same groups, so an
// icon that moves from one to the other needs a change in both places.
void DrawIcon(cairo_t* cr, int size, IconKind icon) {
    cairo_scale(cr, size, size);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    switch (icon) {
        case IconKind::Play:
            Glyph(cr, [&](Color c) {
                cairo_move_to(cr, 0.32, 0.2);
                cairo_line_to(cr, 0.32, 0.8);
                cairo_line_to(cr, 0.8, 0.5);
                cairo_close_path(cr);
                SetSource(cr, c);
                // The path is kept and stroked as well. With round joins this softens the corners
                // and grows the triangle by half the line width, 0.04, on each side: its left edge
                // moves from 0.32 to 0.28 and its tip from 0.8 to 0.84. Other glyphs below are
                // rounded in the same way.
                cairo_fill_preserve(cr);
                StrokeWith(cr, c, 0.08);
            });
            break;
        case IconKind::Pause:
            Glyph(cr, [&](Color c) {
                RoundedRectPath(cr, 0.24, 0.2, 0.18, 0.6, 0.05);
                RoundedRectPath(cr, 0.58, 0.2, 0.18, 0.6, 0.05);
                SetSource(cr, c);
                cairo_fill(cr);
            });
            break;
        case IconKind::Home:
            Glyph(cr, [&](Color c) {
                cairo_move_to(cr, 0.5, 0.14);
                cairo_line_to(cr, 0.12, 0.48);
                cairo_line_to(cr, 0.88, 0.48);
                cairo_close_path(cr);
                SetSource(cr, c);
                cairo_fill_preserve(cr);
                StrokeWith(cr, c, 0.06);
                // Under the even-odd rule an area inside both rectangles is left unpainted, which
                // cuts the door out of the wall. Both rectangles end at y = 0.86, so the doorway
                // is open at the bottom. The roof is painted beforehand as a path of its own, so
                // that it doesn't count in the rule.
                cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
                RoundedRectPath(cr, 0.22, 0.42, 0.56, 0.44, 0.05);
                RoundedRectPath(cr, 0.42, 0.6, 0.16, 0.26, 0.03);
                cairo_fill(cr);
                // The fill rule stays with the context until it is changed, so it is put back for
                // whatever is filled next.
                cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            });
            break;
        case IconKind::Settings:
            Glyph(cr, [&](Color c) {
                SetSource(cr, c);
                // Eight teeth, 45 degrees apart, each reach from radius 0.2 to 0.4. Their inner
                // ends lie under the disc of radius 0.28, so no gap shows, and stay outside the
                // hole of radius 0.11, so they don't fill it.
                for (int i = 0; i < 8; ++i) {
                    cairo_save(cr);
                    cairo_translate(cr, 0.5, 0.5);
                    cairo_rotate(cr, i * M_PI / 4);
                    RoundedRectPath(cr, -0.075, -0.4, 0.15, 0.2, 0.03);
                    cairo_fill(cr);
                    cairo_restore(cr);
                }
                // Two circles with one centre make a ring only under the even-odd rule; where both
                // cover the same spot, nothing is painted.
                cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
                CirclePath(cr, 0.5, 0.5, 0.28);
                CirclePath(cr, 0.5, 0.5, 0.11);
                cairo_fill(cr);
                cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            });
            break;
        case IconKind::Retry:
            Glyph(cr, [&](Color c) {
                // The arc runs clockwise from -63 to 243 degrees, which is 306 degrees in all. The
                // remaining gap of 54 degrees is centred on the top, and the arrow head goes at
                // its right-hand end.
                cairo_arc(cr, 0.5, 0.52, 0.27, -0.35 * M_PI, 1.35 * M_PI);
                StrokeWith(cr, c, 0.1);
                // Arrow head at the arc's start, pointing along it.
                double a = -0.35 * M_PI, x = 0.5 + 0.27 * std::cos(a), y = 0.52 + 0.27 * std::sin(a);
                cairo_move_to(cr, x + 0.15, y - 0.02);
                cairo_line_to(cr, x - 0.06, y - 0.14);
                cairo_line_to(cr, x - 0.02, y + 0.12);
                cairo_close_path(cr);
                SetSource(cr, c);
                cairo_fill_preserve(cr);
                StrokeWith(cr, c, 0.03);
            });
            break;
        case IconKind::SoundOn:
        case IconKind::SoundOff:
            // One body serves both states and tests the icon inside. The lambda captures by
            // reference, which holds because Glyph runs it before DrawIcon returns.
            Glyph(cr, [&](Color c) {
                SpeakerPath(cr);
                SetSource(cr, c);
                cairo_fill_preserve(cr);
                StrokeWith(cr, c, 0.05);
                if (icon == IconKind::SoundOn) {
                    // Both waves share the centre (0.5, 0.5) and span 54 degrees above and below
                    // the horizontal, facing right. Each is stroked before the next begins;
                    // otherwise cairo_arc would draw a line from one to the other.
                    cairo_arc(cr, 0.5, 0.5, 0.16, -0.3 * M_PI, 0.3 * M_PI);
                    StrokeWith(cr, c, 0.07);
                    cairo_arc(cr, 0.5, 0.5, 0.31, -0.3 * M_PI, 0.3 * M_PI);
                    StrokeWith(cr, c, 0.07);
                } else {
                    cairo_move_to(cr, 0.62, 0.38);
                    cairo_line_to(cr, 0.86, 0.62);
                    cairo_move_to(cr, 0.86, 0.38);
                    cairo_line_to(cr, 0.62, 0.62);
                    StrokeWith(cr, c, 0.08);
                }
            });
            break;
        case IconKind::MusicOn:
        case IconKind::MusicOff:
            Glyph(cr, [&](Color c) {
                NotePath(cr, c);
                if (icon == IconKind::MusicOff) Slash(cr, c);
            });
            break;
        case IconKind::Vibration:
            Glyph(cr, [&](Color c) {
                // The even-odd rule leaves the inner rectangle open as the screen. The frame is
                // 0.08 thick at the top and 0.12 at the bottom.
                cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
                RoundedRectPath(cr, 0.34, 0.14, 0.32, 0.72, 0.07);
                RoundedRectPath(cr, 0.39, 0.22, 0.22, 0.52, 0.03);
                SetSource(cr, c);
                cairo_fill(cr);
                cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
                // A zigzag on each side of the phone, mirrored by s, since its horizontal steps
                // are multiplied by s as well. Both lines are collected in one path and stroked
                // together after the loop.
                for (int s = -1; s <= 1; s += 2) {
                    double x = 0.5 + s * 0.26;
                    cairo_move_to(cr, x, 0.28);
                    cairo_line_to(cr, x + s * 0.05, 0.36);
                    cairo_line_to(cr, x - s * 0.02, 0.44);
                    cairo_line_to(cr, x + s * 0.05, 0.52);
                    cairo_line_to(cr, x - s * 0.02, 0.6);
                    cairo_line_to(cr, x + s * 0.03, 0.7);
                }
                StrokeWith(cr, c, 0.045);
            });
            break;
        case IconKind::Star: {
            StarPath(cr, 0.5, 0.53, 0.42, 0.19);
            cairo_pattern_t* p = cairo_pattern_create_linear(0, 0.1, 0, 0.95);
            AddColorStop(p, 0, Color::FromHex(0xFFE76A));
            AddColorStop(p, 1, Color::FromHex(0xFFA41C));
            cairo_set_source(cr, p);
            cairo_fill_preserve(cr);
            // cairo_set_source holds its own reference to the pattern, so ours can be given up
            // here even though the pattern is still the current source. The stroke that follows
            // sets a new one.
            cairo_pattern_destroy(p);
            StrokeWith(cr, Color::FromHex(0xB86A0C), 0.05);
            StarPath(cr, 0.5, 0.5, 0.24, 0.11);
            SetSource(cr, Color(1, 1, 1, 0.35f));
            cairo_fill(cr);
            break;
        }
        case IconKind::Coin: {
            // A darker disc, 0.05 lower than the face, is painted first. Only a crescent of it
            // stays visible below the face and reads as the thickness of the coin.
            CirclePath(cr, 0.5, 0.54, 0.4);
            SetSource(cr, Color::FromHex(0xC97A12));
            cairo_fill(cr);
            CirclePath(cr, 0.5, 0.49, 0.4);
            cairo_pattern_t* p = cairo_pattern_create_radial(0.38, 0.33, 0.02, 0.5, 0.5, 0.45);
            AddColorStop(p, 0, Color::FromHex(0xFFF0A0));
            AddColorStop(p, 0.5, Color::FromHex(0xFFCC33));
            AddColorStop(p, 1, Color::FromHex(0xF0A020));
            cairo_set_source(cr, p);
            cairo_fill_preserve(cr);
            cairo_pattern_destroy(p);
            StrokeWith(cr, Color::FromHex(0xB0680C), 0.04);
            CirclePath(cr, 0.5, 0.49, 0.29);
            StrokeWith(cr, Color::FromHex(0xE39A1C), 0.035);
            StarPath(cr, 0.5, 0.5, 0.17, 0.075);
            FillAndStroke(cr, Color::FromHex(0xFFE27A), Color::FromHex(0xD08A18), 0.025);
            break;
        }
        case IconKind::Trophy: {
            Color gold = Color::FromHex(0xFFC233), dark = Color::FromHex(0xA8620A);
            for (int s = -1; s <= 1; s += 2) {  // handles
                // Each handle is a ring stroked twice: 0.09 wide in the dark colour, then 0.045 in
                // gold, which leaves a dark edge of about 0.02 on both sides. The cup is painted
                // afterwards and hides the inner halves of the rings.
                cairo_new_sub_path(cr);
                cairo_arc(cr, 0.5 + s * 0.27, 0.32, 0.1, 0, kTau);
                StrokeWith(cr, dark, 0.09);
                cairo_arc(cr, 0.5 + s * 0.27, 0.32, 0.1, 0, kTau);
                StrokeWith(cr, gold, 0.045);
            }
            cairo_move_to(cr, 0.24, 0.14);
            cairo_line_to(cr, 0.76, 0.14);
            cairo_curve_to(cr, 0.76, 0.46, 0.64, 0.58, 0.5, 0.6);
            cairo_curve_to(cr, 0.36, 0.58, 0.24, 0.46, 0.24, 0.14);
            cairo_close_path(cr);
            FillAndStroke(cr, gold, dark, 0.045);
            RoundedRectPath(cr, 0.45, 0.58, 0.1, 0.16, 0.02);
            FillAndStroke(cr, gold, dark, 0.04);
            RoundedRectPath(cr, 0.28, 0.74, 0.44, 0.13, 0.04);
            FillAndStroke(cr, Color::FromHex(0x9B5B2E), Color::FromHex(0x5E3418), 0.04);
            EllipsePath(cr, 0.38, 0.28, 0.04, 0.1, 0.1);
            SetSource(cr, Color(1, 1, 1, 0.55f));
            cairo_fill(cr);
            break;
        }
        case IconKind::Crown: {
            cairo_move_to(cr, 0.14, 0.74);
            cairo_line_to(cr, 0.1, 0.3);
            cairo_line_to(cr, 0.32, 0.5);
            cairo_line_to(cr, 0.5, 0.22);
            cairo_line_to(cr, 0.68, 0.5);
            cairo_line_to(cr, 0.9, 0.3);
            cairo_line_to(cr, 0.86, 0.74);
            cairo_close_path(cr);
            cairo_pattern_t* p = cairo_pattern_create_linear(0, 0.2, 0, 0.8);
            AddColorStop(p, 0, Color::FromHex(0xFFE066));
            AddColorStop(p, 1, Color::FromHex(0xF5A623));
            cairo_set_source(cr, p);
            cairo_fill_preserve(cr);
            cairo_pattern_destroy(p);
            StrokeWith(cr, Color::FromHex(0xA8620A), 0.045);
            // The band covers y from 0.68 to 0.8 and so hides the bottom edge of the crown at
            // 0.74. It has to come after the body.
            RoundedRectPath(cr, 0.14, 0.68, 0.72, 0.12, 0.03);
            FillAndStroke(cr, Color::FromHex(0xF5A623), Color::FromHex(0xA8620A), 0.04);
            const double tips[][2] = {{0.1, 0.27}, {0.5, 0.18}, {0.9, 0.27}};
            for (auto& t : tips) {
                CirclePath(cr, t[0], t[1], 0.05);
                FillAndStroke(cr, Color::FromHex(0xFFE066), Color::FromHex(0xA8620A), 0.03);
            }
            CirclePath(cr, 0.5, 0.55, 0.06);
            FillAndStroke(cr, Color::FromHex(0xE8404A), Color::FromHex(0x8A1A20), 0.025);
            break;
        }
        case IconKind::Lock: {
            // From pi to 2 pi the arc passes over the top, from (0.31, 0.4) to (0.69, 0.4). The
            // right leg continues from its end, while the left leg is a separate piece. The shape
            // is built twice, first for a wide dark line and then for a narrower light one, so a
            // change to one copy belongs in the other too. The legs end at y = 0.5, behind the
            // body, which starts at 0.46.
            cairo_arc(cr, 0.5, 0.4, 0.19, M_PI, 2 * M_PI);
            cairo_line_to(cr, 0.69, 0.5);
            cairo_move_to(cr, 0.31, 0.5);
            cairo_line_to(cr, 0.31, 0.4);
            StrokeWith(cr, Color::FromHex(0x5E6670), 0.11);
            cairo_arc(cr, 0.5, 0.4, 0.19, M_PI, 2 * M_PI);
            cairo_line_to(cr, 0.69, 0.5);
            cairo_move_to(cr, 0.31, 0.5);
            cairo_line_to(cr, 0.31, 0.4);
            StrokeWith(cr, Color::FromHex(0xB8C2CC), 0.06);
            RoundedRectPath(cr, 0.2, 0.46, 0.6, 0.42, 0.08);
            cairo_pattern_t* p = cairo_pattern_create_linear(0, 0.46, 0, 0.88);
            AddColorStop(p, 0, Color::FromHex(0xFFD24A));
            AddColorStop(p, 1, Color::FromHex(0xF0A020));
            cairo_set_source(cr, p);
            cairo_fill_preserve(cr);
            cairo_pattern_destroy(p);
            StrokeWith(cr, Color::FromHex(0xA8620A), 0.045);
            CirclePath(cr, 0.5, 0.62, 0.055);
            SetSource(cr, kIconInk);
            cairo_fill(cr);
            cairo_move_to(cr, 0.5, 0.64);
            cairo_line_to(cr, 0.5, 0.76);
            StrokeWith(cr, kIconInk, 0.05);
            break;
        }
        case IconKind::Bomb: {
            // Painted from back to front: fuse, spark, cap, then the ball, which covers the lower
            // part of the cap so that the cap seems to sit in it.
            cairo_move_to(cr, 0.62, 0.3);
            cairo_curve_to(cr, 0.7, 0.14, 0.8, 0.18, 0.82, 0.12);
            StrokeWith(cr, Color::FromHex(0x8C6236), 0.05);
            StarPath(cr, 0.84, 0.11, 0.09, 0.04);
            FillAndStroke(cr, Color::FromHex(0xFFD23A), Color::FromHex(0xFF6A1A), 0.02);
            RoundedRectPath(cr, 0.52, 0.24, 0.16, 0.12, 0.02);
            FillAndStroke(cr, Color::FromHex(0x555B66), Color::FromHex(0x1E2026), 0.03);
            CirclePath(cr, 0.46, 0.58, 0.32);
            cairo_pattern_t* p = cairo_pattern_create_radial(0.36, 0.46, 0.02, 0.46, 0.58, 0.34);
            AddColorStop(p, 0, Color::FromHex(0x6A7080));
            AddColorStop(p, 1, Color::FromHex(0x1C1E24));
            cairo_set_source(cr, p);
            cairo_fill_preserve(cr);
            cairo_pattern_destroy(p);
            StrokeWith(cr, Color::FromHex(0x0E0F12), 0.035);
            EllipsePath(cr, 0.35, 0.46, 0.07, 0.04, -0.7);
            SetSource(cr, Color(1, 1, 1, 0.6f));
            cairo_fill(cr);
            break;
        }
        case IconKind::Crate: {
            Color wood = Color::FromHex(0xC98A4B), dark = Color::FromHex(0x6E4322), light = Color::FromHex(0xE2A96A);
            RoundedRectPath(cr, 0.12, 0.12, 0.76, 0.76, 0.05);
            FillAndStroke(cr, wood, dark, 0.05);
            cairo_save(cr);
            RoundedRectPath(cr, 0.24, 0.24, 0.52, 0.52, 0.02);
            SetSource(cr, Darken(wood, 0.12f));
            cairo_fill_preserve(cr);
            // The clip cuts the diagonal plank off along the inner panel; its ends at 0.2 and 0.8
            // lie outside the panel, which runs from 0.24 to 0.76.
            cairo_clip(cr);
            cairo_move_to(cr, 0.2, 0.8);
            cairo_line_to(cr, 0.8, 0.2);
            StrokeWith(cr, light, 0.12);
            cairo_move_to(cr, 0.2, 0.8);
            cairo_line_to(cr, 0.8, 0.2);
            StrokeWith(cr, dark, 0.02);
            cairo_restore(cr);
            // cairo_clip used up the path, so the rectangle is built again. It is stroked after
            // the restore because the clip would hide the outer half of the line.
            RoundedRectPath(cr, 0.24, 0.24, 0.52, 0.52, 0.02);
            StrokeWith(cr, dark, 0.035);
            const double nails[][2] = {{0.18, 0.18}, {0.82, 0.18}, {0.18, 0.82}, {0.82, 0.82}};
            for (auto& n : nails) {
                CirclePath(cr, n[0], n[1], 0.025);
                SetSource(cr, dark);
                cairo_fill(cr);
            }
            break;
        }
        case IconKind::Clock: {
            CirclePath(cr, 0.5, 0.52, 0.38);
            FillAndStroke(cr, Color::FromHex(0xFFFDF6), Color::FromHex(0x2C8C9C), 0.07);
            // Twelve marks, 30 degrees apart, all end at radius 0.31. For i = 0, 3, 6 and 9 they
            // start at 0.26, otherwise at 0.29, so the quarter marks are 0.05 long and the rest
            // 0.02.
            for (int i = 0; i < 12; ++i) {
                double a = i * M_PI / 6, r0 = (i % 3) ? 0.29 : 0.26;
                cairo_move_to(cr, 0.5 + r0 * std::cos(a), 0.52 + r0 * std::sin(a));
                cairo_line_to(cr, 0.5 + 0.31 * std::cos(a), 0.52 + 0.31 * std::sin(a));
            }
            StrokeWith(cr, kIconInk.WithAlpha(0.6f), 0.025);
            cairo_move_to(cr, 0.5, 0.52);
            cairo_line_to(cr, 0.5, 0.3);
            cairo_move_to(cr, 0.5, 0.52);
            cairo_line_to(cr, 0.65, 0.6);
            StrokeWith(cr, kIconInk, 0.05);
            // The hub comes last and hides the joint where the two hands meet.
            CirclePath(cr, 0.5, 0.52, 0.035);
            SetSource(cr, palette::kRed);
            cairo_fill(cr);
            break;
        }
        case IconKind::Heart: {
            // Starts at the bottom tip, goes up the left side to the notch at (0.5, 0.3) and comes
            // back down the right. Each point on the right is the left one with x replaced by 1 -
            // x, for example 0.12 and 0.88, so moving a point on one side needs the same change on
            // the other.
            cairo_move_to(cr, 0.5, 0.86);
            cairo_curve_to(cr, 0.1, 0.6, 0.06, 0.38, 0.12, 0.28);
            cairo_curve_to(cr, 0.2, 0.12, 0.42, 0.12, 0.5, 0.3);
            cairo_curve_to(cr, 0.58, 0.12, 0.8, 0.12, 0.88, 0.28);
            cairo_curve_to(cr, 0.94, 0.38, 0.9, 0.6, 0.5, 0.86);
            cairo_close_path(cr);
            cairo_pattern_t* p = cairo_pattern_create_linear(0, 0.15, 0, 0.85);
            AddColorStop(p, 0, Color::FromHex(0xFF6B7A));
            AddColorStop(p, 1, Color::FromHex(0xE02440));
            cairo_set_source(cr, p);
            cairo_fill_preserve(cr);
            cairo_pattern_destroy(p);
            StrokeWith(cr, Color::FromHex(0x8E1026), 0.045);
            EllipsePath(cr, 0.3, 0.32, 0.07, 0.045, -0.6);
            SetSource(cr, Color(1, 1, 1, 0.7f));
            cairo_fill(cr);
            break;
        }
        case IconKind::Close:
            Glyph(cr, [&](Color c) {
                cairo_move_to(cr, 0.24, 0.24);
                cairo_line_to(cr, 0.76, 0.76);
                cairo_move_to(cr, 0.76, 0.24);
                cairo_line_to(cr, 0.24, 0.76);
                StrokeWith(cr, c, 0.15);
            });
            break;
        case IconKind::Plus:
            Glyph(cr, [&](Color c) {
                cairo_move_to(cr, 0.5, 0.2);
                cairo_line_to(cr, 0.5, 0.8);
                cairo_move_to(cr, 0.2, 0.5);
                cairo_line_to(cr, 0.8, 0.5);
                StrokeWith(cr, c, 0.15);
            });
            break;
        case IconKind::Arrow:
            Glyph(cr, [&](Color c) {
                cairo_move_to(cr, 0.18, 0.5);
                cairo_line_to(cr, 0.62, 0.5);
                StrokeWith(cr, c, 0.13);
                // The head starts at x = 0.5 while the shaft runs on to 0.62, so the two overlap
                // and no seam shows between them.
                cairo_move_to(cr, 0.5, 0.24);
                cairo_line_to(cr, 0.84, 0.5);
                cairo_line_to(cr, 0.5, 0.76);
                cairo_close_path(cr);
                SetSource(cr, c);
                cairo_fill_preserve(cr);
                StrokeWith(cr, c, 0.06);
            });
            break;
    }
}

// ---------------------------------------------------------------------------
// Panels
// ---------------------------------------------------------------------------
constexpr int kShadowPad = 12;  // room around the body for the drop shadow
constexpr int kShadowDrop = 4;  // the shadow sits this far below the body

// Writes red, green, blue and alpha as two hex digits each, so keys can be strung together without
// a separator. This expects channels from 0 to 1. The conversion cuts off fractions: 0.5 * 255 =
// 127.5 becomes 127, or 7f. Colours that differ by less than such a step can share a key, and with
// it a texture.
std::string ColorKey(Color c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02x%02x%02x%02x", static_cast<int>(c.r * 255), static_cast<int>(c.g * 255),
                  static_cast<int>(c.b * 255), static_cast<int>(c.a * 255));
    return buf;
}

}  // namespace

// ---------------------------------------------------------------------------
// Public
// ---------------------------------------------------------------------------
PanelStyle PanelStyle::CreamPanel() {
    return {palette::kCream, palette::kCreamLip, palette::kCreamRim, 30, 4, 8, true};
}
PanelStyle PanelStyle::OrangeButton() {
    // The rim is derived from the lip colour, so a change to the dark orange moves both. The
    // measures equal those of TealButton, which gives both buttons the same slice borders in
    // Panel.
    return {palette::kOrange, palette::kOrangeDark, Darken(palette::kOrangeDark, 0.25f), 24, 3, 8, true};
}
PanelStyle PanelStyle::TealButton() {
    return {palette::kTeal, palette::kTealDark, Darken(palette::kTealDark, 0.25f), 24, 3, 8, true};
}

// Gives an empty texture for an index out of range or a size that isn't positive, before the theme
// is asked for a colour. The key holds the theme's Key and not its colours, for example
// art/piece/fruit/2/96, so two themes must not share a Key and a theme should keep its colours
// fixed. The callback keeps a bare pointer to the theme, so a temporary theme must not be passed
// in.
Texture ProceduralArt::Piece(const PieceTheme& theme, int index, int sizePx) {
    if (index < 0 || index >= theme.PieceCount() || sizePx <= 0) return {};
    const std::string key =
        "art/piece/" + std::string(theme.Key()) + "/" + std::to_string(index) + "/" + std::to_string(sizePx);
    // Drawn when first shown, so the drawing holds copies (a theme is one instance for the process).
    return CachedCairoTexture(renderer_, key, sizePx, sizePx,
                              [sizePx, color = theme.PieceColor(index), themePtr = &theme, index](cairo_t* cr) {
                                  DrawPiece(cr, sizePx, color, themePtr, index);
                              });
}

// The same ball as a piece, without marks. Here the colour itself is in the key, since no theme
// and index stand for it.
Texture ProceduralArt::ShadedCircle(Color color, int sizePx) {
    if (sizePx <= 0) return {};
    return CachedCairoTexture(renderer_, "art/ball/" + ColorKey(color) + "/" + std::to_string(sizePx), sizePx, sizePx,
                              [sizePx, color](cairo_t* cr) { DrawPiece(cr, sizePx, color, nullptr, 0); });
}

Texture ProceduralArt::Face(FaceExpression expression, int sizePx) {
    if (sizePx <= 0) return {};
    return CachedCairoTexture(renderer_,
                              "art/face/" + std::to_string(static_cast<int>(expression)) + "/" + std::to_string(sizePx),
                              sizePx, sizePx, [sizePx, expression](cairo_t* cr) { DrawFace(cr, sizePx, expression); });
}

// The range test comes before anything is drawn, so a number cast to an EmojiType outside the
// known kinds yields an empty texture.
Texture ProceduralArt::Emoji(EmojiType type, int sizePx) {
    const int index = static_cast<int>(type);
    if (sizePx <= 0 || index < 0 || index >= kEmojiTypeCount) return {};
    return CachedCairoTexture(renderer_, "art/emoji/" + std::to_string(index) + "/" + std::to_string(sizePx), sizePx,
                              sizePx, [sizePx, type](cairo_t* cr) {
                                  // DrawPiece leaves its unit scale on the context, and the face
                                  // is painted under it. Wrapping the body of DrawPiece in a save
                                  // and restore would leave the face at pixel scale.
                                  DrawPiece(cr, sizePx, palette::kGold, nullptr, 0);
                                  emoji_paint::PaintFace(cr, type);
                              });
}

// Drawn in pixels, with a radius of half the side, so the disc touches all four edges of the
// texture. It is white so that a tint can give it its colour. The shade starts at 55% of the
// radius and reaches 14% black at the rim.
Texture ProceduralArt::Disc(int sizePx) {
    if (sizePx <= 0) return {};
    return CachedCairoTexture(renderer_, "art/disc/" + std::to_string(sizePx), sizePx, sizePx, [sizePx](cairo_t* cr) {
        const double r = sizePx / 2.0;
        CirclePath(cr, r, r, r);
        SetSource(cr, Color::White());
        cairo_fill(cr);
        // A faint shade towards the rim gives a tinted slice some depth.
        cairo_pattern_t* p = cairo_pattern_create_radial(r, r, r * 0.55, r, r, r);
        AddColorStop(p, 0, Color(0, 0, 0, 0));
        AddColorStop(p, 1, Color(0, 0, 0, 0.14f));
        cairo_set_source(cr, p);
        CirclePath(cr, r, r, r);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    });
}

// Lists the icons that DrawIcon paints in their own colours; a tint would spoil those. Anything
// not listed counts as tintable, so a new icon with its own colours has to be added here.
bool ProceduralArt::IsTintableIcon(IconKind icon) {
    switch (icon) {
        case IconKind::Star:
        case IconKind::Coin:
        case IconKind::Trophy:
        case IconKind::Crown:
        case IconKind::Lock:
        case IconKind::Bomb:
        case IconKind::Crate:
        case IconKind::Clock:
        case IconKind::Heart:
            return false;
        default:
            return true;
    }
}

Texture ProceduralArt::Icon(IconKind icon, int sizePx) {
    if (sizePx <= 0) return {};
    return CachedCairoTexture(renderer_,
                              "art/icon/" + std::to_string(static_cast<int>(icon)) + "/" + std::to_string(sizePx),
                              sizePx, sizePx, [sizePx, icon](cairo_t* cr) { DrawIcon(cr, sizePx, icon); });
}

// Draws the smallest panel that can be stretched: four fixed corners and a few plain pixels
// between them. With radius 30, lip 8 and rim 4, the border is 30 + 8 + 2 = 40 and the body 2 * 40
// + 4 = 84. The shadow adds 12 on each side, which gives a texture of 108 pixels and slice borders
// of 52.
NineSlice ProceduralArt::Panel(const PanelStyle& style) {
    const int r = std::max(2, style.radius);
    // The lower corners of the face end radius plus lipHeight above the bottom edge. The border
    // has to reach past that point, or the curve would fall into the part that is stretched.
    const int border = r + std::max(style.lipHeight, style.rimWidth) + 2;
    const int body = border * 2 + 4;  // a few centre pixels to stretch
    const int pad = style.dropShadow ? kShadowPad : 0;
    const int size = body + 2 * pad;
    // The clamped radius goes into the key, so radii of 2 and below share one texture. The border,
    // body and pad follow from the values listed here and need no place of their own.
    std::string key = "art/panel/" + ColorKey(style.fill) + ColorKey(style.lip) + ColorKey(style.rim) + "/" +
                      std::to_string(r) + "/" + std::to_string(style.rimWidth) + "/" + std::to_string(style.lipHeight) +
                      (style.dropShadow ? "/s" : "");
    Texture t = CachedCairoTexture(renderer_, key, size, size, [style, r, pad, body](cairo_t* cr) {
        const double x = pad, y = pad, w = body, h = body;
        if (style.dropShadow) {
            // Stacked faint rounded rects: a cheap blur.
            for (int i = kShadowPad - 1; i >= 0; --i) {
                // Twelve layers, from 10 pixels outside the body to 1 pixel inside it, all moved
                // down by kShadowDrop. Each adds 3.5% opacity, so the shadow fades outwards and
                // reaches about 35% where all of them overlap. The corner radius grows with i to
                // keep the curves in step.
                RoundedRectPath(cr, x - i + 1, y - i + 1 + kShadowDrop, w + 2 * i - 2, h + 2 * i - 2, r + i);
                cairo_set_source_rgba(cr, 0.25, 0.12, 0.02, 0.035);
                cairo_fill(cr);
            }
        }
        // Lip: the whole body in the darker colour; the face covers all but the bottom.
        RoundedRectPath(cr, x, y, w, h, r);
        SetSource(cr, style.lip);
        cairo_fill(cr);
        // The face is shorter than the body by lipHeight, so a strip of the lip colour stays
        // visible along the bottom.
        RoundedRectPath(cr, x, y, w, h - style.lipHeight, r);
        SetSource(cr, style.fill);
        cairo_fill(cr);
        // Bevel: a light band along the top inner edge.
        cairo_save(cr);
        // Limits the stroke to the top r pixels, so the light line follows the top edge and the
        // upper corners and stops before the straight sides.
        cairo_rectangle(cr, x, y, w, r);
        cairo_clip(cr);
        // The bevel is inset by 4, so its radius shrinks by 4 too. For radii below 5 that would be
        // zero or negative, hence the lower bound of 1.
        RoundedRectPath(cr, x + 4, y + 4, w - 8, h - style.lipHeight - 8, std::max(1, r - 4));
        cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        cairo_restore(cr);
        // Outline.
        RoundedRectPath(cr, x + style.rimWidth / 2.0, y + style.rimWidth / 2.0, w - style.rimWidth, h - style.rimWidth,
                        r - style.rimWidth / 2.0);
        // A stroke lies half on each side of its path. With a rim of 4 the path is inset by 2, so
        // the line stays within the body instead of spilling onto the shadow.
        SetSource(cr, style.rim);
        cairo_set_line_width(cr, style.rimWidth);
        cairo_stroke(cr);
    });
    // The slice borders count from the edge of the texture, so they include the shadow's pad. The
    // pad is also passed on by itself, because the visible body starts that far inside the
    // texture.
    float b = static_cast<float>(border + pad), p = static_cast<float>(pad);
    return NineSlice{t, {b, b, b, b}, {p, p, p, p}};
}

// The band is a fraction of the outer radius. For size 100 and band 0.25 the outer radius is 49,
// the width 12.25 and the inner radius 36.75. A band of 1 or more is cut to 1 and fills the whole
// disc. The key keeps the band in whole thousandths, so bands that agree to that step share a
// texture.
Texture ProceduralArt::Ring(Color color, int sizePx, float band) {
    if (sizePx <= 0 || band <= 0) return {};
    const std::string key = "art/ring/" + ColorKey(color) + "/" + std::to_string(sizePx) + "/" +
                            std::to_string(static_cast<int>(band * 1000));
    return CachedCairoTexture(renderer_, key, sizePx, sizePx, [sizePx, band, color](cairo_t* cr) {
        const double centre = sizePx / 2.0;
        // One pixel is left free all round, so the smoothed edge isn't cut off by the border of
        // the texture.
        const double outer = centre - 1;
        const double width = outer * std::min(band, 1.0f);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        CirclePath(cr, centre, centre, outer);
        CirclePath(cr, centre, centre, outer - width);
        SetSource(cr, color);
        cairo_fill(cr);
        // A light line just inside the outer edge: the band reads as raised.
        cairo_arc(cr, centre, centre, outer - width * 0.22, 0, kTau);
        // The light line is 12% of the band but at least one pixel wide, so it doesn't vanish on
        // small or thin rings. Its opacity on the next line is scaled by that of the colour, which
        // keeps it faint on a translucent ring.
        cairo_set_line_width(cr, std::max(1.0, width * 0.12));
        SetSource(cr, Lighten(color, 0.45f).WithAlpha(color.a * 0.7f));
        cairo_stroke(cr);
    });
}

// The colour changes only from top to bottom, so a strip 4 pixels wide can be stretched sideways
// without loss. The width is constant and therefore not in the key.
Texture ProceduralArt::VerticalGradient(Color top, Color bottom, int heightPx) {
    if (heightPx <= 0) return {};
    const std::string key = "art/gradient/" + ColorKey(top) + ColorKey(bottom) + "/" + std::to_string(heightPx);
    constexpr int kWidth = 4;
    return CachedCairoTexture(renderer_, key, kWidth, heightPx, [top, bottom, heightPx](cairo_t* cr) {
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, heightPx);
        AddColorStop(p, 0, top);
        AddColorStop(p, 1, bottom);
        cairo_set_source(cr, p);
        cairo_rectangle(cr, 0, 0, kWidth, heightPx);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    });
}

}  // namespace vorel
