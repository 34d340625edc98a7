#pragma once
// TweenHandle: a weak handle to a tween with chained setters and controls.
// It is safe to keep after the tween has ended: it then does nothing.

#include <functional>
#include <memory>
#include <string>

#include "engine/task/CancellationToken.hpp"
#include "engine/task/Task.hpp"
#include "engine/tween/AnimationCurve.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/tween/LoopType.hpp"

namespace engine {
class Object;
}

namespace engine::tween {

namespace detail {
class TweenCore;
}

// Settings apply to a tween that has not started yet (they are read when it
// starts); callbacks may be set at any time. A tween inside a sequence is
// driven by it: only Kill reaches it (it stops where it is).
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

    // ---- settings -------------------------------------------------------------
    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetEase(AnimationCurve curve);
    TweenHandle& SetDelay(float seconds);
    // loops: -1 for endless; 0 counts as 1.
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
    // The end value is an offset from the start value.
    TweenHandle& SetRelative(bool relative = true);
    // Values are rounded to whole units.
    TweenHandle& SetSnapping(bool snapping = true);
    // true: counts unscaled time (runs at time scale 0); false (default): scaled.
    TweenHandle& SetUpdate(bool unscaledTime);
    TweenHandle& SetId(int id);
    TweenHandle& SetId(std::string id);
    // Kill-by-target key. isAlive, when given, is asked before every step; once
    // false the tween is killed without touching its target again.
    TweenHandle& SetTarget(const void* key, std::function<bool()> isAlive = {});
    // A scene object: key and liveness both come from it.
    TweenHandle& SetTarget(Object& object);
    // Plays from the end value to the value the target has now (read here,
    // and set at once); fromRelative: from now + the end value.
    TweenHandle& From(bool fromRelative = false);

    // ---- callbacks ------------------------------------------------------------
    TweenHandle& OnStart(std::function<void()> fn);     // after the delay, start values read
    TweenHandle& OnUpdate(std::function<void()> fn);    // after each step's values are set
    TweenHandle& OnComplete(std::function<void()> fn);  // reached the end (or Kill(true))
    TweenHandle& OnKill(std::function<void()> fn);      // gone, for any reason

    // ---- controls -------------------------------------------------------------
    // complete=false: values stay where they are; true: jump to the end, OnComplete.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }
    // Back to the start values (the delay runs again) and paused.
    void Rewind();
    void Pause();
    void Play();

    // ---- state ----------------------------------------------------------------
    bool IsActive() const;   // not killed (completion kills)
    bool IsPlaying() const;  // active, not paused
    float Elapsed() const;   // seconds played after the delay
    // One loop's length, or all loops' (-1 when endless).
    float Duration(bool includeLoops = false) const;

    // Ends when the tween completes or is killed (at once for an inert
    // handle; for a tween inside a sequence, when the sequence ends). A
    // cancelled token ends only the wait (OperationCanceled).
    Task<> AwaitCompletion(CancellationToken ct = {}) const;

protected:
    std::shared_ptr<detail::TweenCore> Lock() const { return core_.lock(); }

private:
    std::weak_ptr<detail::TweenCore> core_;
};

}  // namespace engine::tween
