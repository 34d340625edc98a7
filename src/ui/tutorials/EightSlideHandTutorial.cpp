/*
 * Shows the hand and leaves its movement to a FigureEightAnimation among the children. That path
 * repeats by itself, so PlayHandAnimation builds no sequence and never calls StartLoop; stopping
 * has to reach the animator as well as the base's sequence.
 */
#include "ui/tutorials/EightSlideHandTutorial.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "ui/tutorials/FigureEightAnimation.hpp"

namespace vorel {

void EightSlideHandTutorial::SetDefaults() {
    BaseHandTutorial::SetDefaults();
    SetHandDefaults(1.5f, 0.5f);
    textOffset_ = {0.0f, -250.0f};
}

FigureEightAnimation* EightSlideHandTutorial::Animator() {
    // The flag, not the pointer, marks the search as done, so a tutorial without an animator
    // doesn't search its children at every play.
    if (!lookedForAnimator_) {
        lookedForAnimator_ = true;
        if (auto* found = GetComponentInChildren<FigureEightAnimation>(true)) animator_ = *found;
    }
    return animator_.Get();
}

void EightSlideHandTutorial::StopOwnAnimations() {
    BaseHandTutorial::StopOwnAnimations();
    // Uses animator_ directly, so that stopping never starts a search.
    if (FigureEightAnimation* animator = animator_.Get()) animator->Stop();
}

void EightSlideHandTutorial::PlayHandAnimation(bool /*isFirst*/) {
    StopOwnAnimations();
    if (auto* container = handContainer.Get()) container->SetLocalScale({scale_, scale_, 1.0f});
    ShowHand();
    if (auto* rect = GetRectTransform()) rect->SetAnchoredPosition(AppearPosition());
    // A duration of 1.5 s gives about 0.67 loops a second; zero or less plays nothing, which
    // avoids the division.
    if (FigureEightAnimation* animator = Animator(); animator && duration_ > 0.0f) animator->Play(1.0f / duration_);
}

}  // namespace vorel
