#pragma once
// TweenManager: owns and advances every tween of the application; kills by id
// or target; keeps the capacity of the tween pool.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/tween/TweenHandle.hpp"

namespace engine {
class Object;
}

namespace engine::tween {

namespace detail {
class TweenCore;
}

// One per application; the frame loop's LateUpdate calls Update. The free
// functions (To, Sequence, DOMove, ...) create tweens in the current manager.
//
// Timing: a tween made before an Update takes part in it with that Update's
// whole delta. A tween made during an Update (in any tween callback or in a
// routine resumed by a completion) joins at the next Update. Killing any
// tween, the running one included, is safe from inside callbacks.
class TweenManager {
public:
    static constexpr int kDefaultTweenCapacity = 200;
    static constexpr int kDefaultSequenceCapacity = 50;

    // seed: where shakes that are given no seed of their own draw theirs.
    explicit TweenManager(std::uint64_t seed = 0);
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;
    // Drops every tween without calling back; routines awaiting one are left to their owners.
    ~TweenManager();

    // Initial room for tweens and sequences alive at once. More are allowed:
    // the pool grows and the first growth is logged as a warning.
    void SetCapacity(int tweens, int sequences);
    int TweenCapacity() const { return tweenCapacity_; }
    int SequenceCapacity() const { return sequenceCapacity_; }

    // Advances every playing tween by its clock's delta. Not re-entrant.
    void Update(float scaledDelta, float unscaledDelta);

    // Kill every tween with this id or target: complete=false leaves the
    // values where they are; complete=true jumps them to the end and calls
    // OnComplete. Returns how many were killed. Tweens inside sequences whose
    // target matches stop where they are (their sequence plays on).
    int Kill(int id, bool complete = false);
    int Kill(std::string_view id, bool complete = false);
    int KillTarget(const void* target, bool complete = false);
    int KillTarget(const Object& target, bool complete = false);
    int KillAll(bool complete = false);

    // Tweens and sequences not yet killed (those inside sequences not counted).
    int ActiveCount() const;
    bool IsTweening(int id) const;
    bool IsTweening(std::string_view id) const;
    bool IsTweening(const void* target) const;

    // Tween objects alive now, sequences excluded, and sequences alone (the
    // figures the capacity is checked against).
    int TweenCount() const { return tweenCount_; }
    int SequenceCount() const { return sequenceCount_; }

    static TweenManager* Current();
    static void SetCurrent(TweenManager* manager);
    // The current manager; throws std::logic_error when there is none.
    static TweenManager& RequireCurrent();

    // ---- for the module's builders ------------------------------------------
    TweenHandle Add(std::shared_ptr<detail::TweenCore> core);
    // Seeds for shakes made without one: a fixed series per manager seed.
    std::uint64_t NextSeed();
    // Kills one tween (see Kill above); safe on a killed one.
    void KillCore(detail::TweenCore& core, bool complete);
    // Marks the tween killed: OnKill, then awaiting routines resume.
    void Finish(detail::TweenCore& core);
    // Counting of live tween objects, from their constructors and destructors.
    void Counted(bool isSequence, int delta);

private:
    template <class Match>
    int KillMatching(Match match, bool complete);
    template <class Match>
    bool AnyMatching(Match match) const;
    void Sweep();

    // Keeps tweens alive and defers sweeping while an operation runs (so a
    // callback that kills cannot free the tween whose code is on the stack).
    struct Busy {
        explicit Busy(TweenManager& m) : m_(m) { ++m_.busy_; }
        ~Busy() {
            if (--m_.busy_ == 0) m_.Sweep();
        }
        TweenManager& m_;
    };

    std::vector<std::shared_ptr<detail::TweenCore>> roots_;    // advanced by Update
    std::vector<std::shared_ptr<detail::TweenCore>> pending_;  // join at the next Update
    int busy_ = 0;
    bool updating_ = false;
    int tweenCapacity_ = kDefaultTweenCapacity;
    int sequenceCapacity_ = kDefaultSequenceCapacity;
    int tweenCount_ = 0;
    int sequenceCount_ = 0;
    bool warnedGrowth_ = false;
    std::uint64_t seedState_;
};

}  // namespace engine::tween
