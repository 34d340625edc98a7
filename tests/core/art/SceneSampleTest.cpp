/*
 * Renders a mock game frame and a sheet of the art offscreen, then checks chosen pixels.
 * SampleScene lays out the frame in screen pixels, apart from the pieces, which are placed in
 * metres and converted by a camera. The fixture makes the renderer first, because the art and text
 * helpers work on it, and both tests draw between BeginFrame and EndFrame. A screenshot is
 * requested before the frame and its file read after EndFrame, whereas ReadPixels is called while
 * the frame is still open. Screen y runs upward throughout, in drawing and in pixel checks alike.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/art/FruitPieceTheme.hpp"
#include "core/art/Palette.hpp"
#include "core/art/ProceduralArt.hpp"
#include "engine/render/OrthoCamera.hpp"
#include "engine/render/PixelProbe.hpp"
#include "engine/render/Renderer2D.hpp"
#include "engine/render/TextRenderer.hpp"

namespace {

using engine::Color;
using engine::Rect;
using engine::Renderer2D;
using engine::TextStyle;
using engine::Vector2;
using render_test::Near;
using render_test::PixelAt;
using render_test::Rgb;
using vorel::FaceExpression;
using vorel::FruitPieceTheme;
using vorel::IconKind;
using vorel::ProceduralArt;
namespace palette = vorel::palette;

Rgb ToRgb(Color c) {
    return render_test::FromColor(c.r, c.g, c.b);
}

std::string OutPath(const std::string& name) {
    return std::string(VOREL_BINARY_DIR) + "/" + name;
}

void VerticalGradient(Renderer2D& r, Rect rect, Color bottom, Color top) {
    // Scales each channel from 0..1 to 0..255 and fixes alpha at 255, so the gradient covers
    // whatever lies under it.
    auto v = [](float x, float y, Color c) {
        return SDL_Vertex{
            {x, y},
            {static_cast<Uint8>(c.r * 255), static_cast<Uint8>(c.g * 255), static_cast<Uint8>(c.b * 255), 255},
            {0, 0}};
    };
    // Two triangles share the diagonal from corner 0 to corner 2. With an empty texture the vertex
    // colours alone are blended, bottom to top.
    r.DrawGeometry({},
                   {v(rect.x, rect.y, bottom), v(rect.x + rect.width, rect.y, bottom),
                    v(rect.x + rect.width, rect.y + rect.height, top), v(rect.x, rect.y + rect.height, top)},
                   {0, 1, 2, 0, 2, 3});
}

// Used as the sprite size, this draws a texture at one texel per pixel, without scaling.
Vector2 Size(const engine::Texture& t) {
    return {static_cast<float>(t.Width()), static_cast<float>(t.Height())};
}

void Label(Renderer2D& r, engine::TextRenderer& text, const std::string& s, Vector2 at, const TextStyle& style) {
    auto t = text.RenderLabel(s, style);
    r.DrawSprite(t, at, Size(t));
}

// The icon is a square of 62% of the button's height: 68 gives 42.16, cut to 42 px. It sits 3 px
// above the centre.
void Button(Renderer2D& r, ProceduralArt& art, const vorel::PanelStyle& style, Rect rect, IconKind icon) {
    r.DrawNineSlice(art.Panel(style), rect, Color::White(), 0.7f);
    auto t = art.Icon(icon, static_cast<int>(rect.height * 0.62f));
    r.DrawSprite(t, rect.Center() + Vector2{0, 3}, Size(t));
}

struct Piece {
    // Index into kBodyRadius, so it must stay within 0..10.
    int fruit;
    Vector2 worldPos;  // metres on the board
    float rotation;
    FaceExpression face;
};

// A frame of the game: HUD panel, the box with fruit pieces, buttons.
struct SampleScene {
    // Piece radii in metres, smallest to largest.
    static constexpr float kBodyRadius[11] = {0.2f,  0.25f, 0.31f, 0.37f, 0.44f, 0.51f,
                                              0.58f, 0.65f, 0.73f, 0.82f, 0.93f};
    Rect scorePanel{24, 808, 492, 128};
    Rect board{34, 110, 472, 640};
    // The pixel test scans the row at this height for the score's colours, so the check moves
    // along with the text.
    Vector2 scoreAt{270, 866};

    void Draw(Renderer2D& r, ProceduralArt& art, engine::TextRenderer& text) const {
        VerticalGradient(r, {0, 0, 540, 960}, palette::kSkyBottom, palette::kSkyTop);

        // The box: wooden frame, warm inside, a dashed fail line.
        r.DrawNineSlice(art.Panel({palette::kBoardWood, engine::Color::FromHex(0xB97B3C),
                                   engine::Color::FromHex(0x8A5426), 28, 4, 10, true}),
                        board);
        // Inset by 14 at the sides and top and by 20 at the bottom, giving x 48, y 130, width 444
        // and height 606, with the top edge at 736.
        Rect inside{board.x + 14, board.y + 20, board.width - 28, board.height - 34};
        r.FillRoundedRect(inside, 18, Color::FromHex(0xFFF1D2));
        // Stripes, fail line and pieces are cut off at the box's inside. The clip must be popped
        // before the HUD, which lies outside it.
        r.PushClip(inside);
        for (float y = inside.y; y < inside.y + inside.height; y += 48)
            r.FillRect({inside.x, y, inside.width, 24}, Color::FromHex(0xFBE6C0).WithAlpha(0.6f));
        const float failY = inside.y + inside.height - 100;
        for (float x = inside.x + 8; x < inside.x + inside.width; x += 26)
            r.DrawLine({x, failY}, {x + 14, failY}, 4, palette::kRed.WithAlpha(0.7f));

        // Pieces, placed with an orthographic camera over the box (96 px per metre).
        engine::OrthoCamera cam;
        // Half the visible height in metres: 960 px over 10 m gives the 96 px per metre.
        cam.orthographicSize = 5;
        cam.position = {0, -0.45f};
        // Drawn in this order, so later pieces cover earlier ones where they overlap.
        const Piece pieces[] = {
            {10, {-1.4f, -3.03f}, 8, FaceExpression::Happy}, {9, {0.55f, -3.15f}, -12, FaceExpression::Idle},
            {7, {1.65f, -1.8f}, 20, FaceExpression::Angry},  {8, {-0.55f, -1.55f}, 18, FaceExpression::Blink},
            {6, {-1.85f, -1.35f}, -6, FaceExpression::Idle}, {5, {0.75f, -0.6f}, 0, FaceExpression::Idle},
            {4, {-1.1f, -0.3f}, -25, FaceExpression::Happy}, {3, {1.85f, -0.55f}, 30, FaceExpression::Idle},
            {2, {-0.2f, 0.1f}, 0, FaceExpression::Blink},    {1, {-1.9f, -0.15f}, 10, FaceExpression::Idle},
            {0, {1.35f, 0.05f}, 0, FaceExpression::Happy},   {2, {0.45f, 0.25f}, 12, FaceExpression::Idle},
        };
        for (const auto& p : pieces) DrawPiece(r, art, cam, p);
        // The piece about to drop, with its guide.
        Vector2 next{270 + 0.3f * cam.PixelsPerUnit(), inside.y + inside.height - 50};
        // With the piece at y 686 the dashes start at 636 and step down by 22 while above 600,
        // which makes two, at 636 and 614.
        for (float y = next.y - 50; y > 600; y -= 22)
            r.FillRoundedRect({next.x - 2, y - 6, 4, 12}, 2, Color::White().WithAlpha(0.85f));
        // The position was worked out in pixels, but DrawPiece expects metres and converts back,
        // hence the round trip.
        DrawPiece(r, art, cam, {3, cam.ScreenToWorld(next), 0, FaceExpression::Idle});
        r.PopClip();

        // HUD: score panel, coins, buttons.
        r.DrawNineSlice(art.Panel(vorel::PanelStyle::CreamPanel()), scorePanel);
        TextStyle small{22, engine::FontStyle::Bold, palette::kTextBrown};
        Label(r, text, "SCORE", {270, 914}, small);
        TextStyle big{52, engine::FontStyle::Bold, Color::White(), 0, 4, palette::kTextBrown};
        Label(r, text, "12,480", scoreAt, big);
        auto coin = art.Icon(IconKind::Coin, 40);
        r.DrawSprite(coin, {70, 894}, Size(coin));
        Label(r, text, "250", {70, 856}, TextStyle{24, engine::FontStyle::Bold, palette::kTextBrown});
        auto trophy = art.Icon(IconKind::Trophy, 40);
        r.DrawSprite(trophy, {470, 894}, Size(trophy));
        Label(r, text, "30,120", {470, 856}, TextStyle{20, engine::FontStyle::Bold, palette::kTextBrown});

        Button(r, art, vorel::PanelStyle::OrangeButton(), {24, 24, 72, 68}, IconKind::Pause);
        Button(r, art, vorel::PanelStyle::TealButton(), {444, 24, 72, 68}, IconKind::Settings);
        Button(r, art, vorel::PanelStyle::TealButton(), {176, 24, 72, 68}, IconKind::Retry);
        Button(r, art, vorel::PanelStyle::OrangeButton(), {292, 24, 72, 68}, IconKind::Home);
        auto bomb = art.Icon(IconKind::Bomb, 44);
        r.DrawSprite(bomb, {134, 58}, Size(bomb));
        auto star = art.Icon(IconKind::Star, 44);
        r.DrawSprite(star, {406, 58}, Size(star));
    }

    static void DrawPiece(Renderer2D& r, ProceduralArt& art, const engine::OrthoCamera& cam, const Piece& p) {
        float bodyPx = kBodyRadius[p.fruit] * 2 * cam.PixelsPerUnit();
        // The body fills just a fraction of its texture, so the texture is made larger by that
        // factor to give the body its true size. Fruit 10 has a body of 0.93 * 2 * 96 = 178.56 px.
        int texPx = static_cast<int>(std::lround(bodyPx / ProceduralArt::kPieceBodyFraction));
        Vector2 at = cam.WorldToScreen(p.worldPos);
        auto body = art.Piece(FruitPieceTheme::Instance(), p.fruit, texPx);
        auto face = art.Face(p.face, texPx);
        r.DrawSprite(body, at, Size(body), p.rotation);
        // Drawn after the body with the same size, centre and rotation, so the face lies on top
        // and turns with the piece.
        r.DrawSprite(face, at, Size(face), p.rotation);
    }
};

class SceneSample : public testing::Test {
protected:
    void SetUp() override {
        engine::RendererOptions o;
        o.headless = true;
        renderer_ = Renderer2D::Create(o);
        // A fatal failure here keeps the test body from running, so the tests can use the renderer
        // without checking it again.
        ASSERT_TRUE(renderer_);
        art_ = std::make_unique<ProceduralArt>(*renderer_);
        text_ = std::make_unique<engine::TextRenderer>(*renderer_);
    }
    // Declared before the two helpers that were built on it, so it is destroyed after them.
    std::unique_ptr<Renderer2D> renderer_;
    std::unique_ptr<ProceduralArt> art_;
    std::unique_ptr<engine::TextRenderer> text_;
};

TEST_F(SceneSample, RendersOffscreenToAPngWithTheExpectedColours) {
    const std::string path = OutPath("render_sample.png");
    SampleScene scene;
    renderer_->RequestScreenshot(path);
    ASSERT_TRUE(renderer_->BeginFrame(palette::kSkyTop));
    scene.Draw(*renderer_, *art_, *text_);
    renderer_->EndFrame();

    auto png = render_test::LoadPng(path);
    ASSERT_TRUE(png);
    ASSERT_EQ(png->w, 540);
    ASSERT_EQ(png->h, 960);
    // Sky between the box and the HUD, near the top of the gradient.
    Rgb sky = PixelAt(png.get(), 8, 780);
    // The point lies left of the box and the panel, between their heights. 780 of 960 is 0.8125 of
    // the way from the bottom colour to the top one.
    EXPECT_TRUE(Near(sky, ToRgb(Color::Lerp(palette::kSkyBottom, palette::kSkyTop, 780 / 960.0f)), 6)) << sky;
    // The panel's face around the score.
    EXPECT_TRUE(Near(PixelAt(png.get(), 160, 830), ToRgb(palette::kCream), 4)) << PixelAt(png.get(), 160, 830);
    // The score: white glyphs ringed by the brown outline.
    int white = 0, brown = 0;
    // Counts matches along 200 columns through the middle of the score, so the check does not
    // depend on where a given digit falls. Each Near adds 0 or 1.
    for (int x = 170; x < 370; ++x) {
        Rgb c = PixelAt(png.get(), x, static_cast<int>(scene.scoreAt.y));
        white += Near(c, {255, 255, 255}, 10);
        brown += Near(c, ToRgb(palette::kTextBrown), 14);
    }
    EXPECT_GT(white, 10);
    EXPECT_GT(brown, 10);
    // The watermelon (lower left) reads green.
    Rgb melon = PixelAt(png.get(), 110, 200);
    // Piece 10 is centred near (136, 232) with a radius of about 89 px, so the sample lies well
    // inside it. Comparing channels leaves room for shading.
    EXPECT_GT(melon.g, melon.r + 40) << melon;
    EXPECT_GT(melon.g, melon.b + 40) << melon;
    // The orange pause button's face.
    Rgb button = PixelAt(png.get(), 36, 80);
    EXPECT_TRUE(Near(button, ToRgb(palette::kOrange), 30)) << button;
}

// Every piece, face and icon, for a look at the art; each must put ink on the sheet.
TEST_F(SceneSample, ArtSheetDrawsEveryPieceFaceAndIcon) {
    renderer_->RequestScreenshot(OutPath("render_art_sheet.png"));
    ASSERT_TRUE(renderer_->BeginFrame(palette::kSkyBottom));
    struct Cell {
        Vector2 at;
        engine::Texture tex;
        const char* what;
    };
    std::vector<Cell> cells;
    for (int i = 0; i < 11; ++i) {
        // Four to a row, 140 px apart, with rows going down: piece 10 is in column 2 of row 2, at
        // (340, 600).
        Vector2 at{60.0f + (i % 4) * 140, 880.0f - (i / 4) * 140};
        auto piece = art_->Piece(FruitPieceTheme::Instance(), i, 120);
        // The faces repeat after eight, so pieces 8 to 10 show the first three again.
        auto face = art_->Face(static_cast<FaceExpression>(i % 8), 120);
        renderer_->DrawSprite(piece, at, Size(piece));
        renderer_->DrawSprite(face, at, Size(face));
        cells.push_back({at, piece, palette::kFruitNames[i]});
    }
    for (int i = 0; i < vorel::kIconKindCount; ++i) {
        Vector2 at{40.0f + (i % 8) * 66, 420.0f - (i / 8) * 70};
        auto kind = static_cast<IconKind>(i);
        if (ProceduralArt::IsTintableIcon(kind)) {
            renderer_->DrawNineSlice(art_->Panel(vorel::PanelStyle::TealButton()), {at.x - 30, at.y - 30, 60, 60},
                                     Color::White(), 0.5f);
        }
        auto icon = art_->Icon(kind, 52);
        renderer_->DrawSprite(icon, at, Size(icon));
        cells.push_back({at, icon, "icon"});
    }
    renderer_->DrawNineSlice(art_->Panel(vorel::PanelStyle::CreamPanel()), {40, 30, 200, 120});
    renderer_->DrawNineSlice(art_->Panel(vorel::PanelStyle::OrangeButton()), {280, 80, 220, 70});
    renderer_->DrawNineSlice(art_->Panel(vorel::PanelStyle::TealButton()), {280, 20, 220, 50}, Color::White(), 0.6f);
    // Taken before EndFrame, so the checks need no file; the PNG is there for looking at.
    auto shot = renderer_->ReadPixels();
    renderer_->EndFrame();
    Rgb bg = ToRgb(palette::kSkyBottom);
    for (const auto& c : cells) {
        ASSERT_TRUE(c.tex) << c.what;
        // Samples an 11 by 11 grid around the centre, 121 points at 4 px spacing. More than 20
        // must differ from the background, so a few stray pixels do not count as a drawing.
        int ink = 0;
        for (int dy = -20; dy <= 20; dy += 4)
            for (int dx = -20; dx <= 20; dx += 4)
                ink += !Near(PixelAt(shot.get(), static_cast<int>(c.at.x) + dx, static_cast<int>(c.at.y) + dy), bg, 8);
        EXPECT_GT(ink, 20) << c.what << " at " << c.at.x << "," << c.at.y;
    }
}

}  // namespace
