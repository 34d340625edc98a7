#pragma once
// TapAndHoldHandTutorial: the hand presses, shakes while a circle grows under it, and releases
// once both the shake (duration) and the circle (4 s, or 2 s with Restart) have ended; then it
// moves to a random appear position and does it again. With the defaults the first loop presses
// from 0 to 0.25 s, shakes to 2.25 s, grows the circle to 4.25 s and releases to 4.5 s.

#include "ui/tutorials/BaseHandTutorial.hpp"

namespace vorel {

class TapAndHoldHandTutorial : public BaseHandTutorial {
public:
    // The circle's full size, canvas units, and how long it grows in each repeat type.
    static constexpr engine::Vector2 kCircleSize{60.0f, 60.0f};
    static constexpr float kCircleSecondsPingPong = 4.0f;
    static constexpr float kCircleSecondsRestart = 2.0f;
    static constexpr float kStepSeconds = 0.25f;  // press and release

    // ---- set on the template ---------------------------------------------------------------
    engine::Ref<engine::ui::Image> circleImage;

    void SetDefaults() override;
    void PlayHandAnimation(bool isFirst) override;
};

}  // namespace vorel
