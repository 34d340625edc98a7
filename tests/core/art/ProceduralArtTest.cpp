// The game's art: panels as nine-slices, pieces by theme, the texture cache behind them.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/art/FruitPieceTheme.hpp"
#include "core/art/ProceduralArt.hpp"
#include "engine/render/PixelProbe.hpp"
#include "engine/render/Renderer2D.hpp"

namespace vorel {
namespace {

using engine::Color;
using engine::Rect;
using engine::Renderer2D;
using engine::Texture;
using render_test::FromColor;
using render_test::Near;
using render_test::PixelAt;
using render_test::Rgb;

std::unique_ptr<Renderer2D> Headless(int w, int h) {
    engine::RendererOptions o;
    o.headless = true;
    o.width = w;
    o.height = h;
    o.aspect = static_cast<float>(w) / h;  // the whole surface is the logical area
    o.drawHeadless = true;
    return Renderer2D::Create(o);
}

Rgb RgbOf(Color c) {
    return FromColor(c.r, c.g, c.b);
}

TEST(ArtPanel, FillsTheRectWithItsFaceAndShadowBelow) {
    auto r = Headless(400, 400);
    ASSERT_TRUE(r);
    ProceduralArt art(*r);
    auto style = PanelStyle::CreamPanel();
    engine::NineSlice panel = art.Panel(style);
    ASSERT_TRUE(panel.texture);
    const Color bg = Color::FromHex(0x8ED8F8);
    const Rect dest{50, 100, 300, 200};
    ASSERT_TRUE(r->BeginFrame(bg));
    r->DrawNineSlice(panel, dest);
    auto shot = r->ReadPixels();
    r->EndFrame();
    const Rgb bgRgb = RgbOf(bg);
    const Rgb face = RgbOf(style.fill);
    // The stretched centre and the middle of each edge band show the face.
    EXPECT_TRUE(Near(PixelAt(shot.get(), 200, 200), face, 3)) << PixelAt(shot.get(), 200, 200);
    EXPECT_TRUE(Near(PixelAt(shot.get(), 70, 200), face, 3)) << PixelAt(shot.get(), 70, 200);
    // The outline sits on the rect's edge.
    EXPECT_TRUE(Near(PixelAt(shot.get(), 51, 200), RgbOf(style.rim), 20)) << PixelAt(shot.get(), 51, 200);
    // Just below the body the shadow darkens the background; far away it is untouched.
    const Rgb under = PixelAt(shot.get(), 200, 97);
    EXPECT_LT(under.r + under.g + under.b, bgRgb.r + bgRgb.g + bgRgb.b - 15) << under;
    EXPECT_TRUE(Near(PixelAt(shot.get(), 200, 40), bgRgb, 0));
    EXPECT_TRUE(Near(PixelAt(shot.get(), 10, 200), bgRgb, 0));
}

TEST(ArtPanel, SmallerThanItsCornersShrinksThem) {
    auto r = Headless(200, 200);
    ASSERT_TRUE(r);
    ProceduralArt art(*r);
    engine::NineSlice panel = art.Panel(PanelStyle::OrangeButton());
    ASSERT_TRUE(r->BeginFrame(Color::Black()));
    r->DrawNineSlice(panel, {90, 90, 20, 20});
    auto shot = r->ReadPixels();
    r->EndFrame();
    // Nothing spills far past the (shadow-extended) rect.
    const float spill = panel.outset.left + 2;
    EXPECT_TRUE(Near(PixelAt(shot.get(), static_cast<int>(90 - spill - 4), 100), {0, 0, 0}, 0));
    EXPECT_TRUE(Near(PixelAt(shot.get(), static_cast<int>(110 + spill + 4), 100), {0, 0, 0}, 0));
}

TEST(ArtPieces, AreMadeOncePerThemeIndexAndSize) {
    auto r = Headless(32, 32);
    ASSERT_TRUE(r);
    ProceduralArt art(*r);
    const PieceTheme& fruit = FruitPieceTheme::Instance();
    Texture p1 = art.Piece(fruit, 3, 64);
    ASSERT_TRUE(p1);
    EXPECT_EQ(art.Piece(fruit, 3, 64), p1);
    EXPECT_FALSE(art.Piece(fruit, 3, 65) == p1);
    EXPECT_FALSE(art.Piece(fruit, 4, 64) == p1);
    EXPECT_FALSE(art.Piece(fruit, fruit.PieceCount(), 64));  // no such fruit
    EXPECT_FALSE(art.Piece(fruit, -1, 64));
    EXPECT_FALSE(art.Piece(fruit, 3, 0));
}

// A theme of its own: marks on the body stay inside it, top marks go where they are painted.
class SquareMarks final : public PieceTheme {
public:
    std::string_view Key() const override { return "squares"; }
    int PieceCount() const override { return 2; }
    std::string_view PieceName(int) const override { return "Square"; }
    Color PieceColor(int) const override { return Color::FromHex(0x2040C0); }
    void PaintBodyMarks(cairo_t* cr, int) const override {
        cairo_set_source_rgb(cr, 1, 0, 0);
        cairo_paint(cr);
    }
    void PaintTopMarks(cairo_t* cr, int) const override {
        cairo_rectangle(cr, 0, 0, 0.1, 0.1);
        cairo_set_source_rgb(cr, 0, 1, 0);
        cairo_fill(cr);
    }
};

TEST(ArtPieces, ThemeMarksOnTheBodyAreClippedToItAndTopMarksAreNot) {
    auto r = Headless(200, 200);
    ASSERT_TRUE(r);
    ProceduralArt art(*r);
    const SquareMarks theme;
    Texture piece = art.Piece(theme, 1, 100);
    ASSERT_TRUE(piece);
    EXPECT_FALSE(art.Piece(theme, 1, 100) == art.Piece(FruitPieceTheme::Instance(), 1, 100)) << "keyed by theme";
    ASSERT_TRUE(r->BeginFrame(Color::Black()));
    r->DrawSprite(piece, {100, 100}, {100, 100});
    auto shot = r->ReadPixels();
    r->EndFrame();
    // Lower right of the centre, away from the gloss: the body mark's red.
    const Rgb body = PixelAt(shot.get(), 112, 88);
    EXPECT_GT(body.r, 150) << body;
    EXPECT_LT(body.b, 100) << body;
    // The top mark in the texture's upper-left corner, outside the body.
    EXPECT_TRUE(Near(PixelAt(shot.get(), 55, 145), {0, 255, 0}, 10)) << PixelAt(shot.get(), 55, 145);
    // The opposite corner: outside the body, no mark, nothing drawn.
    EXPECT_TRUE(Near(PixelAt(shot.get(), 146, 54), {0, 0, 0}, 0)) << PixelAt(shot.get(), 146, 54);
}

}  // namespace
}  // namespace vorel
