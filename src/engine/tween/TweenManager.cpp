/*
 * Holds the root tweens and steps them from the frame loop. A new tween waits in pending_, joins
 * roots_ at the next Update and is advanced there by the scaled or unscaled delta. Kills by id or
 * target gather their victims first and hand them to KillCore, which ends a root tween through
 * Finish. Ending a tween only sets its dead flag: the Busy guards share a counter, and when the
 * outermost one closes, Sweep erases dead entries from both lists.
 */
#include "engine/tween/TweenManager.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/scene/Object.hpp"
#include "engine/tween/detail/TweenCore.hpp"

namespace engine::tween {

namespace {
TweenManager* gCurrent = nullptr;
}

TweenManager::TweenManager(std::uint64_t seed) : seedState_(seed) {
    roots_.reserve(static_cast<size_t>(tweenCapacity_ + sequenceCapacity_));
}

TweenManager::~TweenManager() {
    // Cores report their destruction here, so drop them while this is whole.
    pending_.clear();
    roots_.clear();
    if (gCurrent == this) gCurrent = nullptr;
}

TweenManager* TweenManager::Current() {
    return gCurrent;
}
void TweenManager::SetCurrent(TweenManager* manager) {
    gCurrent = manager;
}
TweenManager& TweenManager::RequireCurrent() {
    if (!gCurrent) throw std::logic_error("no current TweenManager (TweenManager::SetCurrent)");
    return *gCurrent;
}

void TweenManager::SetCapacity(int tweens, int sequences) {
    // At least 1, because Counted grows by doubling and a capacity of 0 would stay 0.
    tweenCapacity_ = std::max(1, tweens);
    sequenceCapacity_ = std::max(1, sequences);
    roots_.reserve(static_cast<size_t>(tweenCapacity_ + sequenceCapacity_));
}

// The capacity is a soft limit: with room for 200, the 201st live tween doubles it to 400. Tweens
// and sequences grow separately but share one warning flag.
void TweenManager::Counted(bool isSequence, int delta) {
    int& count = isSequence ? sequenceCount_ : tweenCount_;
    int& capacity = isSequence ? sequenceCapacity_ : tweenCapacity_;
    count += delta;
    if (count <= capacity) return;
    const int grown = capacity * 2;
    if (!warnedGrowth_) {
        warnedGrowth_ = true;
        Log::Warning(std::string("TweenManager: more ") + (isSequence ? "sequences" : "tweens") +
                     " alive than the capacity of " + std::to_string(capacity) + "; growing to " +
                     std::to_string(grown) + " (raise SetCapacity if this is the normal load)");
    }
    capacity = grown;
    // Reserving outside an update only: Update walks roots_ by index and a
    // reallocation there is harmless, but keep the growth where it is cheap.
    if (!updating_) roots_.reserve(static_cast<size_t>(tweenCapacity_ + sequenceCapacity_));
}

// Only seedState_ carries over between calls; the later steps scramble a copy. The increment is
// odd and the sum wraps at 64 bits, so no seed repeats within 2^64 calls.
std::uint64_t TweenManager::NextSeed() {
    // splitmix64: a fixed, well-spread series from one seed.
    std::uint64_t z = (seedState_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

TweenHandle TweenManager::Add(std::shared_ptr<detail::TweenCore> core) {
    TweenHandle handle{std::weak_ptr<detail::TweenCore>(core)};
    pending_.push_back(std::move(core));
    return handle;
}

void TweenManager::Update(float scaledDelta, float unscaledDelta) {
    if (updating_) throw std::logic_error("TweenManager::Update called from inside a tween callback");
    Busy busy(*this);
    updating_ = true;
    // Tweens made since the last update join now; those made during this one wait.
    for (auto& core : pending_) roots_.push_back(std::move(core));
    pending_.clear();
    // Add appends to pending_ only, and busy holds off Sweep, so indexes below count stay valid
    // while callbacks make and kill tweens.
    const size_t count = roots_.size();
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<detail::TweenCore> core = roots_[i];  // kept alive through its callbacks
        // A tween put into a sequence after being added here stays listed until the next Sweep.
        // Its sequence drives it, so advancing it here would move it twice.
        if (core->dead || core->parent) continue;
        core->Advance(core->unscaled ? unscaledDelta : scaledDelta);
    }
    updating_ = false;
}

// Entries with a parent go too: their sequence holds its own shared_ptr, so they live on there.
void TweenManager::Sweep() {
    auto gone = [](const std::shared_ptr<detail::TweenCore>& c) { return c->dead || c->parent; };
    roots_.erase(std::remove_if(roots_.begin(), roots_.end(), gone), roots_.end());
    pending_.erase(std::remove_if(pending_.begin(), pending_.end(), gone), pending_.end());
}

void TweenManager::KillCore(detail::TweenCore& core, bool complete) {
    if (core.dead) return;
    if (core.parent) {
        core.dead = true;  // inside a sequence: stops where it is
        return;
    }
    if (core.completing) return;  // Kill(true) from its own OnStart or OnUpdate: already on the way
    Busy busy(*this);
    // The completeFired test covers Kill(true) from inside onComplete: Advance sets the flag
    // before that callback, so it is not called twice and only Finish remains.
    if (complete && core.TargetAlive() && !core.completeFired) {
        core.completing = true;
        // A tween still in its delay skips the rest of it; Start must run first, as the jump needs
        // the start values.
        if (!core.started) {
            core.delayElapsed = core.delay;
            core.Start();
        }
        if (!core.dead) core.Seek(core.EndOfCurrentLoop());
        core.completing = false;
        if (core.dead) return;
        core.completeFired = true;
        detail::Invoke(core.onComplete);
    }
    Finish(core);
}

void TweenManager::Finish(detail::TweenCore& core) {
    if (core.dead) return;
    // Set before the callback, so a kill from within onKill finds the tween dead and returns.
    core.dead = true;
    Busy busy(*this);
    auto onKill = std::move(core.onKill);
    core.onKill = nullptr;
    if (onKill) onKill();
    if (core.done) core.done->TrySetResult();
}

template <class Match>
int TweenManager::KillMatching(Match match, bool complete) {
    Busy busy(*this);
    // Collected first: killing runs callbacks that may make or kill tweens.
    std::vector<std::shared_ptr<detail::TweenCore>> victims;
    for (auto* list : {&roots_, &pending_}) {
        for (auto& core : *list) {
            if (!core->dead && !core->parent && match(*core)) victims.push_back(core);
        }
    }
    int killed = 0;
    for (auto& core : victims) {
        // An earlier victim's callback may have killed this one already; it is then left out of
        // the count.
        if (core->dead) continue;
        KillCore(*core, complete);
        ++killed;
    }
    return killed;
}

template <class Match>
bool TweenManager::AnyMatching(Match match) const {
    for (const auto* list : {&roots_, &pending_}) {
        for (const auto& core : *list) {
            if (!core->dead && !core->parent && match(*core)) return true;
        }
    }
    return false;
}

int TweenManager::Kill(int id, bool complete) {
    return KillMatching(
        [id](const detail::TweenCore& c) {
            // An int id and a string id never match: 5 does not find "5", and a tween with no id
            // matches neither.
            const int* v = std::get_if<int>(&c.id);
            return v && *v == id;
        },
        complete);
}

int TweenManager::Kill(std::string_view id, bool complete) {
    return KillMatching(
        [id](const detail::TweenCore& c) {
            const std::string* v = std::get_if<std::string>(&c.id);
            return v && *v == id;
        },
        complete);
}

int TweenManager::KillTarget(const void* target, bool complete) {
    // Tweens without a target have a null targetKey, so a null key would match them all.
    if (!target) return 0;
    Busy busy(*this);
    for (auto* list : {&roots_, &pending_}) {
        for (auto& core : *list) {
            // A sequence whose own key matches is killed whole below. In the others only the
            // matching children are marked dead, which adds nothing to the returned count.
            if (!core->dead && !core->parent && core->targetKey != target) core->KillNested(target);
        }
    }
    return KillMatching([target](const detail::TweenCore& c) { return c.targetKey == target; }, complete);
}

int TweenManager::KillTarget(const Object& target, bool complete) {
    // This cast gives the address of the complete object, so the key is the same whichever base
    // class the reference has.
    return KillTarget(dynamic_cast<const void*>(&target), complete);
}

int TweenManager::KillAll(bool complete) {
    return KillMatching([](const detail::TweenCore&) { return true; }, complete);
}

int TweenManager::ActiveCount() const {
    int count = 0;
    for (const auto* list : {&roots_, &pending_}) {
        for (const auto& core : *list) count += (!core->dead && !core->parent) ? 1 : 0;
    }
    return count;
}

bool TweenManager::IsTweening(int id) const {
    return AnyMatching([id](const detail::TweenCore& c) {
        const int* v = std::get_if<int>(&c.id);
        return v && *v == id;
    });
}

bool TweenManager::IsTweening(std::string_view id) const {
    return AnyMatching([id](const detail::TweenCore& c) {
        const std::string* v = std::get_if<std::string>(&c.id);
        return v && *v == id;
    });
}

bool TweenManager::IsTweening(const void* target) const {
    // Only root tweens are looked at: a target animated just inside a sequence gives false unless
    // the sequence itself carries that key.
    return target && AnyMatching([target](const detail::TweenCore& c) { return c.targetKey == target; });
}

}  // namespace engine::tween
