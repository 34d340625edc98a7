#pragma once
// SdlEventSource: the platform's event queue for the Application. Turns SDL's
// quit, focus, minimise/restore, background/foreground and low-memory events
// into AppEvents, and mouse and touch into fingers fed to Input, moved from
// SDL's window coordinates (y down) into screen space: pixels of the game
// area (the letterbox), origin at its lower-left, y up.

#include <SDL2/SDL_events.h>

#include <cstdint>
#include <map>
#include <vector>

#include "engine/app/AppEvent.hpp"
#include "engine/core/Math.hpp"

namespace engine {

class Application;
class Input;
class Renderer2D;
namespace debug {
class DebugConsole;
}

// Window geometry needed to place a pointer: all in pixels of their own kind.
struct PointerSpace {
    Vector2 windowSize;  // SDL window coordinates (points), as mouse events give them
    Vector2 outputSize;  // renderer output pixels (larger on high-DPI screens)
    Rect letterbox;      // the game area in output pixels, y up
};

// IEventSource over SDL's queue; starts Input's frame before feeding it.
class SdlEventSource final : public IEventSource {
public:
    // The mouse is one finger with this index; touches take 0, 1, 2... as they go down.
    static constexpr int kMouseFingerIndex = -1;

    // pollSdl false (headless): no SDL queue, only Input's frame is started.
    // All three must outlive this source.
    SdlEventSource(Application& app, Renderer2D& renderer, Input& input, bool pollSdl);

    void PollEvents(std::vector<AppEvent>& out) override;
    // The testers' console (null: none): F12 hides and shows it, and while one of its fields is
    // edited, typed text and every editing key go to it alone, never to a focused InputField.
    // It must outlive this source.
    void SetConsole(debug::DebugConsole* console) { console_ = console; }
    // One SDL event: app events appended to out, pointers fed to Input.
    void Translate(const SDL_Event& event, std::vector<AppEvent>& out);

    // A window point (y down) in screen space; normalised touch points pass
    // normalised = true (0..1 across the window).
    static Vector2 ToScreen(Vector2 windowPoint, const PointerSpace& space, bool normalised = false);

private:
    PointerSpace CurrentSpace() const;
    void FeedTouch(const SDL_TouchFingerEvent& touch, Uint32 type);
    // Editing keys go to the edited console field, else to the focused text field, if any.
    void ForwardKey(SDL_Keycode key);
    void CancelAll();

    Application& app_;
    Renderer2D& renderer_;
    debug::DebugConsole* console_ = nullptr;
    Input& input_;
    bool pollSdl_;
    bool mouseHeld_ = false;
    std::map<SDL_FingerID, int> touches_;  // SDL finger id -> our finger index, while held
};

}  // namespace engine
