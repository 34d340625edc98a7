#pragma once
// Text: a UI label on the DejaVu fonts: size, colour, bold, nine-way
// alignment, wrapping, overflow, an optional outline, and rich-text tags
// (see RichText.hpp). The label texture is rasterised at the screen's pixel
// size and kept until the text, its style or the canvas scale changes.

#include <cstdint>
#include <string>

#include "engine/render/Texture.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/layout/LayoutRebuilder.hpp"

namespace engine::ui {

enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8
};
enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

// A label in a UI rectangle.
class Text final : public Graphic {
public:
    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { SetLayoutProperty(*this, text_, std::move(text)); }
    // Canvas units (pixels at the reference resolution).
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size) { SetLayoutProperty(*this, fontSize_, size > 0 ? size : 1); }
    bool Bold() const { return bold_; }
    void SetBold(bool bold) { SetLayoutProperty(*this, bold_, bold); }
    TextAnchor Alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a) { alignment_ = a; }
    HorizontalWrapMode HorizontalOverflow() const { return horizontal_; }
    void SetHorizontalOverflow(HorizontalWrapMode m) { SetLayoutProperty(*this, horizontal_, m); }
    VerticalWrapMode VerticalOverflow() const { return vertical_; }
    void SetVerticalOverflow(VerticalWrapMode m) { SetLayoutProperty(*this, vertical_, m); }
    bool SupportRichText() const { return richText_; }
    void SetSupportRichText(bool v) { SetLayoutProperty(*this, richText_, v); }
    // An outline of width canvas units around the glyphs; 0 for none.
    float OutlineWidth() const { return outlineWidth_; }
    void SetOutlineWidth(float width) { SetLayoutProperty(*this, outlineWidth_, width > 0 ? width : 0.0f); }
    Color OutlineColor() const { return outlineColor_; }
    void SetOutlineColor(Color c) { outlineColor_ = c; }

    // The size the whole text takes unwrapped (width) and wrapped at the
    // rectangle's width (height), outline included; 0 without fonts.
    float PreferredWidth() override;
    float PreferredHeight() override;
    void Draw(const UiDrawContext& context) override;

    // How many times the label was rasterised (tests of the cache).
    int RasterCount() const { return rasterCount_; }

private:
    struct Key {
        std::string text;
        bool rich = true, bold = false;
        int size = 0;
        float r = 0, g = 0, b = 0;
        float scale = 0, wrap = 0, maxHeight = 0, alignX = 0;
        int outline = 0;
        Color outlineColor;
        bool operator==(const Key&) const = default;
    };
    Key MakeKey(float scale, float wrapPx, float maxHeightPx) const;
    Vector2 MeasureAt(float wrapUnits);

    std::string text_;
    int fontSize_ = 40;
    bool bold_ = false;
    TextAnchor alignment_ = TextAnchor::MiddleCenter;
    HorizontalWrapMode horizontal_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode vertical_ = VerticalWrapMode::Overflow;
    bool richText_ = true;
    float outlineWidth_ = 0;
    Color outlineColor_ = Color::Black();

    Key drawn_;
    bool hasDrawn_ = false;
    Texture texture_;
    Vector2 bodyPx_;  // the texture's size without the outline, pixels
    int rasterCount_ = 0;
    Key measured_;
    bool hasMeasured_ = false;
    Vector2 measuredSize_;
};

}  // namespace engine::ui
