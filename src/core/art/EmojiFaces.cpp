/*
 * Paints one of nine emoji faces with cairo, in a unit square where y grows downwards. PaintFace
 * sets round caps and joins, then picks a case that calls small feature painters from back to
 * front, since later paint covers earlier. The painters share the context's one current path: the
 * path helpers build it and a fill or stroke uses it up, so a painter has to leave it empty for
 * the next. Eyes and mouths are placed from kEyeX, kEyeY and kMouthY, so changing one of these
 * moves the matching features together.
 */
#include "core/art/EmojiFaces.hpp"

// Every face shares the eye line, the mouth line and the ink of the pieces' own faces, so an
// emoji reads as one of the board's pieces pulling a face.

#include <cmath>

#include "engine/render/CairoTexture.hpp"

namespace vorel::emoji_paint {

namespace {

using engine::CirclePath;
using engine::Color;
using engine::EllipsePath;
using engine::SetSource;

const Color kInk = Color::FromHex(0x3A2210);
const Color kMouth = Color::FromHex(0x7A1F24);
const Color kTongue = Color::FromHex(0xFF7A8A);
const Color kHeart = Color::FromHex(0xF0304C);
const Color kTear = Color::FromHex(0x4FB6F0);
const Color kBlush = Color::FromHex(0xFF6F8A).WithAlpha(0.45f);

// Loops over s, which takes -1 and then 1, mirror a feature about x 0.5: with 0.14 the eyes stand
// at 0.36 and 0.64.
constexpr double kEyeX = 0.14;  // either side of the middle
constexpr double kEyeY = 0.44;
constexpr double kMouthY = 0.62;

// Strokes the current path and clears it, so a caller that also wants a fill has to do that first,
// with cairo_fill_preserve.
void Ink(cairo_t* cr, double width) {
    SetSource(cr, kInk);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void Cheeks(cairo_t* cr) {
    for (int s = -1; s <= 1; s += 2) {
        EllipsePath(cr, 0.5 + s * 0.24, 0.56, 0.06, 0.035);
        SetSource(cr, kBlush);
        cairo_fill(cr);
    }
}

// Open eyes: dark ovals with a glint; lookUp moves the pupils to the top of white eyes.
void OpenEyes(cairo_t* cr, bool lookUp) {
    for (int s = -1; s <= 1; s += 2) {
        const double x = 0.5 + s * kEyeX;
        if (lookUp) {
            EllipsePath(cr, x, kEyeY, 0.07, 0.08);
            SetSource(cr, Color::White());
            cairo_fill_preserve(cr);
            Ink(cr, 0.012);
            // The s term pushes each pupil slightly outwards, away from the middle, while the
            // lower y puts it above the eye's centre.
            EllipsePath(cr, x + s * 0.012, kEyeY - 0.04, 0.04, 0.036);
            SetSource(cr, kInk);
            cairo_fill(cr);
        } else {
            EllipsePath(cr, x, kEyeY, 0.042, 0.058);
            SetSource(cr, kInk);
            cairo_fill(cr);
            // The offset is not multiplied by s, so both glints sit up and to the left, as if lit
            // from one side.
            CirclePath(cr, x - 0.012, kEyeY - 0.02, 0.014);
            SetSource(cr, Color::White());
            cairo_fill(cr);
        }
    }
}

// Eyes shut in a smile: two arches.
void HappyEyes(cairo_t* cr) {
    for (int s = -1; s <= 1; s += 2) {
        // Without a new subpath, cairo_arc would draw a line from the end of the first arch to the
        // start of the second. With y down, 1.1 pi to 1.9 pi passes through the top of the circle,
        // which gives an arch and not a cup.
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0.5 + s * kEyeX, kEyeY + 0.02, 0.055, 1.1 * M_PI, 1.9 * M_PI);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    Ink(cr, 0.034);
}

// Eyes screwed shut: a ">" and a "<".
void SqueezedEyes(cairo_t* cr) {
    for (int s = -1; s <= 1; s += 2) {
        const double x = 0.5 + s * kEyeX;
        // Each move_to starts a separate subpath, so the one Ink after the loop strokes both eyes.
        cairo_move_to(cr, x - s * 0.05, kEyeY - 0.05);
        cairo_line_to(cr, x + s * 0.04, kEyeY);
        cairo_line_to(cr, x - s * 0.05, kEyeY + 0.05);
    }
    Ink(cr, 0.03);
}

// Brows that rise towards the middle: worry.
void SadBrows(cairo_t* cr, double lift) {
    for (int s = -1; s <= 1; s += 2) {
        // A positive lift moves the brows down, since y grows downwards: 0.02 puts the inner ends
        // at 0.33 instead of 0.31.
        cairo_move_to(cr, 0.5 + s * (kEyeX + 0.07), kEyeY - 0.08 + lift);
        cairo_line_to(cr, 0.5 + s * (kEyeX - 0.05), kEyeY - 0.13 + lift);
    }
    Ink(cr, 0.026);
}

// A mouth path from the left corner to the right through the lower curve, closed by the upper.
void MouthPath(cairo_t* cr, double halfWidth, double upperY, double lowerY, double upperBend) {
    cairo_move_to(cr, 0.5 - halfWidth, upperY);
    // Both control points lie at lowerY, so the curve gets only three quarters of the way there.
    // For the beaming face, upperY 0.59 and lowerY 0.74 give a lowest point of about 0.70. The
    // upper edge follows upperBend by the same share.
    cairo_curve_to(cr, 0.5 - halfWidth, lowerY, 0.5 + halfWidth, lowerY, 0.5 + halfWidth, upperY);
    cairo_curve_to(cr, 0.5 + halfWidth * 0.5, upperY + upperBend, 0.5 - halfWidth * 0.5, upperY + upperBend,
                   0.5 - halfWidth, upperY);
    cairo_close_path(cr);
}

// A mouth open in a wail, wider at its foot.
void WailingMouth(cairo_t* cr, double halfWidth, double topLift) {
    // Passes a lowerY that is above upperY, which turns the mouth over: the corners sit at 0.72
    // and the big curve arches upwards. A topLift of 0.05 aims it at 0.57, so it peaks near 0.61.
    MouthPath(cr, halfWidth, kMouthY + 0.1, kMouthY - topLift, -0.01);
    SetSource(cr, kMouth);
    cairo_fill_preserve(cr);
    Ink(cr, 0.018);
}

// An open grin; teeth shows a white band along the top, tongue a pink one below.
void OpenSmile(cairo_t* cr, double halfWidth, double depth, bool teeth, bool tongue) {
    MouthPath(cr, halfWidth, kMouthY - 0.03, kMouthY + depth, 0.02);
    SetSource(cr, kMouth);
    cairo_fill_preserve(cr);
    // The save lets the restore below drop the mouth-shaped clip, which would otherwise cut the
    // outline and whatever is painted later.
    cairo_save(cr);
    cairo_clip_preserve(cr);
    // Drops the preserved mouth path, or the next fill would paint the whole mouth in the colour
    // of the teeth or tongue.
    cairo_new_path(cr);
    if (teeth) {
        // The band spans 0.56 to 0.625 while the mouth's corners are at 0.59, so the clip trims it
        // to the upper lip.
        cairo_rectangle(cr, 0.5 - halfWidth, kMouthY - 0.06, 2 * halfWidth, 0.065);
        SetSource(cr, Color::White());
        cairo_fill(cr);
    }
    if (tongue) {
        EllipsePath(cr, 0.5, kMouthY + depth * 0.8, halfWidth * 0.55, depth * 0.45);
        SetSource(cr, kTongue);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // cairo_restore does not bring a path back, so the mouth is built again. Its outline comes
    // last to cover the edges of teeth and tongue.
    MouthPath(cr, halfWidth, kMouthY - 0.03, kMouthY + depth, 0.02);
    Ink(cr, 0.018);
}

void Smile(cairo_t* cr, double radius) {
    // Runs through the bottom of the circle, so the lowest point is at 0.56 plus radius. The path
    // must be empty here, because cairo_arc first draws a line from an existing current point.
    cairo_arc(cr, 0.5, kMouthY - 0.06, radius, 0.2 * M_PI, 0.8 * M_PI);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    Ink(cr, 0.03);
}

void Frown(cairo_t* cr, double y) {
    // The centre lies below y and the arc crosses the top of the circle, so the frown peaks 0.005
    // below y.
    cairo_arc(cr, 0.5, y + 0.08, 0.075, 1.22 * M_PI, 1.78 * M_PI);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    Ink(cr, 0.03);
}

// A heart whose top dip is at (x, y).
void HeartPath(cairo_t* cr, double x, double y, double size) {
    // Starts in the dip, a quarter of size below y, then goes down the left side to the tip at 0.9
    // of size and back up the right. With y 0.37 and size 0.17, the dip is near 0.41 and the tip
    // near 0.52.
    cairo_move_to(cr, x, y + size * 0.25);
    cairo_curve_to(cr, x, y - size * 0.1, x - size * 0.55, y - size * 0.1, x - size * 0.55, y + size * 0.28);
    cairo_curve_to(cr, x - size * 0.55, y + size * 0.55, x - size * 0.15, y + size * 0.7, x, y + size * 0.9);
    cairo_curve_to(cr, x + size * 0.15, y + size * 0.7, x + size * 0.55, y + size * 0.55, x + size * 0.55,
                   y + size * 0.28);
    cairo_curve_to(cr, x + size * 0.55, y - size * 0.1, x, y - size * 0.1, x, y + size * 0.25);
    cairo_close_path(cr);
}

// A drop hanging from (x, y).
void TearPath(cairo_t* cr, double x, double y, double size) {
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + size * 0.2, y + size * 0.4, x + size * 0.5, y + size * 0.6, x + size * 0.5, y + size * 0.85);
    // The half circle starts where the right side ended and swings under to the left, so the whole
    // drop is 1.35 times size long.
    cairo_arc(cr, x, y + size * 0.85, size * 0.5, 0, M_PI);
    cairo_curve_to(cr, x - size * 0.5, y + size * 0.6, x - size * 0.2, y + size * 0.4, x, y);
    cairo_close_path(cr);
}

// Paints whatever path is current, so TearPath has to run first; the fill keeps the path for the
// darker outline.
void FillTear(cairo_t* cr) {
    SetSource(cr, kTear);
    cairo_fill_preserve(cr);
    SetSource(cr, engine::Darken(kTear, 0.35f));
    cairo_set_line_width(cr, 0.01);
    cairo_stroke(cr);
}

void Glasses(cairo_t* cr) {
    for (int s = -1; s <= 1; s += 2) {
        CirclePath(cr, 0.5 + s * kEyeX, kEyeY, 0.092);
        // The lenses are translucent, so eyes painted before the glasses show through them.
        SetSource(cr, Color(1, 1, 1, 0.35f));
        cairo_fill_preserve(cr);
        Ink(cr, 0.026);
    }
    // The bridge joins the inner rims, at x 0.452 and 0.548. The arms below start at the outer
    // rims, 0.268 and 0.732, and share its stroke.
    cairo_move_to(cr, 0.5 - kEyeX + 0.092, kEyeY - 0.01);
    cairo_curve_to(cr, 0.48, kEyeY - 0.04, 0.52, kEyeY - 0.04, 0.5 + kEyeX - 0.092, kEyeY - 0.01);
    for (int s = -1; s <= 1; s += 2) {
        cairo_move_to(cr, 0.5 + s * (kEyeX + 0.092), kEyeY - 0.01);
        cairo_line_to(cr, 0.5 + s * 0.4, kEyeY - 0.04);
    }
    Ink(cr, 0.022);
}

void PartyHat(cairo_t* cr) {
    cairo_save(cr);
    // On the crown of the head, tipped to the right, inside the square with its bobble.
    cairo_translate(cr, 0.64, 0.27);
    // With y down a positive angle turns clockwise, so 0.45 radians, about 26 degrees, leans the
    // cone to the right and brings the bobble's centre to about (0.72, 0.11).
    cairo_rotate(cr, 0.45);
    cairo_scale(cr, 0.85, 0.85);
    cairo_move_to(cr, -0.12, 0.08);
    cairo_line_to(cr, 0.0, -0.2);
    cairo_line_to(cr, 0.12, 0.08);
    cairo_close_path(cr);
    SetSource(cr, Color::FromHex(0x8A3FC0));
    cairo_fill_preserve(cr);
    // The inner save confines the stripe clip, so the bobble at the tip is drawn whole yet still
    // in the hat's turned and scaled axes.
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_new_path(cr);
    for (double y : {-0.1, 0.0}) {
        // Wider than the cone's 0.24 base, so the clip shapes the stripe ends to the slanting
        // sides.
        cairo_rectangle(cr, -0.15, y, 0.3, 0.04);
    }
    SetSource(cr, Color::FromHex(0xFFD83A));
    cairo_fill(cr);
    cairo_restore(cr);
    Ink(cr, 0.014);
    CirclePath(cr, 0.0, -0.21, 0.035);
    SetSource(cr, Color::FromHex(0xFF3D5E));
    cairo_fill(cr);
    cairo_restore(cr);
}

void Confetti(cairo_t* cr) {
    const struct {
        double x, y, angle;
        unsigned hex;
    } bits[] = {{0.15, 0.2, 0.5, 0x25BFB0},
                {0.1, 0.42, -0.4, 0xFF3D5E},
                {0.88, 0.5, 0.9, 0xFFD83A},
                {0.84, 0.74, -0.2, 0x8A3FC0},
                {0.2, 0.82, 0.3, 0xFF9226}};
    for (const auto& bit : bits) {
        cairo_save(cr);
        // Moving the origin to the scrap's centre makes it turn in place; the save and restore
        // keep one scrap's transform from adding to the next.
        cairo_translate(cr, bit.x, bit.y);
        cairo_rotate(cr, bit.angle);
        cairo_rectangle(cr, -0.025, -0.012, 0.05, 0.024);
        SetSource(cr, Color::FromHex(bit.hex));
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

// A party blower from the corner of the mouth.
void Blower(cairo_t* cr) {
    // The tube widens from about 0.03 at the lips to 0.06 at its far end.
    cairo_move_to(cr, 0.56, kMouthY + 0.02);
    cairo_line_to(cr, 0.8, kMouthY + 0.1);
    cairo_line_to(cr, 0.79, kMouthY + 0.16);
    cairo_line_to(cr, 0.55, kMouthY + 0.05);
    cairo_close_path(cr);
    SetSource(cr, Color::FromHex(0x25BFB0));
    cairo_fill_preserve(cr);
    Ink(cr, 0.012);
}

}  // namespace

void PaintFace(cairo_t* cr, EmojiType type) {
    // Ink sets only colour and width, so caps and joins come from here. They are not restored, and
    // stay set on the caller's context.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // There is no default, so a number outside the enum paints no features.
    switch (type) {
        case EmojiType::BeamingFace:
            Cheeks(cr);
            HappyEyes(cr);
            OpenSmile(cr, 0.15, 0.12, true, false);
            break;
        case EmojiType::HeartEyes:
            for (int s = -1; s <= 1; s += 2) {
                HeartPath(cr, 0.5 + s * kEyeX, kEyeY - 0.07, 0.17);
                SetSource(cr, kHeart);
                cairo_fill_preserve(cr);
                SetSource(cr, engine::Darken(kHeart, 0.4f));
                cairo_set_line_width(cr, 0.012);
                cairo_stroke(cr);
            }
            OpenSmile(cr, 0.12, 0.1, false, true);
            break;
        case EmojiType::NerdFace:
            OpenEyes(cr, false);
            Glasses(cr);
            // Radius 0.09 puts the bottom of the smile at 0.65, so the teeth, which start at 0.64,
            // cover the line there.
            Smile(cr, 0.09);
            // Buck teeth.
            cairo_rectangle(cr, 0.47, kMouthY + 0.02, 0.06, 0.05);
            SetSource(cr, Color::White());
            cairo_fill_preserve(cr);
            Ink(cr, 0.01);
            break;
        case EmojiType::PartyFace:
            Confetti(cr);
            Cheeks(cr);
            HappyEyes(cr);
            Smile(cr, 0.08);
            Blower(cr);
            PartyHat(cr);
            break;
        case EmojiType::SmilingFace:
            Cheeks(cr);
            HappyEyes(cr);
            Smile(cr, 0.1);
            break;
        case EmojiType::CryingFace:
            SadBrows(cr, 0.0);
            OpenEyes(cr, false);
            Frown(cr, kMouthY + 0.02);
            TearPath(cr, 0.5 + kEyeX + 0.02, kEyeY + 0.06, 0.09);
            FillTear(cr);
            break;
        case EmojiType::RollingEyes:
            OpenEyes(cr, true);
            cairo_move_to(cr, 0.42, kMouthY + 0.02);
            cairo_curve_to(cr, 0.47, kMouthY, 0.53, kMouthY + 0.04, 0.6, kMouthY + 0.01);
            Ink(cr, 0.03);
            break;
        case EmojiType::LoudlyCrying:
            // Streams first: the eyes sit on top of them.
            for (int s = -1; s <= 1; s += 2) {
                // Each stream runs from the eye line at 0.44 down to 0.86. The mouth, painted
                // later, overlaps their inner edges.
                cairo_rectangle(cr, 0.5 + s * kEyeX - 0.04, kEyeY, 0.08, 0.42);
            }
            SetSource(cr, kTear.WithAlpha(0.9f));
            cairo_fill(cr);
            SqueezedEyes(cr);
            WailingMouth(cr, 0.12, 0.05);
            break;
        case EmojiType::WearyFace:
            SadBrows(cr, 0.02);
            SqueezedEyes(cr);
            WailingMouth(cr, 0.11, 0.03);
            break;
    }
}

}  // namespace vorel::emoji_paint
