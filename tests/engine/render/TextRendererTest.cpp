/*
 * Exercises text drawing against a headless 256 x 128 renderer: font reuse, text measuring,
 * outlined glyphs and cached labels. The fixture builds the renderer first and hands it to the
 * text renderer, which each test then asks for fonts, sizes or label textures. Most checks compare
 * pointers or sizes; the outline test draws a label into a frame and reads the pixels back.
 */
#include <gtest/gtest.h>

#include <memory>

#include "PixelProbe.hpp"
#include "engine/render/Renderer2D.hpp"
#include "engine/render/TextRenderer.hpp"

namespace {

using engine::Color;
using engine::FontStyle;
using engine::TextStyle;

class TextRendererTest : public testing::Test {
protected:
    void SetUp() override {
        engine::RendererOptions o;
        o.headless = true;
        o.width = 256;
        o.height = 128;
        o.aspect = 2;
        o.drawHeadless = true;
        renderer_ = engine::Renderer2D::Create(o);
        ASSERT_TRUE(renderer_);
        text_ = std::make_unique<engine::TextRenderer>(*renderer_);
    }
    void TearDown() override {
        // The text renderer was built on a reference to the renderer, so it has to go first.
        text_.reset();
        renderer_.reset();
    }
    std::unique_ptr<engine::Renderer2D> renderer_;
    std::unique_ptr<engine::TextRenderer> text_;
};

TEST_F(TextRendererTest, FontsAreOpenedOncePerSizeStyleAndOutline) {
    auto* a = text_->Font(24, FontStyle::Regular);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(text_->Font(24, FontStyle::Regular), a);
    EXPECT_NE(text_->Font(24, FontStyle::Bold), a);
    EXPECT_NE(text_->Font(24, FontStyle::Regular, 2), a);
    EXPECT_NE(text_->Font(25, FontStyle::Regular), a);
    // Four distinct keys were asked for: 24 regular, 24 bold, 24 regular with outline 2, and 25
    // regular. The repeated 24 regular adds nothing.
    EXPECT_EQ(text_->OpenFontCount(), 4u);
    EXPECT_EQ(text_->Font(0, FontStyle::Regular), nullptr);
}

TEST_F(TextRendererTest, MissingFontFileFailsWithoutCrashing) {
    engine::TextRenderer broken(*renderer_, "/nonexistent/font.ttf", "/nonexistent/bold.ttf");
    TextStyle s;
    EXPECT_FALSE(broken.RenderLabel("Hi", s));
    EXPECT_EQ(broken.Measure("Hi", s).x, 0);
}

TEST_F(TextRendererTest, MeasureMatchesTheRenderedLabel) {
    struct Case {
        const char* text;
        TextStyle style;
    };
    TextStyle outlined;
    outlined.size = 30;
    outlined.style = FontStyle::Bold;
    outlined.outlineWidth = 3;
    TextStyle wrapped;
    wrapped.size = 20;
    wrapped.wrapWidth = 120;
    const Case cases[] = {{"Score 1234", TextStyle{}},
                          {"Best!", outlined},
                          {"two words and then some more", wrapped},
                          {"line one\nline two", TextStyle{}},
                          {"Ünïcødé ✓", TextStyle{}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto t = text_->RenderLabel(c.text, c.style);
        ASSERT_TRUE(t);
        engine::Vector2 m = text_->Measure(c.text, c.style);
        // Exact equality, with no tolerance: a layout computed from Measure has to fit the texture
        // to the pixel, outline and wrapping included.
        EXPECT_EQ(m.x, t.Width());
        EXPECT_EQ(m.y, t.Height());
    }
    // Wrapping makes more, narrower lines; newlines make two lines.
    auto oneLine = text_->Measure("two words and then some more", TextStyle{20});
    auto wrap = text_->Measure("two words and then some more", wrapped);
    EXPECT_LE(wrap.x, 120);
    EXPECT_GE(wrap.y, oneLine.y * 2);
    EXPECT_EQ(text_->Measure("", TextStyle{}).x, 0);
    EXPECT_FALSE(text_->RenderLabel("", TextStyle{}));
}

TEST_F(TextRendererTest, OutlineSurroundsTheFillColour) {
    TextStyle s;
    s.size = 48;
    s.style = FontStyle::Bold;
    s.color = Color::White();
    s.outlineWidth = 4;
    s.outlineColor = Color(0.5f, 0, 0);
    auto plain = text_->RenderLabel("O", TextStyle{48, FontStyle::Bold});
    auto label = text_->RenderLabel("O", s);
    ASSERT_TRUE(label);
    // The outline of 4 px adds to both sides: 4 + 4 = 8.
    EXPECT_EQ(label.Width(), plain.Width() + 8);

    ASSERT_TRUE(renderer_->BeginFrame(Color::Black()));
    // Centred in the frame and drawn at the texture's own size, so one texel covers one pixel and
    // the colours can be compared directly.
    renderer_->DrawSprite(label, {128, 64}, {static_cast<float>(label.Width()), static_cast<float>(label.Height())});
    auto shot = renderer_->ReadPixels();
    renderer_->EndFrame();
    // Walk a row through the middle of the "O": black, outline red, white stroke, outline, hollow (black).
    int fill = 0, outline = 0;
    bool outlineBeforeFill = false;
    // From the label's left edge to its centre, which crosses just the left stroke of the letter.
    for (int x = 128 - label.Width() / 2; x < 128; ++x) {
        auto c = render_test::PixelAt(shot.get(), x, 64);
        // Half red is about 128 of 255; the tolerance of 12 leaves out most of the blended edge
        // pixels.
        if (render_test::Near(c, {128, 0, 0}, 12)) {
            ++outline;
            // Set when an outline pixel turns up before the first white one, which proves the
            // outline lies outside the stroke.
            if (fill == 0) outlineBeforeFill = true;
        }
        if (render_test::Near(c, {255, 255, 255}, 12)) ++fill;
    }
    EXPECT_GT(outline, 3);
    EXPECT_GT(fill, 3);
    EXPECT_TRUE(outlineBeforeFill);
}

TEST_F(TextRendererTest, LabelRasterisesOnlyWhenItsTextOrStyleChanges) {
    engine::TextLabel label;
    TextStyle s{28};
    label.Set("100", s);
    auto* first = label.Get(*text_).Raw();
    ASSERT_NE(first, nullptr);
    label.Set("100", s);
    // The same pointer means the second, identical Set kept the texture.
    EXPECT_EQ(label.Get(*text_).Raw(), first);
    label.Set("101", s);
    auto* second = label.Get(*text_).Raw();
    EXPECT_NE(second, first);
    // The text stays "101" here, so the colour alone has to cause the new texture.
    s.color = Color::Red();
    label.Set("101", s);
    EXPECT_NE(label.Get(*text_).Raw(), second);
}

}  // namespace
