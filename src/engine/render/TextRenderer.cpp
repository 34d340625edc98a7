/*
 * Turns UTF-8 text into textures with SDL_ttf. RenderLabel takes a font from the shared cache,
 * rasterises the text on the CPU, lays the fill over an outline pass if one is asked, and hands
 * the surface to the renderer. Measure uses the same fonts, so its sizes follow what would be
 * drawn. TextLabel sits on top and calls RenderLabel again only after its text or style changed.
 */
#include "engine/render/TextRenderer.hpp"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.hpp"
#include "engine/render/Renderer2D.hpp"

namespace engine {

namespace {

// SDL_ttf takes the wrap length as unsigned, so a negative width is clamped rather than turning
// into a huge one.
SDL_Surface* Rasterise(TTF_Font* font, const std::string& text, Color color, int wrapWidth) {
    // A wrap length of 0 breaks at newlines only.
    return TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), ToSdlColor(color), std::max(0, wrapWidth));
}

}  // namespace

TextRenderer::TextRenderer(Renderer2D& renderer, std::string regularPath, std::string boldPath)
    : renderer_(renderer), paths_{std::move(regularPath), std::move(boldPath)} {
    // TTF_Init counts its callers, so several renderers (tests) may share it.
    if (TTF_Init() != 0) {
        Log::Error(std::string("TextRenderer: TTF_Init failed: ") + TTF_GetError());
    } else {
        ttfInit_ = true;
    }
}

TextRenderer::~TextRenderer() {
    // Fonts must be closed while SDL_ttf is still initialised, so this comes before TTF_Quit.
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    if (ttfInit_) TTF_Quit();
}

TTF_Font* TextRenderer::Font(int size, FontStyle style, int outline) {
    if (!ttfInit_ || size <= 0) return nullptr;
    // Negative outlines share the key of outline 0, so they don't open a second copy of the plain
    // font.
    auto key = std::make_tuple(size, static_cast<int>(style), std::max(0, outline));
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    const std::string& path = paths_[style == FontStyle::Bold ? 1 : 0];
    TTF_Font* font = TTF_OpenFont(path.c_str(), size);
    // A failed open is not cached, so the next ask tries the file again.
    if (font == nullptr) {
        Log::Error("TextRenderer: cannot open font " + path + ": " + TTF_GetError());
        return nullptr;
    }
    // Outlined glyphs need their own font object: the outline is font state.
    if (outline > 0) TTF_SetFontOutline(font, outline);
    TTF_SetFontWrappedAlign(font, TTF_WRAPPED_ALIGN_CENTER);
    fonts_.emplace(key, font);
    return font;
}

Texture TextRenderer::RenderLabel(const std::string& text, const TextStyle& style) {
    if (text.empty()) return {};
    TTF_Font* font = Font(style.size, style.style);
    if (font == nullptr) return {};
    SDL_Surface* fill = Rasterise(font, text, style.color, style.wrapWidth);
    if (fill == nullptr) {
        Log::Error(std::string("TextRenderer: rendering failed: ") + TTF_GetError());
        return {};
    }
    if (style.outlineWidth <= 0) {
        Texture t = renderer_.CreateTexture(fill);
        SDL_FreeSurface(fill);
        return t;
    }
    const int o = style.outlineWidth;
    TTF_Font* outlined = Font(style.size, style.style, o);
    // The outlined font is wider by 2 * o per line; widening the wrap by as
    // much keeps both passes breaking lines at the same words.
    SDL_Surface* back =
        outlined ? Rasterise(outlined, text, style.outlineColor, style.wrapWidth > 0 ? style.wrapWidth + 2 * o : 0)
                 : nullptr;
    // Without an outline pass the label still appears, just as the plain fill.
    if (back == nullptr) {
        Texture t = renderer_.CreateTexture(fill);
        SDL_FreeSurface(fill);
        return t;
    }
    // Leaves room for the outline on both sides: a 100 x 40 fill with o = 3 needs at least 106 x
    // 46, and the fill then starts at (3, 3).
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, std::max(back->w, fill->w + 2 * o),
                                                      std::max(back->h, fill->h + 2 * o), 32, SDL_PIXELFORMAT_ARGB8888);
    Texture t;
    if (out != nullptr) {
        SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, 0, 0, 0, 0));
        // Copies the outline with its alpha unchanged; blending it onto transparent black would
        // darken its soft edges. The fill is then blended, so its edges mix with the outline
        // beneath.
        SDL_SetSurfaceBlendMode(back, SDL_BLENDMODE_NONE);
        SDL_Rect backAt{(out->w - back->w) / 2, 0, back->w, back->h};
        SDL_BlitSurface(back, nullptr, out, &backAt);
        SDL_SetSurfaceBlendMode(fill, SDL_BLENDMODE_BLEND);
        SDL_Rect fillAt{(out->w - fill->w) / 2, o, fill->w, fill->h};
        SDL_BlitSurface(fill, nullptr, out, &fillAt);
        t = renderer_.CreateTexture(out);
        SDL_FreeSurface(out);
    }
    SDL_FreeSurface(back);
    SDL_FreeSurface(fill);
    return t;
}

Vector2 TextRenderer::Measure(const std::string& text, const TextStyle& style) {
    if (text.empty()) return {};
    bool multiline = style.wrapWidth > 0 || text.find('\n') != std::string::npos;
    // Line breaks are only settled by rendering, so this makes a temporary texture just to read
    // its size.
    if (multiline) {
        Texture t = RenderLabel(text, style);
        return {static_cast<float>(t.Width()), static_cast<float>(t.Height())};
    }
    TTF_Font* font = Font(style.size, style.style, style.outlineWidth);
    int w = 0, h = 0;
    if (font == nullptr || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return {};
    return {static_cast<float>(w), static_cast<float>(h)};
}

void TextLabel::Set(std::string text, const TextStyle& style) {
    if (text == text_ && style == style_) return;
    text_ = std::move(text);
    style_ = style;
    dirty_ = true;
}

const Texture& TextLabel::Get(TextRenderer& text) {
    if (dirty_) {
        texture_ = text.RenderLabel(text_, style_);
        // Cleared even if the texture came back invalid, so a failed label is not rendered again
        // every frame.
        dirty_ = false;
    }
    return texture_;
}

}  // namespace engine
