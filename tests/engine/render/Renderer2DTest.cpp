/*
 * Draws small pictures with a real renderer and judges them by the colour of chosen pixels, read
 * back inside a frame or from a saved PNG. A test begins a frame, draws, takes its pixels and then
 * probes the copy, which needs no open frame. Probe points are picked so that a wrong turn, clip
 * or scale would change their colour. The texture cache tests count how often a maker runs
 * instead, and the last tests use a window, skipping themselves where the machine offers none.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "PanelCheck.hpp"
#include "PixelProbe.hpp"
#include "RenderTestKit.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/CairoTexture.hpp"
#include "engine/render/Renderer2D.hpp"

namespace {

using engine::Color;
using engine::Rect;
using engine::Renderer2D;
using engine::RendererOptions;
using engine::Texture;
using engine::Vector2;
using render_test::FromColor;
using render_test::Headless;
using render_test::Near;
using render_test::PixelAt;
using render_test::Rgb;

const Rgb kRed{255, 0, 0}, kBlue{0, 0, 255}, kBlack{0, 0, 0}, kWhite{255, 255, 255};

std::string OutPath(const std::string& name) {
    return std::string(VOREL_BINARY_DIR) + "/" + name;
}

// 20 x 10: left half red, right half blue.
Texture TwoTone(Renderer2D& r) {
    // Pixels are packed as ARGB with the alpha in the top byte, and the last argument of
    // CreateTexture is the row length in bytes: 20 pixels of 4 bytes make 80.
    std::vector<uint32_t> px(20 * 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) px[y * 20 + x] = x < 10 ? 0xFFFF0000u : 0xFF0000FFu;
    return r.CreateTexture(20, 10, px.data(), 20 * 4);
}

// White leaves a tint unchanged when multiplied, so a sprite of this texture shows the tint
// itself.
Texture White(Renderer2D& r) {
    std::vector<uint32_t> px(8 * 8, 0xFFFFFFFFu);
    return r.CreateTexture(8, 8, px.data(), 8 * 4);
}

// ---------------------------------------------------------------------------
// Frames and screenshots
// ---------------------------------------------------------------------------
TEST(Renderer2D, HeadlessDrawsOnlyForAScreenshot) {
    RendererOptions o;
    // Unlike in Headless(), drawHeadless keeps its default here, and that is what makes frames
    // without a screenshot request go undrawn.
    o.headless = true;
    auto r = Renderer2D::Create(o);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Backend(), engine::RenderBackend::Headless);
    EXPECT_EQ(r->Window(), nullptr);

    // A false result means the frame is skipped: the fill that follows is accepted but adds no
    // draw call, and EndFrame is still called to close the pair.
    EXPECT_FALSE(r->BeginFrame(Color::Black()));
    r->FillRect({0, 0, 100, 100}, Color::Red());
    EXPECT_EQ(r->DrawCallCount(), 0);
    r->EndFrame();

    const std::string path = OutPath("render_headless_shot.png");
    // A file left by an earlier run would let the checks below pass even if nothing were written.
    std::filesystem::remove(path);
    r->RequestScreenshot(path);
    // The pending request turns this frame into a drawn one. The file is loaded after EndFrame,
    // when the request has been served.
    ASSERT_TRUE(r->BeginFrame(Color::Blue()));
    r->FillRect({0, 0, 100, 100}, Color::Red());
    r->EndFrame();
    EXPECT_FALSE(r->HasPendingScreenshot());
    auto png = render_test::LoadPng(path);
    ASSERT_TRUE(png);
    EXPECT_EQ(png->w, 540);
    EXPECT_EQ(png->h, 960);
    // With y up, the red square lies in the bottom left corner, so (50, 50) is its middle, while
    // (300, 500) shows the clear colour.
    EXPECT_TRUE(Near(PixelAt(png.get(), 50, 50), kRed, 0));
    EXPECT_TRUE(Near(PixelAt(png.get(), 300, 500), kBlue, 0));

    // The request was for one frame only.
    EXPECT_FALSE(r->BeginFrame(Color::Black()));
    r->EndFrame();
}

TEST(Renderer2D, ScreenshotToAnUnwritablePathFailsAndSaysSo) {
    auto r = Headless(64, 64);
    ASSERT_TRUE(r);
    std::vector<std::string> errors;
    // The log settings are shared by the whole process, so both are put back before the checks.
    // The sink also refers to the local list of errors and must be gone before that list is.
    engine::Log::SetStderr(false);
    engine::Log::SetSink([&](engine::LogLevel l, std::string_view m) {
        if (l == engine::LogLevel::Error) errors.emplace_back(m);
    });
    r->BeginFrame(Color::Black());
    bool ok = r->SaveScreenshot("/nonexistent-dir/x/shot.png");
    r->EndFrame();
    engine::Log::SetSink(nullptr);
    engine::Log::SetStderr(true);
    EXPECT_FALSE(ok);
    // The failure is reported once, not once per layer it passes through.
    EXPECT_EQ(errors.size(), 1u);
}

// ---------------------------------------------------------------------------
// Quads
// ---------------------------------------------------------------------------
// Probes 20 px left/right/above/below the centre of an 80 x 40 two-tone quad.
void CheckOrientation(Renderer2D& r) {
    // The expected colours at the four probes. Flips apply to the texture before the turn: with
    // flipX and 90 degrees, red moves to the right half first and the turn then carries it up.
    // Turning first would leave blue on top.
    struct Case {
        float rotation;
        bool flipX, flipY;
        Rgb left, right, up, down;
    };
    const Rgb bg = kBlack;
    const Case cases[] = {
        {0, false, false, kRed, kBlue, bg, bg},
        {0, true, false, kBlue, kRed, bg, bg},
        {0, false, true, kRed, kBlue, bg, bg},  // flipping y leaves a left/right split alone
        {180, false, false, kBlue, kRed, bg, bg},
        {90, false, false, bg, bg, kBlue, kRed},  // counter-clockwise: the right half goes up
        {-90, false, false, bg, bg, kRed, kBlue},
        {90, true, false, bg, bg, kRed, kBlue},
    };
    Texture t = TwoTone(r);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "rotation " << c.rotation << " flipX " << c.flipX << " flipY " << c.flipY);
        // A failed ASSERT leaves this helper but not the test that called it, so the caller
        // carries on after it.
        ASSERT_TRUE(r.BeginFrame(Color::Black()));
        r.DrawSprite(t, {200, 300}, {80, 40}, c.rotation, Color::White(), c.flipX, c.flipY);
        auto shot = r.ReadPixels();
        r.EndFrame();
        ASSERT_TRUE(shot);
        // The unrotated quad spans x 160 to 240, so 170 and 230 lie inside it, but outside the
        // turned one, which spans 180 to 220. The tolerance of 40 allows for filtering and still
        // cannot confuse red, blue and black, which differ by 255 in some channel.
        EXPECT_TRUE(Near(PixelAt(shot.get(), 170, 300), c.left, 40)) << PixelAt(shot.get(), 170, 300);
        EXPECT_TRUE(Near(PixelAt(shot.get(), 230, 300), c.right, 40)) << PixelAt(shot.get(), 230, 300);
        // Above/below at 30 px: outside the unrotated quad (half height 20), inside the rotated one.
        EXPECT_TRUE(Near(PixelAt(shot.get(), 200, 330), c.up, 40)) << PixelAt(shot.get(), 200, 330);
        EXPECT_TRUE(Near(PixelAt(shot.get(), 200, 270), c.down, 40)) << PixelAt(shot.get(), 200, 270);
    }
}

TEST(Renderer2D, RotationAndFlipTurnTheTextureTheRightWay) {
    auto r = Headless();
    ASSERT_TRUE(r);
    CheckOrientation(*r);
}

TEST(Renderer2D, TintMultipliesColourAndAlphaBlends) {
    auto r = Headless(64, 64);
    ASSERT_TRUE(r);
    Texture w = White(*r);
    ASSERT_TRUE(r->BeginFrame(Color::Black()));
    // Half of 255 is 127.5, which may end up as 127 or 128, hence the tolerance of 2 below. The
    // second sprite reaches the same value by blending half of its blue with the black behind it.
    r->DrawSprite(w, {16, 32}, {16, 16}, 0, Color(1, 0.5f, 0, 1));
    r->DrawSprite(w, {48, 32}, {16, 16}, 0, Color(0, 0, 1, 0.5f));
    r->DrawSprite(w, {32, 8}, {16, 16}, 0, Color(1, 1, 1, 0));  // fully transparent: nothing
    auto shot = r->ReadPixels();
    r->EndFrame();
    EXPECT_TRUE(Near(PixelAt(shot.get(), 16, 32), {255, 128, 0}, 2)) << PixelAt(shot.get(), 16, 32);
    EXPECT_TRUE(Near(PixelAt(shot.get(), 48, 32), {0, 0, 128}, 2)) << PixelAt(shot.get(), 48, 32);
    EXPECT_TRUE(Near(PixelAt(shot.get(), 32, 8), kBlack, 0));
}

TEST(Renderer2D, SourceRectPicksPartOfTheTexture) {
    auto r = Headless(64, 64);
    ASSERT_TRUE(r);
    Texture t = TwoTone(*r);
    engine::Quad q;
    q.center = {32, 32};
    q.size = {20, 20};
    // The source is in texture pixels. Stretched over x 22 to 42, the probe at 25 reads column
    // 11.5, which is blue; with the whole texture it would read column 3, which is red.
    q.source = {10, 0, 10, 10};  // the blue half only
    ASSERT_TRUE(r->BeginFrame(Color::Black()));
    r->DrawQuad(t, q);
    auto shot = r->ReadPixels();
    r->EndFrame();
    EXPECT_TRUE(Near(PixelAt(shot.get(), 25, 32), kBlue, 0));
    EXPECT_TRUE(Near(PixelAt(shot.get(), 39, 32), kBlue, 0));
}

// ---------------------------------------------------------------------------
// Nine-slice, primitives, clipping
// ---------------------------------------------------------------------------
TEST(Renderer2D, NineSliceFillsTheRectWithItsFaceAndShadowBelow) {
    auto r = Headless(400, 400);
    ASSERT_TRUE(r);
    const Color fill = Color::FromHex(0xFFF3D6), rim = Color::FromHex(0x8A5426);
    engine::NineSlice panel = render_test::TestPanel(*r, fill, rim);
    ASSERT_TRUE(panel.texture);
    // The helper draws the panel and hands back the frame it checked, so the extra probes below
    // need no second drawing.
    auto shot = render_test::ExpectPanelOverRect(*r, panel, fill, rim);
    // The top band is the face too, and the corners keep their texture size: the rim is as thin at the
    // rect's edge as in the texture.
    const Rgb face = FromColor(fill.r, fill.g, fill.b);
    EXPECT_TRUE(Near(PixelAt(shot.get(), 200, 280), face, 3)) << PixelAt(shot.get(), 200, 280);
    // This is x = 55, two pixels past a 3 pixel rim that starts at 50. A rim stretched to 6 pixels
    // would cover it. The wider tolerance leaves room for smoothing near the edge.
    EXPECT_TRUE(Near(PixelAt(shot.get(), 50 + render_test::kPanelRim + 2, 200), face, 6));
}

TEST(Renderer2D, NineSliceSmallerThanItsCornersShrinksThem) {
    auto r = Headless(200, 200);
    ASSERT_TRUE(r);
    engine::NineSlice panel = render_test::TestPanel(*r, Color::FromHex(0xFF9226), Color::FromHex(0xC95A0C));
    ASSERT_TRUE(r->BeginFrame(Color::Black()));
    // The borders are 16 + 8 = 24 texture pixels on each side, 48 together, while the rect with
    // its shadow of 8 all round is just 36 wide. Corners at full size would overlap.
    r->DrawNineSlice(panel, {90, 90, 20, 20});
    auto shot = r->ReadPixels();
    r->EndFrame();
    // Nothing spills far past the (shadow-extended) rect.
    float spill = panel.outset.left + 2;
    // The outset of 8 makes the spill 10, so the probes sit at x = 76 and x = 124, beyond the
    // shadow's reach at 82 and 118.
    EXPECT_TRUE(Near(PixelAt(shot.get(), static_cast<int>(90 - spill - 4), 100), kBlack, 0));
    EXPECT_TRUE(Near(PixelAt(shot.get(), static_cast<int>(110 + spill + 4), 100), kBlack, 0));
    // Without this check a renderer that gave up and drew nothing would pass the two above.
    EXPECT_FALSE(Near(PixelAt(shot.get(), 100, 100), kBlack, 20)) << "the shrunk panel is still drawn";
}

TEST(Renderer2D, PrimitivesCoverWhatTheyShould) {
    auto r = Headless(400, 400);
    ASSERT_TRUE(r);
    ASSERT_TRUE(r->BeginFrame(Color::Black()));
    r->FillCircle({60, 60}, 30, Color::White());
    r->DrawCircle({200, 60}, 30, 6, Color::White());
    r->DrawLine({20, 200}, {380, 200}, 10, Color::White());
    r->FillRoundedRect({100, 280, 200, 100}, 30, Color::White());
    r->DrawRoundedRect({20, 280, 60, 100}, 10, 4, Color::White());
    auto shot = r->ReadPixels();
    r->EndFrame();
    struct Probe {
        int x, y;
        bool lit;
        const char* what;
    };
    // The points lie close to the boundaries. (60, 88) is 28 from the circle's centre and inside
    // its radius of 30, while (82, 82) is about 31 away. The ring's stroke of 6 is centred on its
    // radius, covering 27 to 33, and the line of width 10 covers y 195 to 205. (102, 378) is about
    // 40 from the centre of its corner's arc, whose radius is 30.
    const Probe probes[] = {
        {60, 60, true, "circle centre"},      {60, 88, true, "circle edge inside"},
        {60, 94, false, "outside circle"},    {82, 82, false, "circle bounding-box corner"},
        {200, 60, false, "ring centre"},      {200, 90, true, "on the ring"},
        {200, 200, true, "line middle"},      {200, 204, true, "line width"},
        {200, 207, false, "beyond the line"}, {200, 330, true, "rounded rect centre"},
        {102, 378, false, "rounded corner"},  {200, 378, true, "rounded rect top edge"},
        {22, 330, true, "outline left"},      {50, 330, false, "outline hollow"},
    };
    for (const auto& p : probes) {
        Rgb c = PixelAt(shot.get(), p.x, p.y);
        // White on black keeps the channels equal, so red alone decides, and the threshold at half
        // brightness tolerates smoothed edges.
        EXPECT_EQ(c.r > 128, p.lit) << p.what << " " << c;
    }
}

TEST(Renderer2D, ClipRectsNestAndBoundDrawing) {
    auto r = Headless(200, 200);
    ASSERT_TRUE(r);
    ASSERT_TRUE(r->BeginFrame(Color::Black()));
    r->PushClip({20, 20, 100, 100});
    r->PushClip({60, 60, 100, 100});  // intersection: 60..120
    r->FillRect({0, 0, 200, 200}, Color::Red());
    r->PopClip();
    // An empty clip has to stay distinct from having no clip, or this blue fill would cover the
    // red one.
    r->PushClip({0, 0, 0, 0});  // empty: nothing at all
    r->FillRect({0, 0, 200, 200}, Color::Blue());
    r->PopClip();
    r->PopClip();
    r->PopClip();  // one too many is harmless
    // Lies outside both earlier clips, so it appears only if the pops have lifted the clipping
    // altogether.
    r->FillRect({180, 180, 20, 20}, Color::White());
    auto shot = r->ReadPixels();
    r->EndFrame();
    EXPECT_TRUE(Near(PixelAt(shot.get(), 90, 90), kRed, 0));
    // (40, 40) is inside the first clip but not the second, and (130, 90) is inside the second but
    // not the first. Both stay black only if the clips are intersected rather than replaced.
    EXPECT_TRUE(Near(PixelAt(shot.get(), 40, 40), kBlack, 0));
    EXPECT_TRUE(Near(PixelAt(shot.get(), 130, 90), kBlack, 0));
    EXPECT_TRUE(Near(PixelAt(shot.get(), 10, 10), kBlack, 0));
    EXPECT_TRUE(Near(PixelAt(shot.get(), 190, 190), kWhite, 0));
}

// ---------------------------------------------------------------------------
// Textures
// ---------------------------------------------------------------------------
TEST(TextureCache, MakesEachKeyOnceAndRetriesFailures) {
    auto r = Headless(32, 32);
    ASSERT_TRUE(r);
    // Counts the runs of the maker, which tells a cached texture from a second one that merely
    // looks the same.
    int made = 0;
    auto make = [&] {
        ++made;
        return White(*r);
    };
    Texture a = r->Textures().GetOrCreate("white", make);
    Texture b = r->Textures().GetOrCreate("white", make);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(a, b);
    EXPECT_EQ(r->Textures().Find("white"), a);

    // The maker reports failure by returning an empty texture; the caller gets it back, and the
    // key then finds nothing valid.
    Texture bad = r->Textures().GetOrCreate("bad", [] { return Texture{}; });
    EXPECT_FALSE(bad);
    EXPECT_FALSE(r->Textures().Find("bad"));
}

TEST(TextureCache, ACairoPictureIsDrawnWhenFirstShownAndOncePerProcess) {
    // A gradient beside clear pixels and a flat bar: pixels that repeat and pixels that do not.
    int drawn = 0;
    // The counter is the evidence for the whole test: it moves when the picture is really drawn
    // and stays put when a kept copy is used.
    auto draw = [&drawn](cairo_t* cr) {
        ++drawn;
        cairo_pattern_t* ramp = cairo_pattern_create_linear(0, 0, 16, 0);
        cairo_pattern_add_color_stop_rgba(ramp, 0, 1, 0, 0, 1);
        cairo_pattern_add_color_stop_rgba(ramp, 1, 0, 0, 1, 0.5);
        cairo_rectangle(cr, 0, 0, 16, 20);
        cairo_set_source(cr, ramp);
        cairo_fill(cr);
        // The context holds its own reference to the pattern, so this gives up just the one that
        // creating it returned.
        cairo_pattern_destroy(ramp);
        cairo_rectangle(cr, 20, 0, 6, 32);
        cairo_set_source_rgb(cr, 0, 1, 0);
        cairo_fill(cr);
    };
    // The texture drawn at its own size onto a black frame, read back.
    auto shown = [](Renderer2D& r, const Texture& t) {
        EXPECT_TRUE(r.BeginFrame(Color::Black()));
        // Centred at (16, 16) with size 32, the sprite covers the frame exactly, one texture pixel
        // to one frame pixel.
        r.DrawSprite(t, {16, 16}, {32, 32});
        return r.ReadPixels();
    };
    const std::string key = "test/ramp-and-bar";
    auto first = Headless(32, 32);
    auto second = Headless(32, 32);
    ASSERT_TRUE(first && second);
    const Texture a = engine::CachedCairoTexture(*first, key, 32, 32, draw);
    EXPECT_EQ(engine::CachedCairoTexture(*first, key, 32, 32, draw), a) << "the renderer's own cache first";
    ASSERT_TRUE(a.IsValid());
    EXPECT_EQ(a.Width(), 32);
    // The size is known before the picture exists, so layout can use the handle without paying for
    // the drawing.
    EXPECT_FALSE(a.IsMade()) << "nothing is drawn before the texture is";
    EXPECT_EQ(drawn, 0);
    auto seenFirst = shown(*first, a);
    EXPECT_TRUE(a.IsMade());
    // Destroys the first renderer along with its cache, so the second cannot borrow its texture.
    // The pixels in seenFirst are a separate surface and remain readable for the comparison below.
    first.reset();  // a later engine of the same process, with a renderer of its own
    const Texture b = engine::CachedCairoTexture(*second, key, 32, 32, draw);
    EXPECT_EQ(second->Textures().Find(key), b);
    auto seenSecond = shown(*second, b);
    EXPECT_EQ(drawn, 1) << "uploaded from the picture the first renderer had drawn";
    ASSERT_TRUE(seenFirst && seenSecond);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // No tolerance: the kept picture has to come back exactly, half-transparent gradient
            // included. The ASSERT stops at the first difference instead of reporting up to 1024
            // of them.
            ASSERT_TRUE(Near(PixelAt(seenSecond.get(), x, y), PixelAt(seenFirst.get(), x, y), 0)) << x << ", " << y;
        }
    }

    // A key asked at another size is drawn again at that size.
    second->Textures().Clear();
    const Texture larger = engine::CachedCairoTexture(*second, key, 40, 40, draw);
    // Asking for the raw texture makes the picture without a frame, so the count is checked after
    // it.
    EXPECT_NE(larger.Raw(), nullptr);
    EXPECT_EQ(drawn, 2);
    EXPECT_EQ(larger.Width(), 40);

    // One its renderer outlived is never made.
    const Texture orphan = engine::CachedCairoTexture(*second, "test/orphan", 8, 8, draw);
    second.reset();
    // With the renderer gone there is nothing to make the texture with, so the handle answers null
    // and the drawing function is not run.
    EXPECT_EQ(orphan.Raw(), nullptr);
    EXPECT_EQ(drawn, 2);
}

TEST(TextureCache, UnloadingUnusedAssetsDropsOnlyWhatNothingElseHolds) {
    auto r = Headless(32, 32);
    ASSERT_TRUE(r);
    engine::TextureCache& cache = r->Textures();
    // Keeping the returned handle makes this test a second holder beside the cache. The next
    // texture's handle is thrown away, which leaves the cache as its sole holder.
    Texture held = cache.GetOrCreate("held", [&] { return White(*r); });
    (void)cache.GetOrCreate("dropped", [&] { return White(*r); });
    const std::size_t bytesOfBoth = cache.Bytes();
    EXPECT_EQ(bytesOfBoth, 2 * held.Bytes());

    EXPECT_EQ(cache.DropUnused(), 1u);
    EXPECT_EQ(cache.Find("held"), held);
    EXPECT_FALSE(cache.Find("dropped"));
    EXPECT_EQ(cache.Bytes(), held.Bytes());

    // Once its last user lets go, it goes with the next drop; a later ask makes it again.
    held = Texture{};
    // Now the cache holds the last reference, so the same call that spared this texture before
    // removes it.
    EXPECT_EQ(cache.DropUnused(), 1u);
    EXPECT_EQ(cache.Size(), 0u);
    int made = 0;
    (void)cache.GetOrCreate("held", [&] {
        ++made;
        return White(*r);
    });
    EXPECT_EQ(made, 1);
}

TEST(Texture, OutlivingItsRendererIsSafe) {
    // Declared outside the block so that it is destroyed after the renderer. The copy put in the
    // cache adds a holder that goes away together with the renderer.
    Texture kept;
    {
        auto r = Headless(32, 32);
        ASSERT_TRUE(r);
        kept = White(*r);
        r->Textures().Put("also", kept);
    }
    // The renderer freed the SDL texture; dropping the handle must not free it again.
    EXPECT_TRUE(kept.IsValid());
    kept = Texture{};
}

// ---------------------------------------------------------------------------
// Windowed
// ---------------------------------------------------------------------------
// The dummy video driver gives a real window and its software renderer without a display.
class DummyVideo : public testing::Test {
protected:
    // SDL reads the hint when its video part starts, so it must be set before a test creates its
    // renderer. Resetting it afterwards lets later tests get the usual driver.
    void SetUp() override { SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy"); }
    void TearDown() override { SDL_ResetHint(SDL_HINT_VIDEODRIVER); }
};

TEST_F(DummyVideo, WideWindowShowsThePortraitAreaBetweenBars) {
    RendererOptions o;
    o.width = 800;
    o.height = 960;
    auto r = Renderer2D::Create(o);
    if (!r) GTEST_SKIP() << "no dummy video driver";
    EXPECT_NE(r->Window(), nullptr);
    ASSERT_TRUE(r->BeginFrame(Color::Blue(), Color::Black()));
    // The area is 540 wide for a height of 960, and the remaining 260 pixels are split into two
    // bars of 130.
    EXPECT_EQ(r->Letterbox(), (Rect{130, 0, 540, 960}));
    // Drawing is bound to the letterbox: nothing spills into the bars.
    r->FillRect({0, 0, 800, 100}, Color::Red());
    const std::string path = OutPath("render_window_shot.png");
    // Saves at once, from the open frame, unlike RequestScreenshot, whose file is read after
    // EndFrame.
    ASSERT_TRUE(r->SaveScreenshot(path));
    r->EndFrame();
    auto png = render_test::LoadPng(path);
    ASSERT_TRUE(png);
    EXPECT_EQ(png->w, 800);
    // The PNG holds the whole window, bars included. x = 60 falls in the left bar, 0 to 130, and x
    // = 740 in the right one, 670 to 800.
    EXPECT_TRUE(Near(PixelAt(png.get(), 60, 500), kBlack, 0));
    EXPECT_TRUE(Near(PixelAt(png.get(), 740, 500), kBlack, 0));
    EXPECT_TRUE(Near(PixelAt(png.get(), 400, 500), kBlue, 0));
    EXPECT_TRUE(Near(PixelAt(png.get(), 400, 50), kRed, 0));
    // The red fill was asked to cover this point, so black here shows that it was cut at the
    // letterbox.
    EXPECT_TRUE(Near(PixelAt(png.get(), 60, 50), kBlack, 0));
}

// Needs a display with a GPU (or Mesa) renderer; runs under xvfb-run.
TEST(Renderer2DAccelerated, BatchedQuadsMatchTheSoftwarePath) {
    if (SDL_getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
    RendererOptions o;
    o.vsync = false;
    auto r = Renderer2D::Create(o);
    // Another backend would say nothing about batching, so the test is skipped rather than passed.
    if (!r || r->Backend() != engine::RenderBackend::Accelerated) GTEST_SKIP() << "no accelerated renderer";
    CheckOrientation(*r);
    // A hundred quads of one texture are one draw call.
    Texture t = TwoTone(*r);
    ASSERT_TRUE(r->BeginFrame(Color::Black()));
    // Each quad has its own place and angle, up to 356.4 degrees, so neither may break the batch.
    for (int i = 0; i < 100; ++i) r->DrawSprite(t, {50.0f + i * 4, 500}, {20, 10}, i * 3.6f);
    // Quads wait in the batch until it is flushed, so the count is read after this. It also has to
    // start afresh with the frame, or the draws of CheckOrientation would be in it.
    r->Flush();
    EXPECT_EQ(r->DrawCallCount(), 1);
    r->EndFrame();
}

}  // namespace
