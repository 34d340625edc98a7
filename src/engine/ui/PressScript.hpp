#pragma once
// PressScript: the taps of a scripted run (--press), one after another, made
// through the same finger path as a person's.
//
// A press is looked at from its frame on (at once without one), and never
// before the frame after the previous press was done, nor on the first frame
// (a tap aims at what a frame drew, and before it nothing was drawn or placed
// on the screen). It waits until a
// button (engine::ui::Button) fits all of:
//   - active and enabled, and interactable (its own flag and every canvas
//     group above it);
//   - its object bears the press's name, or carries a component of that
//     class: the demangled class name, or its last part ("PauseButton" for
//     vorel::PauseButton);
//   - its centre is on the screen and a tap there would click it: it (or a
//     child without a click handler of its own) is the top-most target, and
//     nothing drawn above the UI that takes presses (the testers' console,
//     while open) covers it.
// The first such button in hierarchy order gets a finger down at its centre
// on that frame and the finger up on the next, so its press look and its
// click both run as for a real tap; the press is logged ("press NAME at
// (x, y) on frame N"). A press still waiting after kTimeoutSeconds of
// realtime (virtual headless), or not done when the run ends, fails the
// script: an error names it and nothing after it is pressed.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/CommandLine.hpp"
#include "engine/core/Math.hpp"

namespace engine {
class Input;
class SceneManager;
}  // namespace engine

namespace engine::ui {

class EventSystem;

// Presses buttons in order for a run; the Engine calls it in each frame's events.
class PressScript {
public:
    static constexpr double kTimeoutSeconds = 30;
    // Its own finger, apart from the mouse (-1) and touches (0 and up).
    static constexpr int kFingerIndex = -2;

    // True at a screen point that something above the UI covers: a press there would be its.
    using CoverTest = std::function<bool(Vector2 screenPosition)>;

    // All three must outlive this object.
    PressScript(std::vector<PressRequest> presses, SceneManager& scenes, Input& input, const EventSystem& events,
                CoverTest covered = {});

    // This frame's turn, after the platform's fingers were fed; screen is the
    // game area in finger pixels. False once the script has failed.
    bool Step(std::int64_t frame, double realtime, Rect screen);
    // The run ends: a press not yet done fails the script. False when it failed.
    bool End(std::int64_t frame);

    // Every press was made.
    bool Done() const { return next_ >= presses_.size() && !release_; }

private:
    // The centre of the button the press may tap now, if any.
    std::optional<Vector2> FindTarget(const PressRequest& press, Rect screen) const;
    void Fail(const std::string& why);

    std::vector<PressRequest> presses_;
    SceneManager& scenes_;
    Input& input_;
    const EventSystem& events_;
    CoverTest covered_;
    std::size_t next_ = 0;            // the press being waited for
    std::optional<Vector2> release_;  // where the finger is down, to lift it next frame
    std::int64_t firstFrame_ = 2;     // the next press is looked at from this frame
    std::optional<double> waitingSince_;
    bool failed_ = false;
};

}  // namespace engine::ui
