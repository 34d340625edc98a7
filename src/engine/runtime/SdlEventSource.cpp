/*
 * Each poll starts Input's frame and then passes every queued SDL event through Translate, which
 * sorts it by destination. Application events are appended to the caller's list, pointers go
 * straight to Input, and text and keys go to the console or the focused field. Pointer positions
 * are converted by ToScreen with geometry read afresh for each event. The held mouse flag and the
 * touch map record open gestures, so a move or release with no recorded press is dropped, and
 * losing focus closes them all.
 */
#include "engine/runtime/SdlEventSource.hpp"

#include <SDL2/SDL.h>

#include <utility>

#include "engine/app/Application.hpp"
#include "engine/debug/DebugConsole.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/EventPump.hpp"
#include "engine/render/Renderer2D.hpp"
#include "engine/ui/InputField.hpp"

namespace engine {

SdlEventSource::SdlEventSource(Application& app, Renderer2D& renderer, Input& input, bool pollSdl)
    : app_(app), renderer_(renderer), input_(input), pollSdl_(pollSdl) {}

void SdlEventSource::PollEvents(std::vector<AppEvent>& out) {
    // Comes before the early return, so a headless run still advances Input's frame by the
    // unscaled delta.
    input_.BeginFrame(app_.GetTime().UnscaledDeltaTime());
    if (!pollSdl_) return;
    for (const SDL_Event& event : PollSdlEvents()) Translate(event, out);
}

// Scales to output pixels, flips y, then subtracts the letterbox origin. With a 400x800 window,
// 800x1600 output and a letterbox at (0, 50), the window point (100, 200) becomes (200, 400),
// flips to y 1200 and ends as (200, 1150). The result is not clamped: a point in the bars beside
// the game area comes out negative or beyond its size.
Vector2 SdlEventSource::ToScreen(Vector2 windowPoint, const PointerSpace& space, bool normalised) {
    Vector2 output;
    if (normalised) {
        output = {windowPoint.x * space.outputSize.x, windowPoint.y * space.outputSize.y};
    } else {
        // A window side of zero would divide by zero, so that axis keeps a scale of 1.
        const float sx = space.windowSize.x > 0 ? space.outputSize.x / space.windowSize.x : 1.0f;
        const float sy = space.windowSize.y > 0 ? space.outputSize.y / space.windowSize.y : 1.0f;
        output = {windowPoint.x * sx, windowPoint.y * sy};
    }
    // SDL counts rows from the top; the renderer and the game count from the bottom.
    const float yUp = space.outputSize.y - output.y;
    return {output.x - space.letterbox.x, yUp - space.letterbox.y};
}

PointerSpace SdlEventSource::CurrentSpace() const {
    PointerSpace space;
    space.outputSize = {static_cast<float>(renderer_.OutputWidth()), static_cast<float>(renderer_.OutputHeight())};
    // Stands when there is no window, which makes the mouse scale 1 on both axes.
    space.windowSize = space.outputSize;
    if (SDL_Window* window = renderer_.Window()) {
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        space.windowSize = {static_cast<float>(w), static_cast<float>(h)};
    }
    space.letterbox = renderer_.Letterbox();
    return space;
}

// Pointer, text and key events take effect during this call, while application events wait in out
// until the caller reads them.
void SdlEventSource::Translate(const SDL_Event& event, std::vector<AppEvent>& out) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            out.push_back({AppEventType::Quit});
            break;
        case SDL_APP_LOWMEMORY:
            out.push_back({AppEventType::LowMemory});
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            out.push_back({AppEventType::Pause});
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            out.push_back({AppEventType::Resume});
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    out.push_back({AppEventType::FocusGained});
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    // The button or finger release would go to another window: end the gesture here.
                    CancelAll();
                    out.push_back({AppEventType::FocusLost});
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    out.push_back({AppEventType::Pause});
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    out.push_back({AppEventType::Resume});
                    break;
                default:
                    break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // SDL mirrors touches as mouse events; those arrive as touches already.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            const Vector2 at =
                ToScreen({static_cast<float>(event.button.x), static_cast<float>(event.button.y)}, CurrentSpace());
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            // A release without a recorded press, as after focus loss cancelled the drag, must not
            // end the gesture a second time.
            if (!down && !mouseHeld_) break;
            mouseHeld_ = down;
            input_.FeedPointer(kMouseFingerIndex, down ? PointerPhase::Down : PointerPhase::Up, at);
            break;
        }
        case SDL_MOUSEMOTION:
            // Motion with no button held is hovering, which a finger cannot do, so it is not fed.
            if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseHeld_) break;
            input_.FeedPointer(
                kMouseFingerIndex, PointerPhase::Move,
                ToScreen({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)}, CurrentSpace()));
            break;
        case SDL_TEXTINPUT:
            // The text goes on to the input field only when the console returns false.
            if (console_ && console_->TextInput(event.text.text)) break;
            ui::InputField::DispatchTextInput(event.text.text);
            break;
        case SDL_KEYDOWN:
            // Tested ahead of ForwardKey, so the console toggles even while one of its fields is
            // being edited. Auto-repeat is ignored, or holding the key would flip it over and
            // over.
            if (event.key.keysym.sym == SDLK_F12 && console_) {
                if (event.key.repeat == 0) console_->Toggle();
                break;
            }
            ForwardKey(event.key.keysym.sym);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // And mirrors the mouse as touches: the mouse is fed as itself above.
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
            FeedTouch(event.tfinger, event.type);
            break;
        default:
            break;
    }
}

