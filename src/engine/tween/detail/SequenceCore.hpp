#pragma once
// Internal: a sequence, a timeline of child tweens and callbacks.

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/detail/TweenCore.hpp"

namespace engine::tween::detail {

class SequenceCore final : public TweenCore {
public:
    explicit SequenceCore(TweenManager& manager) : TweenCore(manager, true) {}

    // at: where the child's delay begins. False (nothing added) when refused.
    bool AddTween(double at, const std::shared_ptr<TweenCore>& child);
    void AddCallback(double at, std::function<void()> fn);
    void AddInterval(double seconds) { duration += seconds; }
    double LastStart() const { return lastStart_; }

    void Startup() override;
    void GotoPosition(double p) override;
    void RewindValues() override;
    void KillNested(const void* key) override;

private:
    struct Item {
        double start = 0;  // the child's delay already added
        double span = 0;
        std::shared_ptr<TweenCore> tween;  // or a callback
        std::function<void()> callback;
    };

    // Moves the playhead to t within one loop, playing what lies between.
    // Returns false when a callback ended or re-drove the sequence.
    bool PlayTo(double t, bool callbacks);
    bool Interrupted(unsigned serial) const;

    std::vector<Item> items_;
    double lastStart_ = 0;
    double head_ = -1;  // before the start, so callbacks at 0 run on the first step
    int loop_ = 0;
    unsigned serial_ = 0;
};

}  // namespace engine::tween::detail
