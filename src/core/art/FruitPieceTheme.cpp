/*
 * Supplies the names, colours and markings of eleven fruits, looked up by one index from 0 for
 * cherry to 10 for watermelon. Names and colours come from the palette tables, while two switches
 * paint what sets the fruits apart: PaintBodyMarks does the skin and PaintTopMarks the stems and
 * leaves that rise above the rim. Both work in the piece's unit square with y downwards.
 * Reordering the fruits therefore means changing the palette tables and the case numbers of both
 * switches together.
 */
#include "core/art/FruitPieceTheme.hpp"

#include <cmath>
#include <cstddef>

#include "core/art/Palette.hpp"
#include "engine/render/CairoTexture.hpp"

namespace vorel {

namespace {

using engine::AddColorStop;
using engine::CirclePath;
using engine::Color;
using engine::Darken;
using engine::EllipsePath;
using engine::SetSource;
using piece_paint::kBodyRadius;
using piece_paint::Leaf;
using piece_paint::Stem;

const Color kLeafGreen = Color::FromHex(0x4CAF3A);

}  // namespace

const FruitPieceTheme& FruitPieceTheme::Instance() {
    // Built on the first call and shared by later ones; the language makes this initialisation run
    // once even if threads race to it.
    static const FruitPieceTheme theme;
    return theme;
}

int FruitPieceTheme::PieceCount() const {
    return static_cast<int>(palette::kFruitCount);
}

std::string_view FruitPieceTheme::PieceName(int index) const {
    // The index is not checked, so it must lie in 0 to PieceCount() - 1; a negative one would turn
    // into a huge std::size_t.
    return palette::kFruitNames[static_cast<std::size_t>(index)];
}

Color FruitPieceTheme::PieceColor(int index) const {
    return palette::kFruit[static_cast<std::size_t>(index)];
}

// What makes each fruit recognisable on its body.
void FruitPieceTheme::PaintBodyMarks(cairo_t* cr, int index) const {
    // Looked up before the switch, so the index must be valid even for a fruit without body marks,
    // such as the cherry, which falls to the default.
    const Color color = PieceColor(index);
    switch (index) {
        case 1: {  // strawberry: seeds
            for (int row = 0; row < 5; ++row) {
                for (int col = 0; col < 5; ++col) {
                    // Odd rows shift by 0.065, half the column step, to stagger the seeds: row 0
                    // starts at x 0.24 and row 1 at 0.305.
                    double x = 0.24 + col * 0.13 + (row % 2) * 0.065, y = 0.3 + row * 0.11;
                    // Skips seeds whose centre is within 0.06 of the rim or beyond it, since the
                    // grid is square and the berry round.
                    if (std::hypot(x - 0.5, y - 0.5) > kBodyRadius - 0.06) continue;
                    EllipsePath(cr, x, y, 0.014, 0.024, 0.2);
                    SetSource(cr, Color::FromHex(0xFFE58A));
                    cairo_fill(cr);
                }
            }
            break;
        }
        case 2: {  // grape: a cluster of berries
            const double pts[][2] = {{0.36, 0.34}, {0.52, 0.3}, {0.66, 0.38}, {0.3, 0.52}, {0.46, 0.48},
                                     {0.62, 0.54}, {0.74, 0.6}, {0.38, 0.68}, {0.54, 0.7}, {0.26, 0.7}};
            for (auto& pt : pts) {
                CirclePath(cr, pt[0], pt[1], 0.085);
                // Berries are only outlined, so the body colour shows inside them and overlapping
                // rings stay visible.
                SetSource(cr, Darken(color, 0.25f).WithAlpha(0.55f));
                cairo_set_line_width(cr, 0.014);
                cairo_stroke(cr);
                EllipsePath(cr, pt[0] - 0.03, pt[1] - 0.03, 0.022, 0.014, -0.6);
                SetSource(cr, Color(1, 1, 1, 0.45f));
                cairo_fill(cr);
            }
            break;
        }
        case 3:    // lemon: pores
        case 4: {  // orange: pores
            for (int i = 0; i < 26; ++i) {
                // Each pore turns about 137.5 degrees on from the last, so they do not line up in
                // rays. The square root spreads them evenly by area: the radius goes from about
                // 0.12 of kBodyRadius at i = 0 to 0.84 at i = 25.
                double a = i * 2.39996, r = kBodyRadius * 0.85 * std::sqrt((i + 0.5) / 26.0);
                CirclePath(cr, 0.5 + r * std::cos(a), 0.5 + r * std::sin(a), 0.008);
                SetSource(cr, Darken(color, 0.18f).WithAlpha(0.6f));
                cairo_fill(cr);
            }
            break;
        }
        case 5: {  // apple: a yellow blush low on one side
            cairo_pattern_t* p = cairo_pattern_create_radial(0.7, 0.72, 0, 0.7, 0.72, 0.32);
            AddColorStop(p, 0, Color::FromHex(0xFFC94A).WithAlpha(0.6f));
            // The same colour at zero alpha makes the blush fade out without changing hue. Beyond
            // the outer circle the pattern stays transparent, so cairo_paint leaves the rest of
            // the body as it was.
            AddColorStop(p, 1, Color::FromHex(0xFFC94A).WithAlpha(0));
            cairo_set_source(cr, p);
            cairo_paint(cr);
            // The context holds its own reference once the pattern is its source, so this gives up
            // only ours.
            cairo_pattern_destroy(p);
            break;
        }
        case 6: {  // pear: speckles
            for (int i = 0; i < 18; ++i) {
                // The same spiral as the citrus pores, started one radian on. The 0.8 on the sine
                // and the centre at 0.55 flatten it and set it lower on the body.
                double a = i * 2.39996 + 1, r = kBodyRadius * 0.8 * std::sqrt((i + 0.5) / 18.0);
                CirclePath(cr, 0.5 + r * std::cos(a), 0.55 + r * std::sin(a) * 0.8, 0.009);
                SetSource(cr, Color::FromHex(0x8A7A2A).WithAlpha(0.55f));
                cairo_fill(cr);
            }
            break;
        }
        case 7: {  // peach: blush and crease
            cairo_pattern_t* p = cairo_pattern_create_radial(0.62, 0.62, 0, 0.62, 0.62, 0.3);
            AddColorStop(p, 0, Color::FromHex(0xFF6F61).WithAlpha(0.55f));
            AddColorStop(p, 1, Color::FromHex(0xFF6F61).WithAlpha(0));
            cairo_set_source(cr, p);
            cairo_paint(cr);
            cairo_pattern_destroy(p);
            // The crease follows the blush so that it lies on top of it.
            cairo_move_to(cr, 0.5, 0.1);
            cairo_curve_to(cr, 0.4, 0.3, 0.42, 0.62, 0.52, 0.9);
            SetSource(cr, Darken(color, 0.3f).WithAlpha(0.6f));
            cairo_set_line_width(cr, 0.02);
            cairo_stroke(cr);
            break;
        }
        case 8: {  // pineapple: diamond lattice with a dot in each cell
            cairo_set_line_width(cr, 0.016);
            SetSource(cr, Darken(color, 0.4f).WithAlpha(0.75f));
            // Two sets of diagonals, 0.11 apart along x, are gathered into one path. A single
            // stroke keeps the translucent crossings from darkening. The lines span the whole
            // square, so only a clip already set on the context can hold them to the body.
            for (int i = -6; i <= 6; ++i) {
                double o = i * 0.11;
                cairo_move_to(cr, o, 0);
                cairo_line_to(cr, o + 1, 1);
                cairo_move_to(cr, 1 + o, 0);
                cairo_line_to(cr, o, 1);
            }
            cairo_stroke(cr);
            for (int i = -6; i <= 6; ++i) {
                for (int j = 0; j < 10; ++j) {
                    double x = 0.5 + i * 0.11, y = j * 0.11 + 0.055;
                    // Odd rows move by half the 0.11 step: for i = 0 the dot is at x 0.5 in row 0
                    // and at 0.555 in row 1.
                    CirclePath(cr, x + ((j % 2) ? 0.055 : 0), y, 0.011);
                }
            }
            SetSource(cr, Color::FromHex(0x9A5A14).WithAlpha(0.7f));
            cairo_fill(cr);
            break;
        }
        case 9: {  // melon: net
            cairo_set_line_width(cr, 0.012);
            SetSource(cr, Color::FromHex(0xF4FBE0).WithAlpha(0.75f));
            for (int i = 0; i < 7; ++i) {
                // The strands spread at top and bottom and draw together in the middle. At i = 3
                // the angle is 0 and the line is straight; at i = 6 it starts near x 0.97 and is
                // at about 0.735 halfway down.
                double a = -0.9 + i * 0.3;
                cairo_move_to(cr, 0.5 + std::sin(a) * 0.6, -0.05);
                cairo_curve_to(cr, 0.5 + std::sin(a) * 0.2, 0.3, 0.5 + std::sin(a) * 0.2, 0.7, 0.5 + std::sin(a) * 0.6,
                               1.05);
            }
            for (int i = 0; i < 6; ++i) {
                double y = 0.18 + i * 0.13;
                cairo_move_to(cr, 0, y);
                cairo_curve_to(cr, 0.3, y + 0.04, 0.7, y - 0.04, 1, y + 0.02);
            }
            cairo_stroke(cr);
            break;
        }
        case 10: {  // watermelon: dark zigzag stripes
            SetSource(cr, Color::FromHex(0x145C26));
            for (int i = -3; i <= 3; ++i) {
                double x = 0.5 + i * 0.13;
                // The sine is 0 at top and bottom and 1 at half height, so outer stripes bulge
                // away from the middle one, which has no bow.
                double bow = i * 0.06;  // stripes curve with the ball
                cairo_move_to(cr, x - 0.028, 0.0);
                for (int k = 0; k <= 10; ++k) {
                    double y = k * 0.1;
                    double xx = x + bow * std::sin(y * M_PI) + ((k % 2) ? 0.02 : -0.02);
                    cairo_line_to(cr, xx - 0.028, y);
                }
                for (int k = 10; k >= 0; --k) {
                    double y = k * 0.1;
                    // The right edge zigzags against the left, so the stripe's width swings
                    // between 0.091 at even k and 0.021 at odd k. Walking k back down keeps the
                    // outline in order for closing.
                    double xx = x + bow * std::sin(y * M_PI) + ((k % 2) ? -0.015 : 0.015);
                    cairo_line_to(cr, xx + 0.028, y);
                }
                cairo_close_path(cr);
            }
            cairo_fill(cr);
            break;
        }
        default:
            break;
    }
}

// Stems, leaves and crowns, over the rim at the top of the body.
void FruitPieceTheme::PaintTopMarks(cairo_t* cr, int index) const {
    // The height of the rim's highest point. Marks start a little below it, at top plus something,
    // to overlap the body, and a smaller y reaches above the piece, so a clip to the body would
    // cut them off.
    const double top = 0.5 - kBodyRadius;
    switch (index) {
        case 0:  // cherry: long stem, leaf
            Stem(cr, 0.5, top + 0.06, 0.6, 0.025, -0.07, 0.032);
            Leaf(cr, 0.6, 0.04, 0.18, 0.35, kLeafGreen);
            break;
        case 1: {  // strawberry: calyx
            Color g = Color::FromHex(0x3E9E35);
            // Sepals splay down over the berry from the stem.
            for (int i = 0; i < 5; ++i) {
                // The angles fan from 0.15 to pi - 0.15; at i = 2 the sepal points straight down,
                // at pi / 2.
                double a = 0.15 + i * (M_PI - 0.3) / 4;
                Leaf(cr, 0.5, top + 0.03, 0.15, a, g);
            }
            // Painted after the sepals to cover the point where they meet.
            Stem(cr, 0.5, top + 0.04, 0.52, top - 0.05, 0.02, 0.03);
            break;
        }
        case 2:  // grape
            Stem(cr, 0.5, top + 0.05, 0.46, top - 0.05, 0.04, 0.03);
            Leaf(cr, 0.5, top + 0.02, 0.18, -0.25, kLeafGreen);
            break;
        case 3:  // lemon: a nub and a small leaf
            EllipsePath(cr, 0.5, top + 0.005, 0.035, 0.025);
            SetSource(cr, Darken(PieceColor(3), 0.15f));
            cairo_fill(cr);
            Leaf(cr, 0.52, top + 0.01, 0.16, -0.5, kLeafGreen);
            break;
        case 4:  // orange
            Leaf(cr, 0.5, top + 0.03, 0.18, -0.3, kLeafGreen);
            // The disc is centred on the leaf's base and hides where it joins the fruit.
            CirclePath(cr, 0.5, top + 0.03, 0.02);
            SetSource(cr, Color::FromHex(0x6D8B2A));
            cairo_fill(cr);
            break;
        case 5:  // apple
        case 6:  // pear
            Stem(cr, 0.5, top + 0.06, 0.52, top - 0.05, -0.02, 0.03);
            // Negative angles point up and to the right, so the pear's leaf lies flatter than the
            // apple's.
            Leaf(cr, 0.52, top + 0.02, 0.18, index == 5 ? -0.3 : -0.15, kLeafGreen);
            break;
        case 7:  // peach
            Leaf(cr, 0.5, top + 0.03, 0.18, -0.4, kLeafGreen);
            // pi + 0.4 mirrors -0.4 about the vertical, giving a shorter leaf up to the left.
            Leaf(cr, 0.5, top + 0.03, 0.14, M_PI + 0.4, Color::FromHex(0x3E9E35));
            break;
        case 8: {  // pineapple: spiky crown
            Color g = Color::FromHex(0x3E9E35);
            for (int i = 0; i < 5; ++i) {
                // -pi / 2 is straight up; the leaves fan 0.7 radians to either side, with the
                // longest in the middle and the two greens alternating.
                double a = -M_PI / 2 + (i - 2) * 0.35;
                Leaf(cr, 0.5, top + 0.08, i == 2 ? 0.13 : 0.11, a, i % 2 ? g : kLeafGreen);
            }
            break;
        }
        case 9:  // melon: T-shaped stem
            // With no bend and equal x, this stem is a straight upright; the next one lays the bar
            // across it.
            Stem(cr, 0.5, top + 0.04, 0.5, top - 0.04, 0, 0.035);
            Stem(cr, 0.44, top - 0.03, 0.56, top - 0.03, 0, 0.03);
            break;
        case 10:  // watermelon: curly stem
            Stem(cr, 0.5, top + 0.04, 0.55, top - 0.04, -0.05, 0.03);
            break;
        default:
            break;
    }
}

}  // namespace vorel
