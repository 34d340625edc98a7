// Colour helpers: alpha swaps, the HSV colour type and its hue-aware blend, and HSV edits of UI graphics and
// sprite renderers.

#include <gtest/gtest.h>

#include "core/objecthelpers/ColorExtensions.hpp"
#include "core/objecthelpers/ColorHSV.hpp"
#include "core/objecthelpers/GraphicExtensions.hpp"
#include "core/objecthelpers/SpriteRendererExtensions.hpp"
#include "engine/render/components/SpriteRenderer.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/Image.hpp"

namespace {

using engine::Color;
using vorel::ColorHSV;

// Compares within 1e-5 because a trip through HSV and back rounds. Alpha is compared too, so an
// edit that loses it fails.
void ExpectColorNear(Color actual, Color expected, const char* what) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-5f) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-5f) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-5f) << what;
}

TEST(ColorExtensions, ChangeAlphaKeepsTheColour) {
    EXPECT_EQ(vorel::ColorExtensions::ChangeAlpha(Color::Red(), 0.5f), Color(1, 0, 0, 0.5f));
}

TEST(ColorHSV, ConvertsBothWaysAcrossTheHueCircle) {
    struct Case {
        const char* name;
        Color rgb;
        float h, s, v;
    };
    // Hue is a fraction of the full circle, one sixth per sector. For rose, (g - b) / (max - min)
    // = -0.5, and a sixth of that is -1/12, which wraps to 11/12. The dark colour has s = (0.4 -
    // 0.2) / 0.4 = 0.5. Grey has no spread between channels and black has a maximum of 0; both
    // would divide by zero, so the undefined parts are expected to be 0.
    const Case cases[] = {
        {"red", {1, 0, 0}, 0, 1, 1},
        {"yellow", {1, 1, 0}, 1 / 6.0f, 1, 1},
        {"green", {0, 1, 0}, 2 / 6.0f, 1, 1},
        {"cyan", {0, 1, 1}, 3 / 6.0f, 1, 1},
        {"blue", {0, 0, 1}, 4 / 6.0f, 1, 1},
        {"magenta", {1, 0, 1}, 5 / 6.0f, 1, 1},
        {"rose (negative sector wraps)", {1, 0, 0.5f}, 11 / 12.0f, 1, 1},
        {"dark desaturated", {0.4f, 0.2f, 0.2f}, 0, 0.5f, 0.4f},
        {"grey has no hue", {0.5f, 0.5f, 0.5f}, 0, 0, 0.5f},
        {"black", {0, 0, 0}, 0, 0, 0},
    };
    for (const auto& c : cases) {
        // An alpha other than 1 shows that it is carried through the conversion in both
        // directions.
        const ColorHSV hsv(c.rgb.WithAlpha(0.25f));
        EXPECT_NEAR(hsv.h, c.h, 1e-5f) << c.name;
        EXPECT_NEAR(hsv.s, c.s, 1e-5f) << c.name;
        EXPECT_NEAR(hsv.v, c.v, 1e-5f) << c.name;
        EXPECT_FLOAT_EQ(hsv.a, 0.25f) << c.name;
        // The way back has to restore the colour, also where the hue was set to 0 for want of a
        // better value.
        ExpectColorNear(hsv.ToColor(), c.rgb.WithAlpha(0.25f), c.name);
    }
}

TEST(ColorHSV, FloatValuesAreClampedAndBytesScaled) {
    // Hue is clamped like the other values, not wrapped: -0.5 becomes 0, not 0.5.
    const ColorHSV f(-0.5f, 2.0f, 0.5f);
    EXPECT_EQ(f.h, 0.0f);
    EXPECT_EQ(f.s, 1.0f);
    EXPECT_EQ(f.v, 0.5f);
    EXPECT_EQ(f.a, 1.0f) << "alpha defaults to opaque";

    // Each byte is divided by 255, so 51 gives 0.2 and 300 gives about 1.18 before the clamp. A
    // hue of 255 stays at 1 and does not wrap to 0.
    const ColorHSV b = ColorHSV::FromBytes(255, 51, 300);
    EXPECT_FLOAT_EQ(b.h, 1.0f);
    EXPECT_FLOAT_EQ(b.s, 0.2f);
    EXPECT_FLOAT_EQ(b.v, 1.0f) << "clamped after the division";
    EXPECT_FLOAT_EQ(b.a, 1.0f);
    EXPECT_FLOAT_EQ(ColorHSV::FromBytes(0, 0, 0, 51).a, 0.2f);
}

