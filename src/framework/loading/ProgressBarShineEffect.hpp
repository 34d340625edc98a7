#pragma once
// ProgressBarShineEffect: a highlight that sweeps across the bar from start to end in
// traverseDuration seconds, waits loopDelay and jumps back, for as long as it lives. Both count
// scaled time, so the sweep stands still at a time scale of 0.

#include "engine/scene/Component.hpp"
#include "engine/task/Task.hpp"

namespace engine {
class Time;
namespace ui {
class RectTransform;
}
}  // namespace engine

namespace vorel {

class ProgressBarShineEffect final : public engine::Component {
public:
    // ---- set in the scene (anchored x positions in canvas units; seconds) -------------------
    float start = -320;
    float end = 320;
    float traverseDuration = 0.75f;
    float loopDelay = 0.15f;

    explicit ProgressBarShineEffect(const engine::Time& time) : time_(time) {}

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override { loop_.Reset(); }

private:
    static engine::Task<> LoopAsync(ProgressBarShineEffect* self, engine::CancellationToken ct);

    const engine::Time& time_;
    engine::ui::RectTransform* rectTransform_ = nullptr;
    engine::Task<> loop_;
};

}  // namespace vorel
