#pragma once
// ProgressBar: a fill bar that moves to each new target in fillDuration seconds of scaled time,
// linearly from wherever it stands (so it never jumps back unless a lower target is given). It
// starts empty.

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/task/Task.hpp"

namespace engine {
class Time;
namespace ui {
class Image;
}
}  // namespace engine

namespace vorel {

class ProgressBar final : public engine::Component {
public:
    static constexpr float kFillDuration = 0.2f;

    // ---- set in the scene -------------------------------------------------------------------
    engine::Ref<engine::ui::Image> filler;
    float fillDuration = kFillDuration;

    // time: the frame clock whose scaled time the fill counts; it outlives the bar.
    explicit ProgressBar(const engine::Time& time) : time_(time) {}

    // Maps percentage (clamped to 0..1) into begin..end of the bar and moves there.
    void UpdateProgress(float percentage, float begin, float end);
    // The target the bar moves to.
    float CurrentFillAmount() const { return currentFillAmount_; }

protected:
    void OnDestroy() override { fill_.Reset(); }

private:
    static engine::Task<> FillAsync(ProgressBar* self, float target, engine::CancellationToken ct);

    const engine::Time& time_;
    float currentFillAmount_ = 0;
    // Owned: a new target ends the running fill where it waits.
    engine::Task<> fill_;
};

}  // namespace vorel
