// The SDL event source: platform events become app events, mouse and touch
// become fingers in the game area's y-up pixels.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "RuntimeTestKit.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Renderer2D.hpp"
#include "engine/runtime/SdlEventSource.hpp"

namespace {

using engine::AppEvent;
using engine::AppEventType;
using engine::PointerSpace;
using engine::SdlEventSource;
using engine::Vector2;

// Checks the mapping alone, without an engine: a point is scaled to output pixels, moved by the
// game area's corner and flipped in y within the area's height.
TEST(SdlEventSource, MapsWindowPointsIntoTheGameAreaYUp) {
    struct Case {
        const char* name;
        PointerSpace space;
        Vector2 window;
        bool normalised;
        Vector2 screen;
    };
    // The three parts are the window size, the output size, and the game area as x, y, width and
    // height in output pixels.
    const PointerSpace portrait{{540, 960}, {540, 960}, {0, 0, 540, 960}};
    // A wide window: the game area sits between bars 100 px wide.
    const PointerSpace wide{{740, 960}, {740, 960}, {100, 0, 540, 960}};
    // High DPI: the window is measured in points, the output in twice as many pixels.
    const PointerSpace hiDpi{{540, 960}, {1080, 1920}, {0, 0, 1080, 1920}};
    // For "touch, centre", 0.5 of 740 is 370, and less the 100 px bar that is 270. For "high dpi",
    // y 480 becomes 960 of 1920, and the flip leaves 960. A point in a bar is not clamped: 50 -
    // 100 stays -50.
    const Case cases[] = {
        {"top-left", portrait, {0, 0}, false, {0, 960}},
        {"bottom-left", portrait, {0, 960}, false, {0, 0}},
        {"inside", portrait, {100, 200}, false, {100, 760}},
        {"wide, inside", wide, {110, 940}, false, {10, 20}},
        {"wide, left bar", wide, {50, 480}, false, {-50, 480}},
        {"high dpi", hiDpi, {270, 480}, false, {540, 960}},
        {"touch, centre", wide, {0.5f, 0.5f}, true, {270, 480}},
        {"touch, top-right", portrait, {1, 0}, true, {540, 960}},
    };
    for (const auto& c : cases) {
        const Vector2 at = SdlEventSource::ToScreen(c.window, c.space, c.normalised);
        EXPECT_FLOAT_EQ(at.x, c.screen.x) << c.name;
        EXPECT_FLOAT_EQ(at.y, c.screen.y) << c.name;
    }
}

using SdlEvents = runtimetest::EngineTest;

SDL_Event WindowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

TEST_F(SdlEvents, PlatformEventsBecomeAppEvents) {
    engine::Engine& e = Start();
    SdlEventSource source(e.App(), e.Renderer(), e.Input(), false);
    std::vector<AppEvent> out;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_Event lowMemory{};
    lowMemory.type = SDL_APP_LOWMEMORY;
    SDL_Event background{};
    background.type = SDL_APP_WILLENTERBACKGROUND;
    // A window event with no app event of its own: eight events go in and seven types come out.
    SDL_Event ignored = WindowEvent(SDL_WINDOWEVENT_MOVED);
    for (const SDL_Event& ev : {WindowEvent(SDL_WINDOWEVENT_MINIMIZED), WindowEvent(SDL_WINDOWEVENT_RESTORED),
                                WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED),
                                ignored, lowMemory, background, quit}) {
        source.Translate(ev, out);
    }
    std::vector<AppEventType> types;
    for (const AppEvent& ev : out) types.push_back(ev.Type);
    // Minimising and entering the background both arrive as Pause.
    EXPECT_EQ(types, (std::vector<AppEventType>{AppEventType::Pause, AppEventType::Resume, AppEventType::FocusLost,
                                                AppEventType::FocusGained, AppEventType::LowMemory, AppEventType::Pause,
                                                AppEventType::Quit}));
}

// SDL_Event is a union, so the type decides which member is filled. The button state of a motion
// stays zero even during a drag, so the source has to follow the drag from the button-down it saw.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

// x and y are fractions of the whole window, bars included, with y counted downwards.
SDL_Event Touch(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

TEST_F(SdlEvents, MouseAndTouchBecomeFingersAndTheirMirrorsAreIgnored) {
    engine::EngineOptions options;
    options.Line = Line();
    options.Width = 740;  // bars of 100 px left and right of the game area
    engine::Engine& e = Start(std::move(options));
    SdlEventSource source(e.App(), e.Renderer(), e.Input(), false);
    std::vector<AppEvent> out;
    std::vector<std::pair<int, Vector2>> downs, ups;
    auto onDown = e.Input().OnFingerDown([&](const engine::Finger& f) {
        downs.push_back({f.Index, f.ScreenPosition});
    });
    auto onUp = e.Input().OnFingerUp([&](const engine::Finger& f) { ups.push_back({f.Index, f.ScreenPosition}); });

    source.Translate(Mouse(SDL_MOUSEMOTION, 300, 300), out);  // no button held: no finger
    source.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 110, 940), out);
    source.Translate(Mouse(SDL_MOUSEMOTION, 120, 930), out);
    // Read while the button is held: the motion moved the existing finger to (120 - 100, 960 -
    // 930) and adds nothing to downs.
    EXPECT_EQ(e.Input().FindFinger(SdlEventSource::kMouseFingerIndex)->ScreenPosition, Vector2(20, 30));
    source.Translate(Mouse(SDL_MOUSEBUTTONUP, 130, 920), out);
    // SDL's mouse copy of a touch is not a second finger.
    source.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 200, 200, SDL_TOUCH_MOUSEID), out);

    source.Translate(Touch(SDL_FINGERDOWN, 77, 0.5f, 0.5f), out);
    // With 77 still down this one gets index 1; 0.25 of 960 is 240 from the top, so y is 720.
    source.Translate(Touch(SDL_FINGERDOWN, 78, 0.5f, 0.25f), out);
    source.Translate(Touch(SDL_FINGERUP, 77, 0.5f, 0.5f), out);
    source.Translate(Touch(SDL_FINGERDOWN, 79, 0.5f, 1.0f), out);  // takes the freed index 0
    // The reverse copy, a touch SDL makes from the mouse, is known by its touch id and must not
    // add a press.
    SDL_Event mirrored = Touch(SDL_FINGERDOWN, 80, 0.1f, 0.1f);
    mirrored.tfinger.touchId = SDL_MOUSE_TOUCHID;
    source.Translate(mirrored, out);

    // Fingers go straight to Input; out carries app events only.
    EXPECT_TRUE(out.empty());
    using P = std::pair<int, Vector2>;
    // The mouse has index -1, so touches count from 0. Neither mirrored press appears.
    EXPECT_EQ(downs, (std::vector<P>{{-1, {10, 20}}, {0, {270, 480}}, {1, {270, 720}}, {0, {270, 0}}}));
    EXPECT_EQ(ups, (std::vector<P>{{-1, {30, 40}}, {0, {270, 480}}}));

    // Losing focus ends what is held: the release would go to another window.
    source.Translate(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), out);
    EXPECT_EQ(e.Input().HeldCount(), 0);
    // Two releases came before; touches 78 and 79, still held, add the other two.
    EXPECT_EQ(ups.size(), 4u);
}

}  // namespace
