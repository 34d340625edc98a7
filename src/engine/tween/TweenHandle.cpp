/*
 * Lets callers configure, control and query a tween without owning it. Methods lock the core for
 * the length of the call; if there is none, setters and controls do nothing and queries give a
 * neutral answer, so a stale handle can still be chained. Settings that shape the timeline pass
 * through Configurable, while the ease, callbacks and target can be replaced later too. Inside a
 * sequence the root decides: pausing and rewinding a child is refused, and its active and playing
 * states follow the root.
 */
#include "engine/tween/TweenHandle.hpp"

#include <utility>

#include "engine/core/Log.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/tween/TweenManager.hpp"
#include "engine/tween/detail/TweenCore.hpp"

namespace engine::tween {

namespace {

// An already finished task, so that awaiting an ended tween returns instead of waiting for a
// completion that will not come.
Task<> Finished() {
    co_return;
}

// Settings that fix the timeline are only read when the tween starts, and a
// sequence fixes the places of its tweens when they are added.
bool Configurable(const detail::TweenCore& core, const char* what) {
    if (!core.started && !core.parent) return true;
    Log::Warning(std::string("Tween: ") + what + " ignored: the tween has started or is in a sequence");
    return false;
}

}  // namespace

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (auto core = Lock()) {
        core->ease = ease;
        // Drops an earlier curve, so that the later of the two kinds of SetEase call is the one
        // that counts.
        core->curve.reset();
    }
    return *this;
}

TweenHandle& TweenHandle::SetEase(AnimationCurve curve) {
    if (auto core = Lock()) core->curve = std::make_shared<const AnimationCurve>(std::move(curve));
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    // Negative and NaN delays become 0.
    if (auto core = Lock(); core && Configurable(*core, "SetDelay")) core->delay = seconds > 0 ? seconds : 0;
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
    if (auto core = Lock(); core && Configurable(*core, "SetLoops")) {
        // Any negative count is stored as -1 for endless, and 0 counts as one run: -5 becomes -1,
        // 0 becomes 1, 3 stays 3.
        core->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        core->loopType = type;
    }
    return *this;
}

TweenHandle& TweenHandle::SetRelative(bool relative) {
    if (auto core = Lock(); core && Configurable(*core, "SetRelative")) core->relative = relative;
    return *this;
}

TweenHandle& TweenHandle::SetSnapping(bool snapping) {
    if (auto core = Lock()) core->snapping = snapping;
    return *this;
}

TweenHandle& TweenHandle::SetUpdate(bool unscaledTime) {
    if (auto core = Lock()) core->unscaled = unscaledTime;
    return *this;
}

TweenHandle& TweenHandle::SetId(int id) {
    if (auto core = Lock()) core->id = id;
    return *this;
}

TweenHandle& TweenHandle::SetId(std::string id) {
    if (auto core = Lock()) core->id = std::move(id);
    return *this;
}

// Replaces key and check together, so a check from an earlier target cannot linger. Without
// isAlive an empty function is stored.
TweenHandle& TweenHandle::SetTarget(const void* key, std::function<bool()> isAlive) {
    if (auto core = Lock()) {
        core->targetKey = key;
        core->targetAlive = std::move(isAlive);
    }
    return *this;
}

TweenHandle& TweenHandle::SetTarget(Object& object) {
    // The most derived address, so that any pointer to the same object kills it.
    return SetTarget(dynamic_cast<const void*>(&object), [ref = Ref<Object>(object)] { return ref.Get() != nullptr; });
}

// The target is checked before MakeFrom, so a destroyed object is not reached through the tween;
// that case returns without a warning.
TweenHandle& TweenHandle::From(bool fromRelative) {
    auto core = Lock();
    if (!core || !Configurable(*core, "From") || !core->TargetAlive()) return *this;
    if (!core->MakeFrom(fromRelative)) Log::Warning("Tween: From ignored: not a value tween");
    return *this;
}

// There is one slot per event: a second call replaces the earlier function, here and in the three
// setters below.
TweenHandle& TweenHandle::OnStart(std::function<void()> fn) {
    if (auto core = Lock()) core->onStart = std::move(fn);
    return *this;
}

TweenHandle& TweenHandle::OnUpdate(std::function<void()> fn) {
    if (auto core = Lock()) core->onUpdate = std::move(fn);
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> fn) {
    if (auto core = Lock()) core->onComplete = std::move(fn);
    return *this;
}

TweenHandle& TweenHandle::OnKill(std::function<void()> fn) {
    if (auto core = Lock()) core->onKill = std::move(fn);
    return *this;
}

void TweenHandle::Kill(bool complete) {
    // The local shared pointer keeps the core in existence until the manager has finished with it.
    if (auto core = Lock()) core->manager->KillCore(*core, complete);
}

void TweenHandle::Rewind() {
    auto core = Lock();
    if (!core || core->dead) return;
    if (core->parent) {
        Log::Warning("Tween: Rewind ignored on a tween inside a sequence");
        return;
    }
    if (!core->TargetAlive()) return;  // the next update kills it
    core->Rewind();
}

void TweenHandle::Pause() {
    // A child is left alone without a warning; pause the sequence instead.
    if (auto core = Lock(); core && !core->parent) core->paused = true;
}

void TweenHandle::Play() {
    if (auto core = Lock(); core && !core->parent) core->paused = false;
}

bool TweenHandle::IsActive() const {
    auto core = Lock();
    return core && !core->dead && !core->Root().dead;
}

// Reads the paused flag of the root alone, so one set on a tween before it joined a sequence has
// no effect here. The delay is not considered: a tween still waiting counts as playing.
bool TweenHandle::IsPlaying() const {
    auto core = Lock();
    return core && !core->dead && !core->Root().dead && !core->Root().paused;
}

float TweenHandle::Elapsed() const {
    auto core = Lock();
    return core ? static_cast<float>(core->position) : 0.0f;
}

// 0 means the tween has ended and -1 that it loops forever, so test for a negative result before
// using the total.
float TweenHandle::Duration(bool includeLoops) const {
    auto core = Lock();
    if (!core) return 0.0f;
    if (!includeLoops) return static_cast<float>(core->duration);
    return core->Infinite() ? -1.0f : static_cast<float>(core->Total());
}

Task<> TweenHandle::AwaitCompletion(CancellationToken ct) const {
    auto core = Lock();
    // A tween inside a sequence ends with its sequence.
    if (core) core = core->Root().shared_from_this();
    if (!core || core->dead) return Finished();
    // Created on the first await and shared by later ones, so a tween nobody waits for carries no
    // completion source.
    if (!core->done) core->done.emplace();
    return core->done->AsTask(std::move(ct));
}

}  // namespace engine::tween
