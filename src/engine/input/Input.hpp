#pragma once
// Input: fingers from mouse and touch, free of any platform type. The runtime
// feeds pointer events in (FeedPointer) between BeginFrame and Update; tests
// inject them the same way. Listeners hear, in ascending order:
//   finger-down   when a finger goes down (as it is fed)
//   finger-update once per frame for every held finger (in Update)
//   finger-up     when a finger goes up or is cancelled (as it is fed)
// The UI listens at kGuiOrder, before the game's listeners (order 0), and
// decides IsOverGui through the over-GUI test before anyone hears the down.
// Before all of them, the press capture may take a press whole for an
// overlay drawn above the game and its UI (the testers' console): that
// finger is never made, so no listener hears its down, moves or up and
// Fingers() never lists it.

#include <functional>
#include <memory>
#include <vector>

#include "engine/app/HookHandle.hpp"
#include "engine/core/Math.hpp"
#include "engine/input/Finger.hpp"

namespace engine {

enum class PointerPhase { Down = 0, Move = 1, Up = 2, Cancel = 3 };

// The finger stream of one application.
class Input {
public:
    using FingerListener = std::function<void(const Finger&)>;
    using OverGuiTest = std::function<bool(Vector2 screenPosition)>;
    // Hears every press first; true when the press is the overlay's.
    using PressCapture = std::function<bool(Vector2 screenPosition)>;
    // The UI's order: it handles every finger event before the game does.
    static constexpr int kGuiOrder = -1000;

    Input() = default;
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // Starts a frame: drops the fingers that went up last frame, clears Down,
    // remembers each finger's position as LastScreenPosition and ages them.
    void BeginFrame(double unscaledDeltaTime);
    // One pointer event. Down of an index that is still held first ends the
    // old finger (up); Move and Up of an index that is not held are ignored.
    // Moves only update the position: listeners hear them at Update.
    void FeedPointer(int index, PointerPhase phase, Vector2 screenPosYUp);
    // Fires finger-update for every held finger; once per frame, after the events.
    void Update();

    // The same as FeedPointer, for tests.
    void InjectFingerDown(int index, Vector2 screenPos) { FeedPointer(index, PointerPhase::Down, screenPos); }
    void InjectFingerMove(int index, Vector2 screenPos) { FeedPointer(index, PointerPhase::Move, screenPos); }
    void InjectFingerUp(int index, Vector2 screenPos) { FeedPointer(index, PointerPhase::Up, screenPos); }

    // Listeners are called by ascending order, equal orders in the order they
    // were added. One removed during a dispatch is not called after that; one
    // added during a dispatch is first called for the next event.
    [[nodiscard]] HookHandle OnFingerDown(FingerListener listener, int order = 0);
    [[nodiscard]] HookHandle OnFingerUpdate(FingerListener listener, int order = 0);
    [[nodiscard]] HookHandle OnFingerUp(FingerListener listener, int order = 0);
    // Asked when a finger goes down, before any listener: true marks it IsOverGui.
    // One test at a time (the UI's event system); it ends with the handle.
    [[nodiscard]] HookHandle SetOverGuiTest(OverGuiTest test);
    // Asked when a finger goes down, before the over-GUI test: true takes the
    // press from everyone else (see above). One at a time; it ends with the handle.
    [[nodiscard]] HookHandle SetPressCapture(PressCapture capture);

    // Fingers of this frame: held ones and those that went up this frame.
    const std::vector<std::unique_ptr<Finger>>& Fingers() const { return fingers_; }
    // The held finger with this index, or null.
    const Finger* FindFinger(int index) const;
    int HeldCount() const;

private:
    struct Slot {
        FingerListener fn;
        int order = 0;
        std::uint64_t serial = 0;
        std::shared_ptr<bool> alive;
    };
    using SlotList = std::vector<std::shared_ptr<Slot>>;

    HookHandle Add(SlotList& list, FingerListener listener, int order);
    void Dispatch(SlotList& list, const Finger& finger);
    Finger* FindHeld(int index);
    void Release(Finger& finger, Vector2 position);

    std::vector<std::unique_ptr<Finger>> fingers_;
    SlotList down_, update_, up_;
    // A test asked at each finger down: one at a time, replaced by the next, ended by its handle.
    struct PointTest {
        std::function<bool(Vector2)> fn;
        std::shared_ptr<bool> alive;
        HookHandle Set(std::function<bool(Vector2)> next);
        bool Holds(Vector2 at) const { return fn && alive && *alive && fn(at); }
    };

    PointTest overGui_;
    PointTest capture_;
    std::uint64_t nextSerial_ = 0;
};

}  // namespace engine
