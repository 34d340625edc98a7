#include "core/art/TutorialArt.hpp"

#include <cairo.h>

#include "core/art/Palette.hpp"
#include "engine/render/CairoTexture.hpp"

namespace vorel {

namespace {

// The hand's outline in unit space (x right, y down), as one path of overlapping shapes: the fist,
// the raised index finger and the thumb.
void HandPath(cairo_t* cr) {
    engine::RoundedRectPath(cr, 0.24, 0.46, 0.62, 0.42, 0.14);  // fist
    engine::RoundedRectPath(cr, 0.30, 0.05, 0.18, 0.55, 0.09);  // index finger
    engine::EllipsePath(cr, 0.24, 0.62, 0.10, 0.15, -0.5);      // thumb
}

void DrawHand(cairo_t* cr, double w, double h) {
    cairo_scale(cr, w, h);
    const double line = 0.028;
    // The outline is a wide stroke under the fill, so the shapes' inner edges never show.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    HandPath(cr);
    engine::SetSource(cr, palette::kTextBrown);
    cairo_set_line_width(cr, 2 * line);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* skin = cairo_pattern_create_linear(0, 0.05, 0, 0.9);
    engine::AddColorStop(skin, 0, engine::Lighten(TutorialArt::kSkin, 0.3f));
    engine::AddColorStop(skin, 1, engine::Darken(TutorialArt::kSkin, 0.08f));
    cairo_set_source(cr, skin);
    cairo_fill(cr);
    cairo_pattern_destroy(skin);
    // The curled fingers' creases and the nail.
    engine::SetSource(cr, engine::Darken(TutorialArt::kSkin, 0.35f));
    cairo_set_line_width(cr, line * 0.8);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (double x : {0.56, 0.70}) {
        cairo_move_to(cr, x, 0.48);
        cairo_line_to(cr, x, 0.62);
        cairo_stroke(cr);
    }
    engine::RoundedRectPath(cr, 0.34, 0.08, 0.10, 0.10, 0.04);
    engine::SetSource(cr, engine::Color::White().WithAlpha(0.7f));
    cairo_fill(cr);
    // The cuff.
    engine::RoundedRectPath(cr, 0.27, 0.84, 0.56, 0.13, 0.05);
    engine::FillAndStroke(cr, TutorialArt::kCuff, palette::kTextBrown, line);
}

void DrawShadow(cairo_t* cr, double w, double h) {
    cairo_scale(cr, w, h);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // A soft edge: widening strokes of falling opacity around the solid silhouette.
    for (int i = 5; i >= 1; --i) {
        HandPath(cr);
        engine::SetSource(cr, engine::Color(0, 0, 0, 0.16f));
        cairo_set_line_width(cr, 0.03 * i);
        cairo_stroke(cr);
    }
    HandPath(cr);
    engine::SetSource(cr, engine::Color::Black());
    cairo_fill(cr);
}

}  // namespace

engine::Texture TutorialArt::Hand() {
    return engine::CachedCairoTexture(renderer_, "art/tutorial/hand", kHandWidth, kHandHeight,
                                      [](cairo_t* cr) { DrawHand(cr, kHandWidth, kHandHeight); });
}

engine::Texture TutorialArt::HandShadow() {
    return engine::CachedCairoTexture(renderer_, "art/tutorial/hand-shadow", kHandWidth, kHandHeight,
                                      [](cairo_t* cr) { DrawShadow(cr, kHandWidth, kHandHeight); });
}

}  // namespace vorel