void SdlEventSource::ForwardKey(SDL_Keycode key) {
    using debug::EditKey;
    using ui::InputKey;
    static constexpr std::pair<SDL_Keycode, EditKey> kConsoleKeys[] = {
        {SDLK_BACKSPACE, EditKey::Backspace},
        {SDLK_RETURN, EditKey::Return},
        {SDLK_KP_ENTER, EditKey::Return},
        {SDLK_ESCAPE, EditKey::Escape},
    };
    static constexpr std::pair<SDL_Keycode, InputKey> kFieldKeys[] = {
        {SDLK_BACKSPACE, InputKey::Backspace},
        {SDLK_RETURN, InputKey::Enter},
        {SDLK_KP_ENTER, InputKey::Enter},
        {SDLK_LEFT, InputKey::Left},
        {SDLK_RIGHT, InputKey::Right},
        {SDLK_HOME, InputKey::Home},
        {SDLK_END, InputKey::End},
    };
    if (console_ && console_->IsEditing()) {
        // Keys the console does not answer (arrows, Home, End) are still not the game's meanwhile.
        for (const auto& [sdl, edit] : kConsoleKeys)
            if (sdl == key) console_->Key(edit);
        return;
    }
    // A key in neither table is dropped here; printable characters arrive as SDL_TEXTINPUT
    // instead.
    for (const auto& [sdl, input] : kFieldKeys)
        if (sdl == key) ui::InputField::DispatchKey(input);
}

void SdlEventSource::FeedTouch(const SDL_TouchFingerEvent& touch, Uint32 type) {
    // Touch coordinates are fractions of the window, so only the output size scales them.
    const Vector2 at = ToScreen({touch.x, touch.y}, CurrentSpace(), /*normalised=*/true);
    auto held = touches_.find(touch.fingerId);
    if (type == SDL_FINGERDOWN) {
        // A second press under an id still held keeps its index, so one SDL finger never occupies
        // two.
        if (held != touches_.end()) {
            input_.FeedPointer(held->second, PointerPhase::Down, at);  // Input ends the old one first
            return;
        }
        // The lowest index no held touch uses, so indices stay small and are reused.
        auto inUse = [this](int index) {
            for (const auto& entry : touches_) {
                if (entry.second == index) return true;
            }
            return false;
        };
        // With 0 and 2 held, a new touch gets 1; with 0 and 1 held, it gets 2.
        int index = 0;
        while (inUse(index)) ++index;
        touches_[touch.fingerId] = index;
        input_.FeedPointer(index, PointerPhase::Down, at);
        return;
    }
    // Covers touches cancelled by focus loss while still on the glass: their later moves and
    // release are ignored until a new press.
    if (held == touches_.end()) return;
    if (type == SDL_FINGERMOTION) {
        input_.FeedPointer(held->second, PointerPhase::Move, at);
    } else {
        // The index is read from the map entry, so the feed has to come before the erase.
        input_.FeedPointer(held->second, PointerPhase::Up, at);
        touches_.erase(held);
    }
}

// Ends every held gesture with a Cancel at the finger's last position in Input. A finger Input no
// longer knows gets no event, but its record is dropped all the same.
void SdlEventSource::CancelAll() {
    if (mouseHeld_) {
        if (const Finger* f = input_.FindFinger(kMouseFingerIndex)) {
            input_.FeedPointer(kMouseFingerIndex, PointerPhase::Cancel, f->ScreenPosition);
        }
        mouseHeld_ = false;
    }
    for (const auto& [id, index] : touches_) {
        if (const Finger* f = input_.FindFinger(index)) {
            input_.FeedPointer(index, PointerPhase::Cancel, f->ScreenPosition);
        }
    }
    // Cleared only after the loop, since erasing inside it would invalidate the iterator.
    touches_.clear();
}

}  // namespace engine
