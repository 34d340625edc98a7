#pragma once
// The features of the nine emoji, painted over a golden piece body in the unit square of a
// piece (y down). ProceduralArt::Emoji draws the body and calls this.

#include <cairo.h>

#include "core/art/EmojiType.hpp"

namespace vorel::emoji_paint {

void PaintFace(cairo_t* cr, EmojiType type);

}  // namespace vorel::emoji_paint
