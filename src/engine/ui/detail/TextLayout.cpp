/*
 * Breaks styled runs into lines and paints them onto a surface. LayoutText splits each run into
 * words and stretches of spaces, wraps them, merges neighbours of one style into pieces and gives
 * every piece its x and ascent; RasteriseText must then get the same fonts and params, since it
 * looks the fonts up again by size and weight. Sizes are in pixels, already scaled. The layout's
 * width and height leave out the outline, which the rasteriser adds as a margin on all sides.
 */
#include "engine/ui/detail/TextLayout.hpp"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/render/TextRenderer.hpp"

namespace engine::ui::detail {

namespace {

// The render module shares its fonts; italics are font state, so they are
// set around each use and put back at once.
class ItalicScope {
public:
    // For upright text the font is stored as null, which makes the destructor do nothing.
    ItalicScope(TTF_Font* font, bool italic) : font_(italic ? font : nullptr) {
        if (font_ != nullptr) {
            old_ = TTF_GetFontStyle(font_);
            TTF_SetFontStyle(font_, old_ | TTF_STYLE_ITALIC);
        }
    }
    ~ItalicScope() {
        if (font_ != nullptr) TTF_SetFontStyle(font_, old_);
    }
    ItalicScope(const ItalicScope&) = delete;
    ItalicScope& operator=(const ItalicScope&) = delete;

private:
    TTF_Font* font_;
    int old_ = 0;
};

int Px(int size, float scale) {
    // Never below one pixel: size 1 at scale 0.3 rounds to 0 and becomes 1.
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * scale)));
}

TTF_Font* FontOf(TextRenderer& fonts, int sizePx, bool bold, int outline = 0) {
    return fonts.Font(sizePx, bold ? FontStyle::Bold : FontStyle::Regular, outline);
}

float Measure(TextRenderer& fonts, const LaidPiece& p) {
    TTF_Font* f = FontOf(fonts, p.sizePx, p.bold);
    if (f == nullptr || p.text.empty()) return 0;
    ItalicScope italic(f, p.italic);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(f, p.text.c_str(), &w, &h) != 0) return 0;
    return static_cast<float>(w);
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t';
}

// Straight-alpha "over": blitting onto transparent pixels must not darken
// the glyph edges, which SDL's blend (made for opaque targets) would do.
void BlendOver(SDL_Surface* src, SDL_Surface* dst, int dx, int dy) {
    // The mixing below reads alpha from the top byte of 32-bit pixels, so other formats are
    // converted first; only that copy is freed at the end.
    SDL_Surface* s = src->format->format == SDL_PIXELFORMAT_ARGB8888
                         ? src
                         : SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0);
    if (s == nullptr) return;
    for (int y = 0; y < s->h; ++y) {
        int ty = y + dy;
        if (ty < 0 || ty >= dst->h) continue;
        auto* srow = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        auto* drow = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + ty * dst->pitch);
        for (int x = 0; x < s->w; ++x) {
            int tx = x + dx;
            if (tx < 0 || tx >= dst->w) continue;
            Uint32 sp = srow[x];
            float sa = static_cast<float>(sp >> 24) / 255.0f;
            // Skipping clear source pixels also keeps oa above 0 for the division in mix.
            if (sa <= 0) continue;
            Uint32 dp = drow[tx];
            float da = static_cast<float>(dp >> 24) / 255.0f;
            float oa = sa + da * (1 - sa);
            auto mix = [&](int shift) {
                float sc = static_cast<float>((sp >> shift) & 0xFF), dc = static_cast<float>((dp >> shift) & 0xFF);
                // Dividing by the resulting alpha keeps the colour straight: white at alpha 0.5
                // over a clear pixel gives 255 * 0.5 / 0.5 = 255, not a grey 128.
                return static_cast<Uint32>(std::lround((sc * sa + dc * da * (1 - sa)) / oa)) & 0xFF;
            };
            Uint32 a = static_cast<Uint32>(std::lround(oa * 255.0f));
            drow[tx] = (a << 24) | (mix(16) << 16) | (mix(8) << 8) | mix(0);
        }
    }
    if (s != src) SDL_FreeSurface(s);
}

