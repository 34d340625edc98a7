#pragma once
// EightSlideHandTutorial: the hand traces a figure eight (the FigureEightAnimation among its
// children) at one loop per duration seconds; the path loops by itself.

#include "engine/scene/Ref.hpp"
#include "ui/tutorials/BaseHandTutorial.hpp"

namespace vorel {

class FigureEightAnimation;

class EightSlideHandTutorial : public BaseHandTutorial {
public:
    void SetDefaults() override;
    void PlayHandAnimation(bool isFirst) override;

protected:
    void StopOwnAnimations() override;

private:
    FigureEightAnimation* Animator();

    engine::Ref<FigureEightAnimation> animator_;
    bool lookedForAnimator_ = false;
};

}  // namespace vorel
