// The game's art: panels as nine-slices, pieces by theme, the texture cache behind them.

#include <gtest/gtest.h>

#include <string>

#include "core/art/FruitPieceTheme.hpp"
#include "core/art/ProceduralArt.hpp"
#include "engine/render/PanelCheck.hpp"
#include "engine/render/PixelProbe.hpp"
#include "engine/render/RenderTestKit.hpp"
#include "engine/render/Renderer2D.hpp"

namespace vorel {
namespace {

using engine::Color;
using engine::Texture;
using render_test::Headless;
using render_test::Near;
using render_test::PixelAt;
using render_test::Rgb;

TEST(ArtPanel, FillsTheRectWithItsFaceAndShadowBelow) {
    auto r = Headless(400, 400);
    ASSERT_TRUE(r);
    ProceduralArt art(*r);
    for (const PanelStyle& style : {PanelStyle::CreamPanel(), PanelStyle::OrangeButton(), PanelStyle::TealButton()}) {
        SCOPED_TRACE(static_cast<int>(style.fill.r * 255));
        engine::NineSlice panel = art.Panel(style);
        ASSERT_TRUE(panel.texture);
        render_test::ExpectPanelOverRect(*r, panel, style.fill, style.rim);
    }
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

TEST(ArtLoading, TheRingKeepsItsMiddleClearAndTheGradientRunsTopToBottom) {
    auto r = Headless(200, 200);
    ASSERT_TRUE(r);
    ProceduralArt art(*r);
    const Color red = Color::FromHex(0xFF0000);
    Texture ring = art.Ring(red, 100, 0.2f);
    Texture gradient = art.VerticalGradient(Color::FromHex(0x0000FF), Color::FromHex(0x00FF00), 100);
    ASSERT_TRUE(ring && gradient);
    EXPECT_EQ(art.Ring(red, 100, 0.2f), ring) << "made once";
    EXPECT_FALSE(art.Ring(red, 100, 0.1f) == ring);
    ASSERT_TRUE(r->BeginFrame(Color::Black()));
    r->DrawSprite(ring, {50, 100}, {100, 100});
    r->DrawSprite(gradient, {150, 100}, {100, 200});
    auto shot = r->ReadPixels();
    r->EndFrame();
    // Screen y up: the band near the ring's lower edge is red, the middle and the corner are clear.
    EXPECT_TRUE(Near(PixelAt(shot.get(), 50, 57), {255, 0, 0}, 12)) << PixelAt(shot.get(), 50, 57);
    EXPECT_TRUE(Near(PixelAt(shot.get(), 50, 100), {0, 0, 0}, 0)) << PixelAt(shot.get(), 50, 100);
    EXPECT_TRUE(Near(PixelAt(shot.get(), 3, 53), {0, 0, 0}, 0)) << PixelAt(shot.get(), 3, 53);
    EXPECT_TRUE(Near(PixelAt(shot.get(), 150, 198), {0, 0, 255}, 12)) << PixelAt(shot.get(), 150, 198);
    EXPECT_TRUE(Near(PixelAt(shot.get(), 150, 1), {0, 255, 0}, 12)) << PixelAt(shot.get(), 150, 1);
}

}  // namespace
}  // namespace vorel
