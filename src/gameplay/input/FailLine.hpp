#pragma once
// FailLine: the warning line near the top of the box. Its transform's y is the
// fail line's height (GameArea reads it). When pieces stay at the warning
// height for half a second without a break it fades in and pulses; when they
// are gone it fades out.

#include "engine/physics/CollisionLayers.hpp"
#include "engine/scene/Component.hpp"
#include "engine/task/Task.hpp"
#include "engine/tween/TweenHandle.hpp"

namespace engine {
class Physics2D;
class Time;
}  // namespace engine

namespace vorel {

class FailLine final : public engine::Component {
public:
    // The ray is cast in physics and the stay counted on time, the engine's, which outlive the line.
    FailLine(engine::Physics2D& physics, const engine::Time& time) : physics_(physics), time_(time) {}

    static constexpr float kShownAlpha = 0.7f;
    static constexpr float kPulseAlpha = 0.3f;
    static constexpr float kFadeSeconds = 0.5f;

    bool IsActive = false;
    float VisibilityHeight = 5.0f;  // y of the warning ray
    float StayDuration = 0.5f;
    engine::LayerMask GamePieceLayer = engine::kAllLayers;

    void ChangeVisibility(bool value);
    bool IsReadyForVisibility() const;
    engine::Task<> CheckingAsync();
    // The warning sprite's alpha (a SpriteRenderer beside this component follows it).
    float Alpha() const { return alpha_; }
    bool IsChecking() const { return isChecking_; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetAlpha(float alpha);
    void StopTweens();

    engine::Physics2D& physics_;
    const engine::Time& time_;
    float alpha_ = 0.0f;
    bool isChecking_ = false;
    engine::tween::TweenHandle fade_;  // the running fade, or the pulse after a fade-in
};

}  // namespace vorel
