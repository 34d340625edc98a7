#pragma once
// Line breaking and rasterising of styled runs on the render module's fonts:
// word wrap across runs, per-line alignment, a shared baseline per line,
// and an outline pass under the glyphs.

#include <SDL2/SDL.h>

#include <string>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/ui/RichText.hpp"

typedef struct _TTF_Font TTF_Font;

namespace engine {
class TextRenderer;
}

namespace engine::ui::detail {

struct TextLayoutParams {
    int size = 40;  // label units; runs with <size> use theirs
    bool bold = false;
    Color color;          // for runs without a colour (alpha is applied at draw)
    float scale = 1;      // pixels per label unit
    float wrapWidth = 0;  // pixels; 0: break at newlines only
    float maxHeight = 0;  // pixels; 0: no limit; lines below it are dropped (never the first)
    float alignX = 0;     // 0 left, 0.5 centre, 1 right
    int outline = 0;      // pixels
    Color outlineColor = Color::Black();
};

struct LaidPiece {
    std::string text;
    int sizePx = 0;
    bool bold = false;
    bool italic = false;
    Color color;
    float x = 0;  // from the line's left
    int ascent = 0;
};

struct LaidLine {
    std::vector<LaidPiece> pieces;
    float width = 0;
    int height = 0;
    int ascent = 0;
};

// Pixels, without the outline.
struct TextLayoutResult {
    std::vector<LaidLine> lines;
    float width = 0;
    float height = 0;
};

TextLayoutResult LayoutText(TextRenderer& fonts, const std::vector<TextRun>& runs, const TextLayoutParams& params);
// An ARGB8888 surface with straight alpha, or null for an empty layout. The
// outline adds params.outline pixels on every side.
SDL_Surface* RasteriseText(TextRenderer& fonts, const TextLayoutResult& layout, const TextLayoutParams& params);

}  // namespace engine::ui::detail
