#pragma once
// Text on SDL2_ttf with the DejaVu fonts: fonts cached by size and style,
// label textures (colour, wrapping, outline) and measurement.

#include <map>
#include <string>
#include <tuple>

#include "engine/core/Math.hpp"
#include "engine/render/Texture.hpp"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class Renderer2D;

enum class FontStyle { Regular = 0, Bold = 1 };

// How a label looks.
struct TextStyle {
    int size = 32;  // pixels
    FontStyle style = FontStyle::Regular;
    Color color = Color::White();
    int wrapWidth = 0;     // pixels; 0 = one line (newlines still break)
    int outlineWidth = 0;  // pixels; 0 = no outline
    Color outlineColor = Color::Black();
    bool operator==(const TextStyle&) const = default;
};

class TextRenderer {
public:
    static constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    explicit TextRenderer(Renderer2D& renderer, std::string regularPath = kRegularFont,
                          std::string boldPath = kBoldFont);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // The font at this size, style and outline, opened once; null (logged) if the file will not open.
    TTF_Font* Font(int size, FontStyle style, int outline = 0);
    // A new texture of the text (UTF-8); the outline, if any, surrounds the
    // glyphs and the texture grows by it on every side. Empty text: invalid.
    Texture RenderLabel(const std::string& text, const TextStyle& style);
    // The size RenderLabel would give, without making a texture for single lines.
    Vector2 Measure(const std::string& text, const TextStyle& style);
    // Fonts currently open (for tests of the cache).
    std::size_t OpenFontCount() const { return fonts_.size(); }

private:
    Renderer2D& renderer_;
    std::string paths_[2];
    bool ttfInit_ = false;
    std::map<std::tuple<int, int, int>, TTF_Font*> fonts_;
};

// A label that keeps its texture until its text or style changes, so a
// score drawn every frame rasterises only when the number moves.
class TextLabel {
public:
    void Set(std::string text, const TextStyle& style);
    const std::string& Text() const { return text_; }
    const TextStyle& Style() const { return style_; }
    // The texture for the current text, made on first ask after a change.
    const Texture& Get(TextRenderer& text);

private:
    std::string text_;
    TextStyle style_;
    Texture texture_;
    bool dirty_ = true;
};

}  // namespace engine