TEST(ColorHSV, LerpTakesTheShortWayRoundTheHueCircle) {
    struct Case {
        float h1, h2, t, expected;
    };
    // From 0.9 to 0.1 the short way is +0.2, so halfway is 1.0, which must come back as 0. From
    // 0.1 to 0.9 it is -0.2, and a quarter of the way gives 0.1 - 0.05 = 0.05.
    const Case cases[] = {
        {0.9f, 0.1f, 0.5f, 0.0f},  // through 1.0, not through 0.5
        {0.1f, 0.9f, 0.5f, 0.0f},  // the same, the other way round
        {0.1f, 0.9f, 0.25f, 0.05f}, {0.2f, 0.4f, 0.5f, 0.3f},
        {0.4f, 0.2f, 0.5f, 0.3f},   {0.2f, 0.4f, -1.0f, 0.2f},  // t clamped
        {0.2f, 0.4f, 2.0f, 0.4f},   {0.0f, 0.5f, 0.5f, 0.25f},  // exactly half a circle apart: straight
    };
    for (const auto& c : cases) {
        // Saturation rises from 0.2 to 0.6 and value falls from 1 to 0, so both can be checked as
        // straight blends while the hue goes round the circle.
        const ColorHSV r = ColorHSV::Lerp(ColorHSV(c.h1, 0.2f, 1.0f), ColorHSV(c.h2, 0.6f, 0.0f), c.t);
        EXPECT_NEAR(r.h, c.expected, 1e-5f) << c.h1 << " -> " << c.h2 << " at " << c.t;
        // The expected values need the same clamp as Lerp, or the cases with t = -1 and t = 2
        // would overshoot the ends.
        const float t = engine::math::Clamp01(c.t);
        EXPECT_NEAR(r.s, 0.2f + 0.4f * t, 1e-5f);
        EXPECT_NEAR(r.v, 1.0f - t, 1e-5f);
    }
}

TEST(ColorHSV, LerpResultIsOpaqueWhateverTheInputs) {
    const Color halfRed(1, 0, 0, 0.5f), halfBlue(0, 0, 1, 0.5f);
    // The colours convert to HSV on the way in. Both have alpha 0.5, yet the result's alpha is 1,
    // so callers that need transparency must set it afterwards.
    const ColorHSV r = ColorHSV::Lerp(halfRed, halfBlue, 0.5f);
    EXPECT_EQ(r.a, 1.0f);
    // Going forward would take 2/3 of the circle, so the blend goes back by 1/3: halfway is -1/6,
    // which wraps to 5/6.
    EXPECT_NEAR(r.h, 5 / 6.0f, 1e-5f) << "red (0) to blue (2/3) goes through magenta";
}

class GraphicColourEdits : public ::testing::Test {
protected:
    engine::SceneManager scenes;
    engine::Scene& scene = scenes.CreateScene("Test");
};

TEST_F(GraphicColourEdits, GraphicAndSpriteEditsKeepTheOtherChannels) {
    auto& image = scene.CreateGameObject("Image").AddComponent<engine::ui::Image>();
    auto& sprite = scene.CreateGameObject("Sprite").AddComponent<engine::SpriteRenderer>();
    const Color start(0.8f, 0.4f, 0.4f, 0.6f);  // h 0, s 0.5, v 0.8

    // The colour is reset before each edit so that no result builds on the one before.
    image.SetColor(start);
    vorel::GraphicExtensions::SetAlpha(image, 0.1f);
    EXPECT_EQ(image.GetColor(), start.WithAlpha(0.1f));
    image.SetColor(start);
    vorel::GraphicExtensions::SetColorV(image, 0.4f);
    // With v = 0.4 and s still 0.5, the largest channel is 0.4 and the others are 0.4 * (1 - 0.5)
    // = 0.2.
    ExpectColorNear(image.GetColor(), {0.4f, 0.2f, 0.2f, 0.6f}, "graphic value");
    image.SetColor(start);
    vorel::GraphicExtensions::SetColorS(image, 1.0f);
    // Full saturation takes the smaller channels to 0.8 * (1 - 1) = 0, while the largest stays at
    // the value.
    ExpectColorNear(image.GetColor(), {0.8f, 0, 0, 0.6f}, "graphic saturation");
    image.SetColor(start);
    vorel::GraphicExtensions::SetColorV(image, 1.6f);
    // Unlike the constructor from floats, this edit does not clamp the value: 1.6 * (1 - 0.5) =
    // 0.8 for the smaller channels.
    ExpectColorNear(image.GetColor(), {1.6f, 0.8f, 0.8f, 0.6f}, "values above 1 are allowed");

    sprite.SetColor(start);
    vorel::SpriteRendererExtensions::SetAlpha(sprite, 0.1f);
    EXPECT_EQ(sprite.GetColor(), start.WithAlpha(0.1f));
    sprite.SetColor(start);
    vorel::SpriteRendererExtensions::SetColorV(sprite, 0.4f);
    ExpectColorNear(sprite.GetColor(), {0.4f, 0.2f, 0.2f, 0.6f}, "sprite value");
    sprite.SetColor(start);
    vorel::SpriteRendererExtensions::SetColorS(sprite, 0.0f);
    // Without saturation every colour channel equals the value, 0.8, and the alpha stays as it
    // was.
    ExpectColorNear(sprite.GetColor(), {0.8f, 0.8f, 0.8f, 0.6f}, "sprite saturation");
}

}  // namespace
