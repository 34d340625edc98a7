#pragma once
// SlideHandTutorial: the hand presses, slides from the tutorial's place to To and releases. With
// PingPong the pass plays forwards and backwards without end (with the defaults a pass lasts 1 s:
// press 0 to 0.25 s, slide to 0.75 s, release to 1 s); with Restart the hand fades out after each
// slide and starts again from its start.

#include "ui/tutorials/BaseHandTutorial.hpp"

namespace vorel {

class SlideHandTutorial : public BaseHandTutorial {
public:
    static constexpr float kTapSeconds = 0.25f;
    static constexpr float kRestartPauseSeconds = 0.2f;

    // The slide's end, in the tutorial's parent's coordinates (the tutorial's anchored space).
    engine::Vector2 To{200.0f, 0.0f};
    bool HasTapAnimation = true;

    void SetDefaults() override;
    void PlayHandAnimation(bool isFirst) override;
};

}  // namespace vorel