SDL_Color ToSdl(Color c) {
    auto b = [](float v) { return static_cast<Uint8>(std::lround(math::Clamp01(v) * 255.0f)); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

}  // namespace

TextLayoutResult LayoutText(TextRenderer& fonts, const std::vector<TextRun>& runs, const TextLayoutParams& params) {
    TextLayoutResult out;
    const int basePx = Px(params.size, params.scale);
    TTF_Font* baseFont = FontOf(fonts, basePx, params.bold);
    if (baseFont == nullptr) return out;

    LaidLine line;
    bool wrappedStart = false;  // the line began at a wrap: its leading spaces are dropped
    // Closes the current line: trims it, places its pieces from left to right, takes the largest
    // height and ascent among their fonts and starts a new line.
    auto finish = [&](bool wrapped) {
        // Trailing spaces take no room at a line's end.
        while (!line.pieces.empty()) {
            LaidPiece& last = line.pieces.back();
            while (!last.text.empty() && IsSpace(last.text.back())) last.text.pop_back();
            if (!last.text.empty()) break;
            line.pieces.pop_back();
        }
        line.width = 0;
        // An empty line keeps the base font's height, so a blank line between two newlines still
        // takes room. A line with pieces starts from 0 instead and may be lower than that if its
        // text is small.
        line.height = TTF_FontLineSkip(baseFont);
        line.ascent = TTF_FontAscent(baseFont);
        if (!line.pieces.empty()) {
            line.height = 0;
            line.ascent = 0;
        }
        for (auto& p : line.pieces) {
            TTF_Font* f = FontOf(fonts, p.sizePx, p.bold);
            p.x = line.width;
            line.width += Measure(fonts, p);
            if (f != nullptr) {
                line.height = std::max(line.height, TTF_FontLineSkip(f));
                line.ascent = std::max(line.ascent, TTF_FontAscent(f));
                p.ascent = TTF_FontAscent(f);
            }
        }
        out.lines.push_back(std::move(line));
        line = LaidLine{};
        wrappedStart = wrapped;
    };
    auto lineWidth = [&] {
        float w = 0;
        for (const auto& p : line.pieces) w += Measure(fonts, p);
        return w;
    };

    for (const TextRun& run : runs) {
        LaidPiece style;
        style.sizePx = run.size ? Px(*run.size, params.scale) : basePx;
        style.bold = run.bold || params.bold;
        style.italic = run.italic;
        // The base colour is made opaque because the label's alpha is applied when the texture is
        // drawn; a run's own colour keeps its alpha.
        style.color = run.color ? *run.color : params.color.WithAlpha(1);
        const std::string& s = run.text;
        size_t i = 0;
        while (i < s.size()) {
            if (s[i] == '\n') {
                finish(false);
                ++i;
                continue;
            }
            size_t j = i;
            bool space = IsSpace(s[i]);
            while (j < s.size() && s[j] != '\n' && IsSpace(s[j]) == space) ++j;
            LaidPiece token = style;
            token.text = s.substr(i, j - i);
            i = j;
            if (space && line.pieces.empty() && wrappedStart) continue;
            // Only a word can cause a wrap, and only after something else on the line, so a word
            // wider than wrapWidth at a line's start stays whole. With "aa bb" measuring 20, 5 and
            // 20 and a wrapWidth of 40, 25 + 20 is too wide, so "bb" moves down and the space
            // before it is trimmed.
            if (!space && params.wrapWidth > 0 && !line.pieces.empty() &&
                lineWidth() + Measure(fonts, token) > params.wrapWidth) {
                finish(true);
            }
            if (!line.pieces.empty()) {
                LaidPiece& last = line.pieces.back();
                // Tokens of one style are joined, so a phrase is measured and rendered as one
                // string instead of word by word.
                if (last.sizePx == token.sizePx && last.bold == token.bold && last.italic == token.italic &&
                    last.color == token.color) {
                    last.text += token.text;
                    continue;
                }
            }
            line.pieces.push_back(std::move(token));
        }
    }
    // The last line has no newline to close it; text without any tokens still gives one empty line
    // here.
    finish(false);

    float y = 0;
    size_t keep = 0;
    for (const auto& l : out.lines) {
        // The first line is kept even when it is too tall, and half a pixel of rounding is
        // forgiven. With lines of 40 and a maxHeight of 100, two fit and the third would reach
        // 120, so it and all later ones are dropped, also from the width.
        if (params.maxHeight > 0 && keep > 0 && y + static_cast<float>(l.height) > params.maxHeight + 0.5f) break;
        y += static_cast<float>(l.height);
        out.width = std::max(out.width, l.width);
        ++keep;
    }
    out.lines.resize(keep);
    out.height = y;
    return out;
}

SDL_Surface* RasteriseText(TextRenderer& fonts, const TextLayoutResult& layout, const TextLayoutParams& params) {
    const int o = std::max(0, params.outline);
    int w = static_cast<int>(std::ceil(layout.width)) + 2 * o;
    int h = static_cast<int>(std::ceil(layout.height)) + 2 * o;
    // Null stands for nothing to draw, such as text of spaces alone. Otherwise the caller owns the
    // surface and must free it.
    if (layout.width <= 0 || w <= 0 || h <= 0) return nullptr;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (out == nullptr) return nullptr;
    SDL_FillRect(out, nullptr, 0);

    // The outline of every glyph first, then every glyph: a neighbour's
    // outline never covers a letter.
    for (int pass = o > 0 ? 0 : 1; pass < 2; ++pass) {
        float top = 0;
        for (const auto& line : layout.lines) {
            // alignX shares out the room a shorter line leaves: 60 wide in a layout of 100 at 0.5
            // starts at 20.
            float lineX = (layout.width - line.width) * params.alignX;
            for (const auto& p : line.pieces) {
                if (p.text.empty()) continue;
                TTF_Font* f = FontOf(fonts, p.sizePx, p.bold, pass == 0 ? o : 0);
                if (f == nullptr) continue;
                ItalicScope italic(f, p.italic);
                Color c = pass == 0 ? params.outlineColor : p.color;
                SDL_Surface* glyphs = TTF_RenderUTF8_Blended(f, p.text.c_str(), ToSdl(c));
                if (glyphs == nullptr) continue;
                // The outlined glyphs already reach o pixels further on each side, so they start
                // at the surface's edge and the plain glyphs are moved in by o to sit in their
                // middle.
                int x = static_cast<int>(std::lround(lineX + p.x)) + (pass == 0 ? 0 : o);
                // Pieces of different sizes share a baseline: with a line ascent of 30, a piece
                // whose ascent is 20 starts 10 pixels lower.
                int y = static_cast<int>(std::lround(top)) + line.ascent - p.ascent + (pass == 0 ? 0 : o);
                BlendOver(glyphs, out, x, y);
                SDL_FreeSurface(glyphs);
            }
            top += static_cast<float>(line.height);
        }
    }
    return out;
}

}  // namespace engine::ui::detail
