#pragma once
// BaseFeedback: a short message on the feedback canvas that pops in, wobbles,
// floats away and disappears by itself.

#include "engine/core/Math.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/tween/SequenceHandle.hpp"
#include "ui/panels/BasePanel.hpp"

namespace vorel {

// Base of self-closing feedback messages: canvas "FeedbackCanvas", type Feedback, behaviour Additive.
// The one-time set-up resets the values below (SetDefaults), so callers set them after creation and
// before the appearance.
class BaseFeedback : public BasePanel {
public:
    // ---- set on the template ---------------------------------------------------------------
    // The part that pops, turns and floats.
    engine::Ref<engine::ui::RectTransform> content;

    vorel::PanelData DefaultPanelData() const override;

    // Seconds of one wobble leg; the first tilt takes half of it.
    float Duration() const { return duration_; }
    void SetDuration(float seconds) { duration_ = seconds; }
    float Scale() const { return scale_; }
    void SetScale(float scale) { scale_ = scale; }
    // Degrees of the tilt.
    float RotationAngle() const { return rotationAngle_; }
    void SetRotationAngle(float degrees) { rotationAngle_ = degrees; }
    // Wobble legs; 0 counts as 1.
    int RotationRepeat() const { return rotationRepeat_; }
    void SetRotationRepeat(int legs) { rotationRepeat_ = legs; }
    engine::Vector2 AppearPosition() const { return appearPosition_; }
    void SetAppearPosition(engine::Vector2 position) { appearPosition_ = position; }
    engine::Vector2 DisappearPosition() const { return disappearPosition_; }
    void SetDisappearPosition(engine::Vector2 position) { disappearPosition_ = position; }
    // Float away and fade out, rather than turn back and shrink.
    bool HasFadeOnDisappear() const { return hasFadeOnDisappear_; }
    void SetHasFadeOnDisappear(bool fade) { hasFadeOnDisappear_ = fade; }

    // Opacity 1, content scale 0 and the values above to their defaults.
    virtual void SetDefaults();
    // For a memory pool taking or returning the panel: stops the timeline and resets.
    void ResetForPool();

protected:
    void Initialize() override;
    void PreAppear() override;
    void OnDestroy() override;

private:
    void StopContentAnimations();

    float duration_ = 1.0f;
    float scale_ = 1.0f;
    float rotationAngle_ = 30.0f;
    int rotationRepeat_ = 5;
    engine::Vector2 appearPosition_{0.0f, 0.0f};
    engine::Vector2 disappearPosition_{0.0f, 50.0f};
    bool hasFadeOnDisappear_ = true;
    engine::tween::SequenceHandle timeline_;  // the running appearance, stopped by its own handle
};

}  // namespace vorel
