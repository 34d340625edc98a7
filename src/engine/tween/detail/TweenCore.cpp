/*
 * Runs the clock of one tween. For a root tween, Advance waits out the delay, calls Start, moves
 * the position through Seek and ends through the manager's Finish; a tween inside a sequence gets
 * its time from PlayAsChild instead. GotoPosition does the work of the concrete type. Callbacks
 * may kill or pause the tween, so the flags are read again after them.
 */
#include "engine/tween/detail/TweenCore.hpp"

#include <algorithm>
#include <cmath>

#include "engine/tween/TweenManager.hpp"
#include "engine/tween/detail/SequenceCore.hpp"

namespace engine::tween::detail {

TweenCore::TweenCore(TweenManager& owner, bool sequence) : manager(&owner), isSequence(sequence) {
    manager->Counted(isSequence, +1);
}

TweenCore::~TweenCore() {
    manager->Counted(isSequence, -1);
}

TweenCore& TweenCore::Root() {
    TweenCore* core = this;
    while (core->parent) core = core->parent;
    return *core;
}

bool TweenCore::MakeFrom(bool fromRelative) {
    (void)fromRelative;
    return false;
}

TweenCore::LoopPoint TweenCore::Locate(double p) const {
    LoopPoint point;
    if (duration <= 0) {
        // An instant tween is at the end of its last loop as soon as it plays.
        point.loop = Infinite() ? 0 : loops - 1;
        point.fraction = 1;
    } else {
        // With duration 2 and 3 loops, p = 5 gives loop 2 and local 1. At p = 6 the floor gives
        // loop 3, which does not exist, so the result becomes the end of loop 2.
        double loop = std::floor(p / duration);
        double local = p - loop * duration;
        if (!Infinite() && loop >= loops) {
            loop = loops - 1;
            local = duration;
        }
        point.loop = static_cast<int>(loop);
        point.local = std::clamp(local, 0.0, duration);
        point.fraction = static_cast<float>(std::clamp(local / duration, 0.0, 1.0));
    }
    point.forward = loopType != LoopType::Yoyo || point.loop % 2 == 0;
    return point;
}

double TweenCore::EndOfCurrentLoop() const {
    if (!Infinite()) return Total();
    if (duration <= 0) return 0;
    return (std::floor(position / duration) + 1) * duration;
}

void TweenCore::Start() {
    Startup();
    started = true;
    Invoke(onStart);
}

void TweenCore::Seek(double p) {
    position = p;
    GotoPosition(p);
    if (!dead) Invoke(onUpdate);
}

void TweenCore::Advance(double dt) {
    if (dead || paused) return;
    if (!TargetAlive()) {
        manager->Finish(*this);
        return;
    }
    if (!started) {
        delayElapsed += dt;
        if (delayElapsed + kTimeEpsilon < delay) return;
        // The part of the step beyond the delay is played at once: a delay of 0.5 with 0.4 waited
        // and a step of 0.25 leaves 0.15.
        dt = std::max(0.0, delayElapsed - delay);
        delayElapsed = delay;
        Start();
        if (dead || paused) return;
    }
    double p = position + dt;
    // Snapped to the exact total, so the plain comparison after Seek recognises the end.
    if (!Infinite() && p >= Total() - kTimeEpsilon) p = Total();
    Seek(p);
    if (dead || Infinite() || position < Total()) return;
    completeFired = true;
    Invoke(onComplete);
    manager->Finish(*this);
}

void TweenCore::Rewind() {
    if (started) RewindValues();
    position = 0;
    delayElapsed = 0;
    completeFired = false;
    paused = true;
}

void TweenCore::PlayAsChild(double c, bool forward) {
    if (dead) return;
    if (!TargetAlive()) {
        dead = true;  // its target is gone: never touch it again
        return;
    }
    if (!started) {
        // Playing backwards over a tween that never started has nothing to undo.
        if (!forward) return;
        Start();
        if (dead || Root().dead) return;
    }
    const double p = std::clamp(c, 0.0, Total());
    position = p;
    GotoPosition(p);
    if (dead || Root().dead) return;
    Invoke(onUpdate);
    if (!forward) {
        // Stepping back re-arms onComplete, so the next forward pass to the end calls it again.
        completeFired = false;
    } else if (p >= Total() && !completeFired) {
        completeFired = true;
        Invoke(onComplete);
    }
}

}  // namespace engine::tween::detail
