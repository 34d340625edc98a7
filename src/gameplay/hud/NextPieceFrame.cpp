/*
 * Draws the ring as stacked discs, back to front, then the label beside it. All sizes derive from
 * Radius times the view's pixels per unit, so the frame keeps its proportions at any zoom. The
 * label's texture is kept between draws and made again only when its pixel size changes.
 */
#include "gameplay/hud/NextPieceFrame.hpp"

#include <cmath>

#include "core/art/Palette.hpp"
#include "engine/render/Renderer2D.hpp"
#include "engine/render/TextRenderer.hpp"
#include "engine/scene/Transform.hpp"

namespace vorel {

namespace {
constexpr engine::Color kWood = engine::Color::FromHex(0xB97B3C);
constexpr engine::Color kWoodDark = engine::Color::FromHex(0x8A5426);
}  // namespace

void NextPieceFrame::Draw(engine::Renderer2D& r, const engine::OrthoCamera& view) {
    const float ppu = view.PixelsPerUnit();
    const engine::Vector3 p = GetTransform().Position();
    const engine::Vector2 at = view.WorldToScreen({p.x, p.y});
    const float outer = Radius * ppu;
    // The shadow goes first, slightly larger and lower, so only its edge shows past the rim.
    r.FillCircle(at + engine::Vector2{0, -outer * 0.07f}, outer * 1.02f, engine::Color::Black().WithAlpha(0.12f));
    r.FillCircle(at, outer, kWood);
    r.FillCircle(at, outer * 0.86f, palette::kCream);
    r.DrawCircle(at, outer * 0.86f, std::max(2.0f, outer * 0.04f), kWoodDark.WithAlpha(0.5f));

    if (Label.empty()) return;
    // With an outer radius of 105 pixels this gives 44; tiny views stop at 8.
    const int px = std::max(8, static_cast<int>(std::lround(outer * 0.42f)));
    if (!label_ || px != labelPx_) {
        engine::TextStyle style{px, engine::FontStyle::Bold, engine::Color::White(),
                                0,  std::max(2, px / 7),     palette::kTextBrown};
        label_ = text_.RenderLabel(Label, style);
        labelPx_ = px;
    }
    // A label that could not be made is skipped here and tried again on the next draw.
    if (!label_) return;
    const engine::Vector2 size{static_cast<float>(label_.Width()), static_cast<float>(label_.Height())};
    // Beside the frame, on the side facing the middle of the screen.
    r.DrawSprite(label_, at - engine::Vector2{outer + size.x * 0.5f + outer * 0.15f, 0}, size);
}

}  // namespace vorel
