/*
 * Builds one tap per call: a move to the next appear position on later loops, a fade-in with
 * Restart, then the press and release of the container with its shadow moving alongside. The steps
 * are appended, so each one starts where the one before ends and no times are added up by hand.
 */
#include "ui/tutorials/TapHandTutorial.hpp"

#include "engine/tween/Tween.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiTweens.hpp"

namespace vorel {

void TapHandTutorial::SetDefaults() {
    BaseHandTutorial::SetDefaults();
    SetHandDefaults(0.3f, 0.75f);
    ease_ = engine::tween::Ease::InOutSine;
}

void TapHandTutorial::PlayHandAnimation(bool isFirst) {
    handSequence_.Kill();
    engine::ui::RectTransform* container = handContainer.Get();
    if (container) container->SetLocalScale({scale_, scale_, 1.0f});
    // Read on the first call too, where it is not used: the positions run one ahead of PreAppear's.
    const engine::Vector2 position = AppearPosition();
    engine::tween::SequenceHandle sequence = engine::tween::Sequence();
    if (!isFirst) {
        if (auto* rect = GetRectTransform())
            sequence.Append(engine::ui::DOAnchorPos(*rect, position, delayBetweenLoops_));
    }
    // PingPong shows the hand at once and adds no time; Restart spends a fade here and another
    // after the release.
    if (repeatType_ == vorel::RepeatType::PingPong) {
        ShowHand();
    } else {
        AppendHandFade(sequence, 1.0f, kShadowAlpha);
    }
    if (container) {
        sequence.Append(engine::ui::DOScale(*container, PressScale(), duration_).SetEase(ease_));
        JoinShadowMove(sequence, kShadowPressOffset, kShadowSeconds);
        sequence.Append(engine::ui::DOScale(*container, scale_, duration_).SetEase(ease_));
        JoinShadowMove(sequence, kShadowRestOffset, kShadowSeconds);
    } else {
        // Stands in for the press and release, 0.6 s with the defaults, so a loop without a
        // container keeps its length.
        sequence.AppendInterval(2.0f * duration_);
    }
    if (repeatType_ == vorel::RepeatType::Restart) AppendHandFade(sequence, 0.0f, 0.0f);
    StartLoop(sequence);
}

}  // namespace vorel
