/*
 * Draws small UI scenes into an off-screen frame and checks single pixels, counts of matching
 * pixels, raster counts and preferred text sizes. The fixture builds a renderer, then a text
 * renderer on it, then a UI renderer over the scene world and that text renderer; each test adds
 * images or texts under one canvas, and Render() turns the world's present state into a pixel
 * surface. Positions are canvas units measured from the parent's centre with y up, two units to a
 * pixel, so the probe coordinates follow from the layout numbers: after moving or resizing an
 * object, work its probes out again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../render/PixelProbe.hpp"
#include "../render/RenderTestKit.hpp"
#include "UiTestKit.hpp"
#include "engine/render/Renderer2D.hpp"
#include "engine/render/TextRenderer.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectMask2D.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiRenderer.hpp"

namespace {

using engine::Color;
using engine::Vector2;
using engine::ui::Image;
using engine::ui::ImageType;
using engine::ui::Text;
using render_test::FromColor;
using render_test::Near;
using render_test::PixelAt;
using render_test::Rgb;

// The colours of the sample screen.
const Color kSky = Color::FromHex(0x8ED8F8);
const Color kCream = Color::FromHex(0xFFF3D6);
const Color kCreamRim = Color::FromHex(0xD9A867);
const Color kOrange = Color::FromHex(0xFF9226);
const Color kOrangeDark = Color::FromHex(0xC95A0C);
const Color kBrown = Color::FromHex(0x5B3820);
const Color kGreen = Color::FromHex(0x63C23C);

Rgb RgbOf(Color c) {
    return FromColor(c.r, c.g, c.b);
}

// A 540 x 960 off-screen frame: the 1080 x 1920 canvas at half scale,
// canvas (0, 0) at screen (270, 480).
class UiRenderTest : public testing::Test {
protected:
    void SetUp() override {
        engine::RendererOptions o;
        o.headless = true;
        o.width = 540;
        o.height = 960;
        o.aspect = 540.0f / 960.0f;
        o.drawHeadless = true;
        renderer_ = engine::Renderer2D::Create(o);
        // The lines below dereference renderer_, so a failed creation has to end the set-up here.
        ASSERT_TRUE(renderer_);
        text_ = std::make_unique<engine::TextRenderer>(*renderer_);
        ui_ = std::make_unique<engine::ui::UiRenderer>(world_.Scenes(), *text_);
        canvas_ = &world_.MakeCanvas("MainSceneCanvas", 0);
    }
    void TearDown() override {
        // ui_ was built on *text_ and text_ on *renderer_, so they are released in the reverse
        // order, while renderer_ still exists.
        ui_.reset();
        text_.reset();
    }

    // pos runs from the parent's centre to the image's centre, because Box puts anchors and pivot
    // at 0.5. Offsets add up through the parents: the Play button at y -380 in a panel at y 100
    // lies at canvas y -280, which is screen y 480 - 140 = 340.
    Image& ImageAt(engine::Transform& parent, const std::string& name, Vector2 pos, Vector2 size) {
        return uitest::Box(parent, name, pos, size).GetGameObject().AddComponent<Image>();
    }
    Text& TextAt(engine::Transform& parent, const std::string& name, Vector2 pos, Vector2 size, std::string s) {
        Text& t = uitest::Box(parent, name, pos, size).GetGameObject().AddComponent<Text>();
        t.SetText(std::move(s));
        return t;
    }
    render_test::SurfacePtr Render() {
        // The clear to black makes an uncovered pixel read {0, 0, 0}, which the mask test relies
        // on. The pixels are read after the UI is drawn and before the frame is ended.
        renderer_->BeginFrame(Color::Black());
        ui_->Draw(*renderer_);
        auto shot = renderer_->ReadPixels();
        renderer_->EndFrame();
        return shot;
    }

    uitest::World world_;
    std::unique_ptr<engine::Renderer2D> renderer_;
    std::unique_ptr<engine::TextRenderer> text_;
    std::unique_ptr<engine::ui::UiRenderer> ui_;
    engine::ui::Canvas* canvas_ = nullptr;
};

TEST_F(UiRenderTest, PanelOutlinedTextAndRadialFillDrawWhereTheLayoutPutsThem) {
    engine::Transform& root = canvas_->GetTransform();
    Image& sky = ImageAt(root, "Sky", {0, 0}, {0, 0});
    sky.GetRectTransform()->Stretch();
    sky.SetColor(kSky);

    Image& panel = ImageAt(root, "Panel", {0, 100}, {900, 1100});
    panel.SetSprite(render_test::TestPanel(*renderer_, kCream, kCreamRim));
    panel.SetType(ImageType::Sliced);
    engine::Transform& p = panel.GetTransform();

    Text& title = TextAt(p, "Title", {0, 430}, {860, 140}, "LEVEL COMPLETE");
    title.SetFontSize(84);
    title.SetBold(true);
    title.SetOutlineWidth(8);
    title.SetOutlineColor(kBrown);
    Text& score = TextAt(p, "Score", {0, 280}, {860, 100}, "Score <b><color=#FF9226>1250</color></b>");
    score.SetFontSize(64);
    score.SetColor(kBrown);

    // A timer ring: a quarter filled clockwise from the top.
    Image& ring = ImageAt(p, "Timer", {0, -60}, {300, 300});
    ring.SetSprite(render_test::TestDisc(*renderer_, 256));
    ring.SetType(ImageType::Filled);
    ring.SetFillMethod(engine::ui::FillMethod::Radial360);
    ring.SetFillOrigin(engine::ui::Origin360::Top);
    ring.SetFillAmount(0.25f);
    ring.SetColor(kGreen);
    for (int i = 0; i < 3; ++i) {
        Image& star = ImageAt(p, "Star", {-260.0f + 260.0f * static_cast<float>(i), 150}, {150, 150});
        star.SetSprite(render_test::TestStar(*renderer_, 128));
        star.SetPreserveAspect(true);
        if (i == 2) star.SetColor({0.35f, 0.35f, 0.35f, 0.6f});  // the star not earned
    }

    Image& button = ImageAt(p, "Play", {0, -380}, {520, 170});
    button.SetSprite(render_test::TestPanel(*renderer_, kOrange, kOrangeDark));
    button.SetType(ImageType::Sliced);
    Text& label = TextAt(button.GetTransform(), "Label", {0, 4}, {500, 150}, "PLAY");
    label.SetFontSize(72);
    label.SetBold(true);
    label.SetOutlineWidth(6);
    label.SetOutlineColor(kOrangeDark);

    renderer_->RequestScreenshot(std::string(VOREL_BINARY_DIR) + "/ui_sample.png");
    auto shot = Render();
    ASSERT_TRUE(shot);

    // The panel covers screen x 45 to 495 and y 255 to 805, so (8, 8) shows bare sky and (60, 470)
    // lies 15 pixels inside the panel's left edge, on its cream fill.
    EXPECT_TRUE(Near(PixelAt(shot.get(), 8, 8), RgbOf(kSky), 3));
    EXPECT_TRUE(Near(PixelAt(shot.get(), 60, 470), RgbOf(kCream), 6)) << PixelAt(shot.get(), 60, 470);
    // Ring centre at screen (270, 500), radius 75: probe well inside it.
    const int cx = 270, cy = 500;
    // A quarter clockwise from the top fills the side where x and y both grow. The cream behind
    // has green 243 and would pass the first check; its red of 255 is what the second one rejects.
    EXPECT_GT(PixelAt(shot.get(), cx + 25, cy + 25).g, 150) << PixelAt(shot.get(), cx + 25, cy + 25);
    EXPECT_LT(PixelAt(shot.get(), cx + 25, cy + 25).r, 150);
    for (Vector2 d : {Vector2{-25, 25}, Vector2{-25, -25}, Vector2{25, -25}}) {
        Rgb px = PixelAt(shot.get(), cx + static_cast<int>(d.x), cy + static_cast<int>(d.y));
        EXPECT_TRUE(Near(px, RgbOf(kCream), 6)) << "unfilled quarter " << d.x << "," << d.y << " " << px;
    }
    // The title: white letters inside a brown outline, in its band (screen y 690..760).
    int white = 0, brown = 0;
    // The stars reach up only to about y 643, so none of their pixels are counted as letters.
    for (int y = 690; y < 760; ++y) {
        for (int x = 60; x < 480; ++x) {
            Rgb px = PixelAt(shot.get(), x, y);
            white += Near(px, {255, 255, 255}, 12) ? 1 : 0;
            brown += Near(px, RgbOf(kBrown), 12) ? 1 : 0;
        }
    }
    EXPECT_GT(white, 500);
    EXPECT_GT(brown, 500);
    // The rich part of the score is orange, the rest brown (band around screen y 670).
    int orange = 0;
    // The orange Play button ends near y 383, so orange found in this band comes from the color
    // tag in the score text.
    for (int y = 650; y < 690; ++y) {
        for (int x = 270; x < 400; ++x) orange += Near(PixelAt(shot.get(), x, y), RgbOf(kOrange), 14) ? 1 : 0;
    }
    EXPECT_GT(orange, 100);
}

TEST_F(UiRenderTest, GroupsFadeMasksClipAndLabelsRasteriseOnlyOnChange) {
    engine::Transform& root = canvas_->GetTransform();
    auto& viewport = uitest::Box(root, "Viewport", {0, 0}, {400, 400});
    viewport.GetGameObject().AddComponent<engine::ui::RectMask2D>();
    Image& content = ImageAt(viewport.GetTransform(), "Content", {0, 0}, {1000, 200});
    content.SetColor(Color::Red());
    Text& label = TextAt(root, "Label", {0, 600}, {800, 120}, "123");

    auto shot = Render();
    EXPECT_TRUE(Near(PixelAt(shot.get(), 270, 480), {255, 0, 0}, 2));
    // The content is 500 pixels wide and reaches x 520, while the viewport ends at x 370. Black at
    // x 420 therefore comes from the mask and not from the content's own edge.
    EXPECT_TRUE(Near(PixelAt(shot.get(), 270 + 150, 480), {0, 0, 0}, 2)) << "outside the mask";
    EXPECT_EQ(label.RasterCount(), 1);
    Render();
    EXPECT_EQ(label.RasterCount(), 1);
    label.SetText("124");
    label.SetColor(label.GetColor().WithAlpha(0.5f));  // alpha is applied at draw, no new raster
    Render();
    EXPECT_EQ(label.RasterCount(), 2);
    Render();
    EXPECT_EQ(label.RasterCount(), 2);

    auto& group = viewport.GetGameObject().AddComponent<engine::ui::CanvasGroup>();
    group.SetAlpha(0.5f);
    shot = Render();
    // The group sits on the viewport and fades the content beneath it: red 255 at alpha 0.5 over
    // black gives 128.
    EXPECT_TRUE(Near(PixelAt(shot.get(), 270, 480), {128, 0, 0}, 3)) << PixelAt(shot.get(), 270, 480);
    group.SetAlpha(0);
    shot = Render();
    EXPECT_TRUE(Near(PixelAt(shot.get(), 270, 480), {0, 0, 0}, 2));
}

TEST_F(UiRenderTest, TextPreferredSizeGrowsWithTextAndWraps) {
    Text& t = TextAt(canvas_->GetTransform(), "T", {0, 0}, {300, 100}, "Hi");
    t.SetFontSize(40);
    float shortW = t.PreferredWidth();
    t.SetText("Hi there, merge master");
    float longW = t.PreferredWidth();
    EXPECT_GT(shortW, 20);
    EXPECT_GT(longW, 2.5f * shortW);
    float oneLine = t.PreferredHeight();  // wraps at the rect's 300 units
    t.SetHorizontalOverflow(engine::ui::HorizontalWrapMode::Overflow);
    // oneLine was taken with wrapping on, so it is the height of the broken text; the same string
    // without wrapping must be clearly lower, here by a factor above 1.8.
    EXPECT_GT(oneLine, 1.8f * t.PreferredHeight());
    t.SetOutlineWidth(4);
    // An outline of 4 adds 4 units on the left and 4 on the right, hence 8.
    EXPECT_NEAR(t.PreferredWidth(), longW + 8, 1.0f);
}

}  // namespace
