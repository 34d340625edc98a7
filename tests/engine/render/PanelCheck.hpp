#pragma once
// What any raised panel shows when drawn as a nine-slice over a rect: shared by
// the renderer's nine-slice test and the game's panel art test.

#include <gtest/gtest.h>

#include "PixelProbe.hpp"
#include "engine/render/Renderer2D.hpp"

namespace render_test {

// The rect the panel is drawn over, in a 400 x 400 frame of kPanelBackground.
inline constexpr engine::Rect kPanelRect{50, 100, 300, 200};
inline const engine::Color kPanelBackground = engine::Color::FromHex(0x8ED8F8);

// Draws panel over kPanelRect and checks its face in the stretched centre and an
// edge band, its rim on the rect's edge, its shadow (the outset) just below the
// body and nothing far around; returns the frame for more probes.
inline auto ExpectPanelOverRect(engine::Renderer2D& r, const engine::NineSlice& panel, engine::Color fill,
                                engine::Color rim) {
    EXPECT_TRUE(r.BeginFrame(kPanelBackground));
    r.DrawNineSlice(panel, kPanelRect);
    auto shot = r.ReadPixels();
    r.EndFrame();
    const auto rgb = [](engine::Color c) { return FromColor(c.r, c.g, c.b); };
    const Rgb bg = rgb(kPanelBackground), face = rgb(fill);
    EXPECT_TRUE(Near(PixelAt(shot.get(), 200, 200), face, 3)) << PixelAt(shot.get(), 200, 200);
    EXPECT_TRUE(Near(PixelAt(shot.get(), 70, 200), face, 3)) << PixelAt(shot.get(), 70, 200);
    EXPECT_TRUE(Near(PixelAt(shot.get(), 51, 200), rgb(rim), 20)) << PixelAt(shot.get(), 51, 200);
    const Rgb under = PixelAt(shot.get(), 200, 97);
    EXPECT_LT(under.r + under.g + under.b, bg.r + bg.g + bg.b - 15) << under;
    EXPECT_TRUE(Near(PixelAt(shot.get(), 200, 40), bg, 0));
    EXPECT_TRUE(Near(PixelAt(shot.get(), 10, 200), bg, 0));
    return shot;
}

}  // namespace render_test
