#pragma once
// Internal: the state every tween and sequence shares, and the timeline walk
// (delay, start, loops, end). Reached only through TweenHandle and TweenManager.

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "engine/task/CompletionSource.hpp"
#include "engine/tween/AnimationCurve.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/tween/LoopType.hpp"

namespace engine::tween {

class TweenManager;

namespace detail {

class SequenceCore;

using TweenId = std::variant<std::monostate, int, std::string>;

// Sums of float frame steps land a hair off exact deadlines; closer than this counts as there.
inline constexpr double kTimeEpsilon = 1e-5;

class TweenCore : public std::enable_shared_from_this<TweenCore> {
public:
    TweenCore(TweenManager& manager, bool isSequence);
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;
    virtual ~TweenCore();

    // ---- settings (made through the handle before the tween starts) -------
    double delay = 0;
    double duration = 0;  // of one loop
    int loops = 1;        // -1: endless
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    std::shared_ptr<const AnimationCurve> curve;  // replaces ease when set
    bool unscaled = false;
    bool relative = false;
    bool snapping = false;
    TweenId id;
    const void* targetKey = nullptr;
    std::function<bool()> targetAlive;  // empty: always alive
    std::function<void()> onStart, onUpdate, onComplete, onKill;

    // ---- state --------------------------------------------------------------
    TweenManager* manager;
    SequenceCore* parent = nullptr;  // set once the tween belongs to a sequence
    const bool isSequence;
    bool started = false;
    bool paused = false;
    bool dead = false;
    bool completeFired = false;
    bool completing = false;  // inside Kill(complete): a nested Kill(true) adds nothing
    double delayElapsed = 0;
    double position = 0;  // time played after the delay, in [0, Total()]
    std::optional<CompletionSource<>> done;

    bool Infinite() const { return loops < 0; }
    double Total() const { return Infinite() ? std::numeric_limits<double>::infinity() : duration * loops; }
    bool TargetAlive() const { return !targetAlive || targetAlive(); }
    float Eased(float t) const { return curve ? curve->Evaluate(t) : EvaluateEase(ease, t); }
    TweenCore& Root();
    const TweenCore& Root() const { return const_cast<TweenCore*>(this)->Root(); }

    // Root tweens: one step of the tween's clock. Handles the delay, the start,
    // the end and a target that has gone.
    void Advance(double dt);
    // Reads the start values and calls OnStart.
    void Start();
    // Applies the state at position p and calls OnUpdate.
    void Seek(double p);
    // The end of the loop playing now (the end of the last one when counted).
    double EndOfCurrentLoop() const;
    // Back to the start value, delay to run again.
    void Rewind();

    // A tween inside a sequence, at time c of its own timeline (its delay is
    // already folded into its place in the sequence).
    void PlayAsChild(double c, bool forward);

    // Which loop position p falls in, how far through it, and its direction.
    struct LoopPoint {
        int loop = 0;
        double local = 0;  // seconds into the loop
        float fraction = 0;
        bool forward = true;
    };
    LoopPoint Locate(double p) const;

    // Typed work: read start values, apply the state at p, turn into a From tween.
    virtual void Startup() = 0;
    virtual void GotoPosition(double p) = 0;
    virtual bool MakeFrom(bool fromRelative);  // false: not a value tween
    // Puts the start values back without callbacks.
    virtual void RewindValues() { GotoPosition(0); }
    // Kill-by-target reaches tweens inside sequences: they stop where they are.
    virtual void KillNested(const void* key) { (void)key; }
};

// Calls a stored callback through a copy, so a callback that replaces itself
// (or kills its tween) does not destroy the function it is running in.
inline void Invoke(const std::function<void()>& fn) {
    if (!fn) return;
    auto copy = fn;
    copy();
}

}  // namespace detail
}  // namespace engine::tween
