#include "engine/tween/detail/SequenceCore.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.hpp"

namespace engine::tween::detail {

bool SequenceCore::AddTween(double at, const std::shared_ptr<TweenCore>& child) {
    const char* refusal = nullptr;
    if (started)
        refusal = "the sequence has started";
    else if (child.get() == this || child->parent)
        refusal = "the tween is already in a sequence";
    else if (child->started || child->dead)
        refusal = "the tween has already started or ended";
    else if (child->Infinite())
        refusal = "the tween loops endlessly";
    if (refusal) {
        Log::Warning(std::string("Sequence: tween not added: ") + refusal);
        return false;
    }
    child->parent = this;
    Item item;
    item.start = std::max(0.0, at) + child->delay;
    item.span = child->Total();
    item.tween = child;
    lastStart_ = std::max(0.0, at);
    duration = std::max(duration, item.start + item.span);
    items_.push_back(std::move(item));
    return true;
}

void SequenceCore::AddCallback(double at, std::function<void()> fn) {
    if (started) {
        Log::Warning("Sequence: callback not added: the sequence has started");
        return;
    }
    Item item;
    item.start = std::max(0.0, at);
    item.callback = std::move(fn);
    lastStart_ = item.start;
    duration = std::max(duration, item.start);
    items_.push_back(std::move(item));
}

void SequenceCore::Startup() {
    // Time order, so a later tween of the same property reads its start value
    // after the earlier one has finished.
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) { return a.start < b.start; });
}

void SequenceCore::KillNested(const void* key) {
    for (auto& item : items_) {
        if (!item.tween) continue;
        if (item.tween->targetKey == key) item.tween->dead = true;
        item.tween->KillNested(key);
    }
}

bool SequenceCore::Interrupted(unsigned serial) const {
    return serial != serial_ || Root().dead;
}

bool SequenceCore::PlayTo(double t, bool callbacks) {
    const unsigned serial = ++serial_;
    const double prev = head_;
    head_ = t;
    if (t >= prev) {
        for (size_t i = 0; i < items_.size(); ++i) {
            // By index and through a copy: a callback may not add items, but
            // it may kill or re-drive this sequence.
            Item& item = items_[i];
            if (item.callback) {
                if (callbacks && prev < item.start && item.start <= t) {
                    auto fn = item.callback;
                    fn();
                }
            } else if (t >= item.start && prev < item.start + item.span) {
                item.tween->PlayAsChild(t - item.start, true);
            } else {
                continue;
            }
            if (Interrupted(serial)) return false;
        }
    } else {
        for (size_t i = items_.size(); i-- > 0;) {
            Item& item = items_[i];
            if (!item.tween || !(prev > item.start && t < item.start + item.span)) continue;
            item.tween->PlayAsChild(t - item.start, false);
            if (Interrupted(serial)) return false;
        }
    }
    return true;
}

void SequenceCore::RewindValues() {
    PlayTo(0.0, false);
    head_ = -1;
    loop_ = 0;
}

void SequenceCore::GotoPosition(double p) {
    const LoopPoint point = Locate(p);
    const double local = point.local;
    if (point.loop != loop_) {
        // Finish the loop that was playing in its own direction first.
        const bool wasForward = loopType != LoopType::Yoyo || loop_ % 2 == 0;
        if (!PlayTo(wasForward ? duration : 0.0, true)) return;
        if (loopType != LoopType::Yoyo) {
            // Restart: every child back to its start value. (Incremental needs
            // per-child offsets a sequence does not keep; it restarts.)
            if (!PlayTo(0.0, false)) return;
        }
        if (point.forward) head_ = -1;  // callbacks at 0 are due again
        loop_ = point.loop;
    }
    PlayTo(point.forward ? local : duration - local, true);
}

}  // namespace engine::tween::detail
