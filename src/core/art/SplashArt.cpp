/*
 * Paints four pictures with cairo for a loading screen: a gradient backdrop with faint bubbles,
 * and a progress bar's track, fill and passing highlight. Every public method has the same shape:
 * it builds a key from a picture name and the size, then hands the key, the size and a drawing
 * callback to the texture cache. The callbacks capture width and height by value and work in
 * texture pixels, so proportions follow the requested size while the bar's insets stay fixed.
 * Colours come from the shared palette or from constants here, and they are not part of the key.
 */
#include "core/art/SplashArt.hpp"

#include <cairo.h>

#include <array>
#include <cmath>
#include <string>

#include "core/art/Palette.hpp"
#include "engine/render/CairoTexture.hpp"

namespace vorel {

namespace {

using engine::AddColorStop;
using engine::Color;
using engine::Darken;
using engine::Lighten;
using engine::RoundedRectPath;

// The size is in the key so that two sizes of one picture get separate cache entries, for example
// "art/splash/track/600x40". Anything else that came to change a drawing would have to be added
// here too.
std::string Key(const char* what, int width, int height) {
    return std::string("art/splash/") + what + "/" + std::to_string(width) + "x" + std::to_string(height);
}

// Where the backdrop's bubbles sit (fractions of the picture) and how big they are (of its width).
struct Bubble {
    double x, y, radius;
    // Index into palette::kFruit, used without a range check. The table below goes up to 10, so
    // the palette needs at least 11 entries.
    std::size_t fruit;
};
constexpr std::array<Bubble, 9> kBubbles = {{{0.12, 0.10, 0.16, 1},
                                             {0.86, 0.16, 0.11, 3},
                                             {0.70, 0.36, 0.07, 2},
                                             {0.08, 0.52, 0.09, 4},
                                             {0.92, 0.62, 0.15, 10},
                                             {0.22, 0.80, 0.12, 6},
                                             {0.62, 0.90, 0.18, 8},
                                             {0.40, 0.24, 0.05, 0},
                                             {0.50, 0.66, 0.06, 9}}};

}  // namespace

engine::Texture SplashArt::Backdrop(int width, int height) {
    return engine::CachedCairoTexture(
        renderer_, Key("backdrop", width, height), width, height, [width, height](cairo_t* cr) {
            cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, height);
            AddColorStop(sky, 0, Color::FromHex(0xFFB36B));
            AddColorStop(sky, 0.55, Color::FromHex(0xFFD89A));
            AddColorStop(sky, 1, Color::FromHex(0xFFF1CF));
            cairo_set_source(cr, sky);
            cairo_paint(cr);
            // The context holds its own reference to its source pattern, so this releases only
            // ours; without it the pattern would leak.
            cairo_pattern_destroy(sky);
            for (const Bubble& b : kBubbles) {
                // On 1080x1920 the first bubble has x 129.6, y 192 and r 172.8, so it runs 43.2
                // pixels past the left edge and is clipped there.
                const double x = b.x * width, y = b.y * height, r = b.radius * width;
                // The bright inner circle sits up and to the left of the centre, as if lit from
                // there. It stays inside the outer one (about 0.42r away plus its own 0.1r), so
                // the gradient covers the whole disc.
                cairo_pattern_t* glow = cairo_pattern_create_radial(x - r * 0.3, y - r * 0.3, r * 0.1, x, y, r);
                const Color c = palette::kFruit[b.fruit];
                AddColorStop(glow, 0, Lighten(c, 0.5f).WithAlpha(0.32f));
                // Fades to the same colour at zero alpha, so the disc shows no hard rim.
                AddColorStop(glow, 1, c.WithAlpha(0.0f));
                cairo_set_source(cr, glow);
                cairo_arc(cr, x, y, r, 0, 2 * M_PI);
                cairo_fill(cr);
                cairo_pattern_destroy(glow);
            }
        });
}

engine::Texture SplashArt::BarTrack(int width, int height) {
    return engine::CachedCairoTexture(renderer_, Key("track", width, height), width, height,
                                      [width, height](cairo_t* cr) {
                                          // Half the height as radius turns the ends into
                                          // semicircles.
                                          const double r = height / 2.0;
                                          RoundedRectPath(cr, 0, 0, width, height, r);
                                          engine::SetSource(cr, Darken(palette::kTextBrown, 0.1f));
                                          cairo_fill(cr);
                                          // The groove: darker at the top, where its wall throws a shadow.
                                          RoundedRectPath(cr, 4, 4, width - 8, height - 8, r - 4);
                                          cairo_pattern_t* groove = cairo_pattern_create_linear(0, 4, 0, height - 4);
                                          AddColorStop(groove, 0, Color::FromHex(0x3A2414));
                                          AddColorStop(groove, 1, Color::FromHex(0x6B4428));
                                          cairo_set_source(cr, groove);
                                          cairo_fill(cr);
                                          cairo_pattern_destroy(groove);
                                      });
}

engine::Texture SplashArt::BarFill(int width, int height) {
    return engine::CachedCairoTexture(
        renderer_, Key("fill", width, height), width, height, [width, height](cairo_t* cr) {
            // Two pixels further in than the track's groove, so at equal sizes a thin line of
            // groove stays visible around the fill. At height 40 the body is 28 tall and r is 14,
            // again full semicircles.
            const double inset = 6, r = height / 2.0 - inset;
            RoundedRectPath(cr, inset, inset, width - 2 * inset, height - 2 * inset, r);
            cairo_pattern_t* face = cairo_pattern_create_linear(0, inset, 0, height - inset);
            AddColorStop(face, 0, Lighten(palette::kOrange, 0.35f));
            AddColorStop(face, 0.5, palette::kOrange);
            AddColorStop(face, 1, palette::kOrangeDark);
            cairo_set_source(cr, face);
            cairo_fill(cr);
            cairo_pattern_destroy(face);
            // Gloss along the upper half.
            RoundedRectPath(cr, inset + r * 0.5, inset + 3, width - 2 * inset - r, (height - 2 * inset) * 0.38,
                            r * 0.4);
            // At height 40 the gloss spans y 9 to 19.64, ending just above the middle.
            cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
            cairo_fill(cr);
        });
}

engine::Texture SplashArt::BarShine(int width, int height) {
    return engine::CachedCairoTexture(renderer_, Key("shine", width, height), width, height,
                                      [width, height](cairo_t* cr) {
                                          // Slanted: its top leans to the right.
                                          cairo_move_to(cr, width * 0.35, 0);
                                          cairo_line_to(cr, width, 0);
                                          // Top and bottom edges are both 0.65 of the width long,
                                          // shifted by 0.35. Columns from 0.35 to 0.65 are covered
                                          // at every height, so the peak at the half is never cut.
                                          cairo_line_to(cr, width * 0.65, height);
                                          cairo_line_to(cr, 0, height);
                                          cairo_close_path(cr);
                                          cairo_pattern_t* band = cairo_pattern_create_linear(0, 0, width, 0);
                                          // The clear ends are white too, so only the opacity
                                          // changes across the band.
                                          AddColorStop(band, 0, Color(1, 1, 1, 0));
                                          AddColorStop(band, 0.5, Color(1, 1, 1, 0.55f));
                                          AddColorStop(band, 1, Color(1, 1, 1, 0));
                                          cairo_set_source(cr, band);
                                          cairo_fill(cr);
                                          cairo_pattern_destroy(band);
                                      });
}

}  // namespace vorel
