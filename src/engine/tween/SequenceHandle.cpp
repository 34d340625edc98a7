/*
 * Places tweens, pauses and callbacks on a sequence's timeline by turning handles into cores and
 * handing these to the sequence core with a start time. Each builder method goes through
 * AsSequence first, so on a handle without a live sequence it does nothing and still returns
 * itself for chaining. Start times are read from the sequence at the moment of the call, so the
 * order of calls shapes the timeline.
 */
#include "engine/tween/SequenceHandle.hpp"

#include <memory>
#include <utility>

#include "engine/core/Log.hpp"
#include "engine/tween/detail/SequenceCore.hpp"

namespace engine::tween {

namespace {

// Null for an empty or dead core and for a plain tween. The cast is unchecked, so isSequence must
// be set on SequenceCore objects alone.
detail::SequenceCore* AsSequence(const std::shared_ptr<detail::TweenCore>& core) {
    if (!core || core->dead) return nullptr;
    return core->isSequence ? static_cast<detail::SequenceCore*>(core.get()) : nullptr;
}

// Reaches the core behind another handle (Lock is protected) without
// opening the handle's internals in its header. Empty once the tween ended.
class SequenceAccess : public TweenHandle {
public:
    // Copies the handle into its own base, because a derived class may call a protected member
    // only through its own type.
    explicit SequenceAccess(const TweenHandle& handle) : TweenHandle(handle) {}
    std::shared_ptr<detail::TweenCore> Core() const { return Lock(); }
};

}  // namespace

SequenceHandle& SequenceHandle::Append(const TweenHandle& tween) {
    if (auto* seq = AsSequence(Lock())) {
        auto child = SequenceAccess(tween).Core();
        if (!child)
            Log::Warning("Sequence: tween not added: it has ended");
        else
            seq->AddTween(seq->duration, child);
    }
    return *this;
}

// After appending a 1 s and then a 2 s tween, the last start is 1, so a joined tween runs beside
// the second one, whereas Append would place it at 3.
SequenceHandle& SequenceHandle::Join(const TweenHandle& tween) {
    if (auto* seq = AsSequence(Lock())) {
        auto child = SequenceAccess(tween).Core();
        if (!child)
            Log::Warning("Sequence: tween not added: it has ended");
        else
            seq->AddTween(seq->LastStart(), child);
    }
    return *this;
}

SequenceHandle& SequenceHandle::Insert(float time, const TweenHandle& tween) {
    if (auto* seq = AsSequence(Lock())) {
        auto child = SequenceAccess(tween).Core();
        if (!child)
            Log::Warning("Sequence: tween not added: it has ended");
        else
            seq->AddTween(time, child);
    }
    return *this;
}

SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
    // Zero, negative and NaN lengths are dropped without a warning.
    if (auto* seq = AsSequence(Lock()); seq && seconds > 0) {
        if (seq->started)
            Log::Warning("Sequence: interval not added: the sequence has started");
        else
            seq->AddInterval(seconds);
    }
    return *this;
}

SequenceHandle& SequenceHandle::AppendCallback(std::function<void()> fn) {
    // The time is fixed now: tweens appended later do not push the callback back.
    if (auto* seq = AsSequence(Lock())) seq->AddCallback(seq->duration, std::move(fn));
    return *this;
}

SequenceHandle& SequenceHandle::InsertCallback(float time, std::function<void()> fn) {
    if (auto* seq = AsSequence(Lock())) seq->AddCallback(time, std::move(fn));
    return *this;
}

}  // namespace engine::tween
