/*
 * Paints the box from back to front: wooden frame, pale interior, stripes, then the dashed fail
 * line. Every edge comes from BoxLayout through the camera, the same constants that place the
 * colliders, so picture and physics move together.
 */
#include "gameplay/board/BoxArt.hpp"

#include "core/art/Palette.hpp"
#include "core/art/ProceduralArt.hpp"
#include "engine/render/Renderer2D.hpp"
#include "gameplay/board/BoardTemplates.hpp"

namespace vorel {

void BoxArt::Draw(engine::Renderer2D& r, const engine::OrthoCamera& view) {
    using L = BoxLayout;
    using engine::Color;
    const float t = L::kWallThickness;
    const engine::Vector2 lo = view.WorldToScreen({-L::kInnerHalfWidth - t, L::kFloorTop - t});
    const engine::Vector2 hi = view.WorldToScreen({L::kInnerHalfWidth + t, L::kWallTop});
    const engine::Rect frame{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    ProceduralArt art(r);
    r.DrawNineSlice(
        art.Panel({palette::kBoardWood, Color::FromHex(0xB97B3C), Color::FromHex(0x8A5426), 28, 4, 10, true}), frame);
    const engine::Vector2 in0 = view.WorldToScreen({-L::kInnerHalfWidth, L::kFloorTop});
    const engine::Vector2 in1 = view.WorldToScreen({L::kInnerHalfWidth, L::kWallTop});
    const engine::Rect inside{in0.x, in0.y, in1.x - in0.x, in1.y - in0.y};
    r.FillRoundedRect(inside, 18, Color::FromHex(0xFFF1D2));
    const float stripe = view.PixelsPerUnit() * 0.5f;
    // Stripes are half a world unit high with equal gaps, from the floor up. With 10.9 units of
    // height they start at 0, 1 and so on to 10; one at 11 would fail the test.
    for (float y = inside.y; y + stripe * 0.5f < inside.y + inside.height; y += stripe * 2)
        r.FillRect({inside.x, y, inside.width, stripe}, Color::FromHex(0xFBE6C0).WithAlpha(0.6f));
    const float failY = view.WorldToScreen({0, L::kFailLineY}).y;
    // Dashes of 14 with gaps of 12, in screen units, so they do not scale with the camera as the
    // stripes do. The test drops a dash that would reach the right edge.
    for (float x = inside.x + 8; x + 14 < inside.x + inside.width; x += 26)
        r.DrawLine({x, failY}, {x + 14, failY}, 4, palette::kRed.WithAlpha(0.7f));
}

}  // namespace vorel
