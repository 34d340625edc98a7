/*
 * Checks small value helpers against tables of inputs and expected results: point-to-pixel scaling
 * and tablet detection from screen metrics, palette colours, per-platform values, index search,
 * canvas height, stacking two images and opening links. The tests share no fixture, and each
 * builds its own inputs. The link test alone changes global state, switching stderr logging off
 * and on again. Many inputs sit at a boundary, such as a density that lands on a rounding half or
 * a screen that meets one tablet condition but not the other.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/common/CustomLinkHandler.hpp"
#include "core/common/Extensions.hpp"
#include "core/common/FlatUIColors.hpp"
#include "core/common/PixelPointUtils.hpp"
#include "core/common/VorelPlatformSpecific.hpp"
#include "engine/core/Log.hpp"

namespace {

using vorel::PixelPointUtils;
using vorel::ScreenMetrics;

TEST(PixelPointUtils, PointsToPixelsByRoundedDensity) {
    struct Case {
        float dpi;
        float w, h;
    };
    const Case cases[] = {
        {163, 100, 50},  {0, 100, 50},    {-5, 100, 50},  // unknown density: 163, scale 1
        {480, 300, 150}, {420, 300, 150},                 // 2.625 -> 3
        {240, 200, 100},                                  // 1.5 -> 2 (half to even)
        {400, 200, 100},                                  // 2.5 -> 2 (half to even)
        {79, 0, 0},                                       // 0.49 -> 0
    };
    for (const auto& c : cases) {
        auto [w, h] = PixelPointUtils::GetPixelsFromPoints(100, 50, {1080, 1920, c.dpi});
        EXPECT_EQ(w, c.w) << c.dpi;
        EXPECT_EQ(h, c.h) << c.dpi;
    }
    // Halves of the scaled size round to even too.
    EXPECT_EQ(PixelPointUtils::GetPixelsFromPoints(2.5f, 3.5f, {1, 1, 163}), std::make_pair(2.0f, 4.0f));
}

// Two conditions must hold together: the whole-number quotient of the long side by the short one
// stays below 2, and the diagonal is large. 1536 x 2048 has a diagonal of 2560 px, and 2560 / 264
// = 9.7 in. 1080 x 2340 at 100 dpi measures 25.8 in but fails on its quotient.
TEST(PixelPointUtils, TabletNeedsASquarishLargeScreen) {
    struct Case {
        ScreenMetrics screen;
        bool tablet;
    };
    const Case cases[] = {
        {{1536, 2048, 264}, true},   // 9.7 in
        {{2048, 1536, 264}, true},   // landscape alike
        {{1080, 2340, 400}, false},  // quotient 2
        {{1080, 2340, 100}, false},  // large, but still 2:1
        {{1080, 1920, 440}, false},  // 5 in
        {{0, 0, 264}, false},        // no screen: quotient 0 but no size either
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PixelPointUtils::IsTablet(c.screen), c.tablet) << c.screen.width << "x" << c.screen.height;
    }
}

TEST(PixelPointUtils, UnknownDensityUsesTheFallbackInsteadOfDividingByZero) {
    // 800 x 1000 px at 163 dpi is 7.9 in: a tablet; at 326 dpi it is 3.9 in: not.
    EXPECT_TRUE(PixelPointUtils::IsTablet({800, 1000, 0}));
    // The diagonal is 640 px and 640 / 163 = 3.9 in, so an unknown density does not by itself make
    // a tablet.
    EXPECT_FALSE(PixelPointUtils::IsTablet({400, 500, 0}));
    EXPECT_FALSE(PixelPointUtils::IsTablet({800, 1000, 326}));
}

TEST(FlatUIColors, PaletteChannelsAreBytesOver255) {
    EXPECT_EQ(vorel::FlatUIColors::Turquoise, engine::Color(26 / 255.f, 188 / 255.f, 156 / 255.f, 1));
    EXPECT_EQ(vorel::FlatUIColors::Pumpkin, engine::Color(211 / 255.f, 84 / 255.f, 0, 1));
    EXPECT_EQ(vorel::FlatUIColors::Asbestos, engine::Color(127 / 255.f, 140 / 255.f, 141 / 255.f, 1));
    // Colour channels come in as 0 to 255 but alpha as 0 to 1: 51 / 255 = 0.2, while 0.5 passes
    // through unchanged.
    EXPECT_EQ(vorel::FlatUIColors::MapColorToRgba01({255, 51, 0, 0.5f}), engine::Color(1, 0.2f, 0, 0.5f));
}

TEST(VorelPlatformSpecific, ValueOfTheRunningPlatform) {
    vorel::VorelPlatformSpecificString s("ios-id", "android-id");
    EXPECT_EQ(s.ValueFor(engine::RuntimePlatform::Android), "android-id");
    EXPECT_EQ(s.ValueFor(engine::RuntimePlatform::IPhonePlayer), "ios-id");
    // Asking for Desktop by name gives the first constructor argument, whereas Value() below gives
    // the second, because it asks for the game's platform.
    EXPECT_EQ(s.ValueFor(engine::RuntimePlatform::Desktop), "ios-id");
    EXPECT_EQ(s.Value(), "android-id");  // the game's platform: the desktop build is the Android one
    vorel::VorelPlatformSpecificInt n;
    n.SetValue(3, engine::RuntimePlatform::IPhonePlayer);
    n.SetValue(7, engine::RuntimePlatform::Desktop);  // anything but the iPhone player: android
    EXPECT_EQ(n.ValueFor(engine::RuntimePlatform::IPhonePlayer), 3);
    EXPECT_EQ(n.ValueFor(engine::RuntimePlatform::Android), 7);
}

TEST(Extensions, FindIndexAndCanvasHeight) {
    const std::vector<int> v{4, 5, 6, 5};
    EXPECT_EQ(vorel::Extensions::FindIndex(v, [](int x) { return x == 5; }), 1);
    EXPECT_EQ(vorel::Extensions::FindIndex(v, [](int x) { return x > 9; }), -1);
    // The predicate accepts any element, so -1 can only come from the vector being empty.
    EXPECT_EQ(vorel::Extensions::FindIndex(std::vector<int>{}, [](int) { return true; }), -1);
    // 1920 / 960 = 2 scales 100 to 200; with a zero divisor, as on the next line, the 100 comes
    // back as it is.
    EXPECT_FLOAT_EQ(vorel::Extensions::HeightForCanvas(1920, 960, 100), 200);
    EXPECT_FLOAT_EQ(vorel::Extensions::HeightForCanvas(1920, 0, 100), 100);
}

TEST(Extensions, CombineTexturesStacksFirstAboveSecond) {
    // The heights 2 + 3 exceed 4 by one row, where the second image covers the first. The first is
    // 2 wide in a width of 4, which leaves (4 - 2) / 2 = 1 column on each side.
    vorel::PixelImage first(2, 2, 1), second(4, 3, 2), combined(4, 4, 0);
    ASSERT_TRUE(vorel::Extensions::CombineTextures(combined, first, second));
    // Rows from the top: first (centred at x 1..2), then the overlap row and second below.
    const std::vector<std::vector<std::uint32_t>> rowsTopDown{{0, 1, 1, 0}, {2, 2, 2, 2}, {2, 2, 2, 2}, {2, 2, 2, 2}};
    for (int y = 0; y < 4; ++y) {
        // Row 0 of a PixelImage is the bottom one, hence 3 - y to match the top-down table.
        for (int x = 0; x < 4; ++x) EXPECT_EQ(combined.At(x, 3 - y), rowsTopDown[y][x]) << x << "," << y;
    }
    vorel::PixelImage small(4, 3, 9);
    EXPECT_FALSE(vorel::Extensions::CombineTextures(small, first, second));
    // A refused call leaves its target as it was: the 12 pixels still hold 9.
    EXPECT_EQ(small.pixels, std::vector<std::uint32_t>(12, 9));
    vorel::PixelImage narrow(3, 4, 9);
    EXPECT_FALSE(vorel::Extensions::CombineTextures(narrow, first, second));
}

TEST(CustomLinkHandler, OpensTappedWebLinksTitledWithTheProduct) {
    engine::Log::SetStderr(false);
    engine::Browser browser;
    vorel::CustomLinkHandler handler(browser, "Vorel Merge");
    EXPECT_FALSE(handler.OnPointerClick(std::nullopt));
    EXPECT_FALSE(handler.OnPointerClick(""));
    EXPECT_FALSE(handler.OnPointerClick("javascript:alert(1)"));
    EXPECT_TRUE(handler.OnPointerClick("https://example.org/terms"));
    // A count of one shows that the three refused links opened nothing. The check is fatal because
    // the next lines index the first entry.
    ASSERT_EQ(browser.Opened().size(), 1u);
    EXPECT_EQ(browser.Opened()[0].url, "https://example.org/terms");
    EXPECT_EQ(browser.Opened()[0].options.title, "Vorel Merge");
    engine::Log::SetStderr(true);
}

}  // namespace
