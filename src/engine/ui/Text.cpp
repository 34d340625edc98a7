/*
 * Turns a label's string into one texture drawn as a single quad, and measures the same text for
 * layout. Both paths build a Key from the text, its style, the scale and the limits, and call
 * detail::LayoutText only when it differs from the last one; drawing then rasterises as well.
 * Measuring works at scale 1 with the current UiRenderer's fonts, drawing in pixels at the
 * rectangle's horizontal scale with the context's fonts. The text's alpha and the press tint go
 * onto the quad instead of into the Key, so a fade reuses the texture.
 */
#include "engine/ui/Text.hpp"

#include <SDL2/SDL.h>

#include <cmath>

#include "engine/render/Renderer2D.hpp"
#include "engine/render/TextRenderer.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/RichText.hpp"
#include "engine/ui/UiRenderer.hpp"
#include "engine/ui/detail/TextLayout.hpp"
#include "engine/ui/detail/UiMesh.hpp"

namespace engine::ui {

namespace {

// The enum runs row by row, so the remainder by 3 is the column: MiddleRight is 5, 5 % 3 = 2,
// which gives 1 for right.
float AlignX(TextAnchor a) {
    return static_cast<float>(static_cast<int>(a) % 3) * 0.5f;
}
// 0 for the upper row, 0.5 middle, 1 lower.
float AlignFromTop(TextAnchor a) {
    return static_cast<float>(static_cast<int>(a) / 3) * 0.5f;
}

std::vector<TextRun> RunsOf(const std::string& text, bool rich) {
    if (rich) return ParseRichText(text);
    TextRun run;
    run.text = text;
    return {run};
}

detail::TextLayoutParams ParamsOf(int size, bool bold, const Color& color, float scale, float wrap, float maxHeight,
                                  float alignX, int outline, const Color& outlineColor) {
    detail::TextLayoutParams p;
    p.size = size;
    p.bold = bold;
    p.color = color;
    p.scale = scale;
    p.wrapWidth = wrap;
    p.maxHeight = maxHeight;
    p.alignX = alignX;
    p.outline = outline;
    p.outlineColor = outlineColor;
    return p;
}

}  // namespace

Text::Key Text::MakeKey(float scale, float wrapPx, float maxHeightPx) const {
    Key k;
    k.text = text_;
    k.rich = richText_;
    k.bold = bold_;
    k.size = fontSize_;
    Color c = GetColor();
    k.r = c.r;
    k.g = c.g;
    k.b = c.b;
    k.scale = scale;
    k.wrap = wrapPx;
    k.maxHeight = maxHeightPx;
    k.alignX = AlignX(alignment_);
    // A thin outline is kept at one pixel at least: width 0.3 at scale 1 rounds to 0 and is raised
    // to 1.
    k.outline = outlineWidth_ > 0 ? std::max(1, static_cast<int>(std::lround(outlineWidth_ * scale))) : 0;
    k.outlineColor = outlineColor_;
    return k;
}

Vector2 Text::MeasureAt(float wrapUnits) {
    UiRenderer* ui = UiRenderer::TryCurrent();
    if (ui == nullptr || text_.empty()) return {};
    // At scale 1 a pixel is a canvas unit, so the result needs no conversion. A height limit of 0
    // means none.
    Key k = MakeKey(1, wrapUnits, 0);
    if (hasMeasured_ && k == measured_) return measuredSize_;
    auto params = ParamsOf(fontSize_, bold_, GetColor(), 1, wrapUnits, 0, k.alignX, k.outline, outlineColor_);
    auto layout = detail::LayoutText(ui->Fonts(), RunsOf(text_, richText_), params);
    float pad = 2.0f * static_cast<float>(k.outline);
    measured_ = k;
    hasMeasured_ = true;
    measuredSize_ = layout.width > 0 ? Vector2{layout.width + pad, layout.height + pad} : Vector2{};
    return measuredSize_;
}

float Text::PreferredWidth() {
    return MeasureAt(0).x;
}

float Text::PreferredHeight() {
    RectTransform* rt = GetRectTransform();
    float wrap = horizontal_ == HorizontalWrapMode::Wrap && rt != nullptr ? rt->GetRect().width : 0;
    return MeasureAt(wrap).y;
}

void Text::Draw(const UiDrawContext& context) {
    RectTransform* rt = GetRectTransform();
    if (rt == nullptr || text_.empty()) return;
    Color c = DrawColor(context);
    if (c.a <= 0) return;
    Rect r = rt->GetRect();
    detail::UiAffine map = detail::UiAffine::Of(*rt);
    const float s = map.ScaleX();
    if (s < 1e-4f || map.ScaleY() < 1e-4f) return;

    // 0 tells LayoutText not to wrap or truncate, so a collapsed rectangle must pass at least 1 to
    // keep its limit.
    float wrapPx = horizontal_ == HorizontalWrapMode::Wrap ? std::max(1.0f, r.width * s) : 0;
    float maxPx = vertical_ == VerticalWrapMode::Truncate ? std::max(1.0f, r.height * s) : 0;
    Key key = MakeKey(s, wrapPx, maxPx);
    if (!hasDrawn_ || !(key == drawn_)) {
        auto params = ParamsOf(fontSize_, bold_, GetColor(), s, wrapPx, maxPx, key.alignX, key.outline, outlineColor_);
        auto layout = detail::LayoutText(context.text, RunsOf(text_, richText_), params);
        SDL_Surface* surface = detail::RasteriseText(context.text, layout, params);
        texture_ = surface ? context.renderer.CreateTexture(surface) : Texture{};
        if (surface) SDL_FreeSurface(surface);
        bodyPx_ = {layout.width, layout.height};
        drawn_ = key;
        hasDrawn_ = true;
        ++rasterCount_;
    }
    if (!texture_) return;

    const float bodyW = bodyPx_.x / s, bodyH = bodyPx_.y / s;
    // The slack between rectangle and body is shared out by the alignment. With y up, a 40 unit
    // body in a 100 unit rectangle starts 60 above the bottom for an upper anchor, 30 for a middle
    // one and 0 for a lower one.
    float bx = r.x + (r.width - bodyW) * AlignX(alignment_);
    float by = r.y + (r.height - bodyH) * (1 - AlignFromTop(alignment_));
    Quad q;
    q.center = map.Map({bx + bodyW / 2, by + bodyH / 2});
    // The texture was rasterised at the horizontal scale, so only its height needs correcting: at
    // scales 2 and 3 a 40 pixel texture is drawn 60 high. Its outline margin spreads evenly around
    // the body's centre.
    q.size = {static_cast<float>(texture_.Width()), static_cast<float>(texture_.Height()) * map.ScaleY() / s};
    q.rotation = map.AngleDegrees();
    if (map.IsAxisAligned()) {
        // Whole pixels keep the glyphs as sharp as they were rasterised.
        Vector2 corner{std::round(q.center.x - q.size.x / 2), std::round(q.center.y - q.size.y / 2)};
        q.center = corner + q.size / 2;
    }
    Color tint = TransitionTint();
    // The glyph colours are already in the texture; multiplying by the label's own colour here
    // would apply it twice.
    q.tint = {tint.r, tint.g, tint.b, c.a};
    context.renderer.DrawQuad(texture_, q);
}

}  // namespace engine::ui
