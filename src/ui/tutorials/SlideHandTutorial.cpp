/*
 * Builds one pass of press, slide and release as a tween sequence that moves the hand's container
 * inside the tutorial, while the tutorial itself stays in place. Each call stops the running
 * sequence and puts the parts back at rest before adding steps. With PingPong one endless sequence
 * serves for all the loops, while with Restart a pass ends faded out.
 */
#include "ui/tutorials/SlideHandTutorial.hpp"

#include "engine/tween/LoopType.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiTweens.hpp"

namespace vorel {

void SlideHandTutorial::SetDefaults() {
    BaseHandTutorial::SetDefaults();
    SetHandDefaults(0.5f, 0.5f);
    HasTapAnimation = true;
    ease_ = engine::tween::Ease::InOutSine;
    To = {200.0f, 0.0f};
}

void SlideHandTutorial::PlayHandAnimation(bool /*isFirst*/) {
    handSequence_.Kill();
    engine::ui::RectTransform* container = handContainer.Get();
    engine::ui::RectTransform* self = GetRectTransform();
    const engine::Vector2 at = self ? self->AnchoredPosition() : engine::Vector2{0.0f, 0.0f};
    // The Restart sequence has no release step, so this reset is what brings a pressed hand back
    // to its normal scale and start.
    if (container) {
        container->SetLocalScale({scale_, scale_, 1.0f});
        container->SetAnchoredPosition({0.0f, 0.0f});
    }
    // The bubble halfway along the slide.
    if (auto* area = textArea.Get() ? textArea->GetRectTransform() : nullptr) {
        area->SetAnchoredPosition({(To.x - at.x) / 2.0f + textOffset_.x, textOffset_.y});
    }
    if (auto* shadow = shadowImage.Get() ? shadowImage->GetRectTransform() : nullptr) {
        shadow->SetAnchoredPosition(ShadowPosition(kShadowRestOffset));
    }

    const bool restart = repeatType_ == vorel::RepeatType::Restart;
    engine::tween::SequenceHandle sequence = engine::tween::Sequence();
    if (restart) {
        AppendHandFade(sequence, 1.0f, kShadowAlpha);
    } else {
        ShowHand();
    }
    const engine::tween::Ease tapEase = restart ? engine::tween::kDefaultEase : ease_;
    if (container) {
        if (HasTapAnimation) {
            sequence.Append(engine::ui::DOScale(*container, PressScale(), kTapSeconds).SetEase(tapEase));
            JoinShadowMove(sequence, kShadowPressOffset, kTapSeconds);
        }
        // To is in the parent's space but the container moves from zero inside the tutorial, hence
        // the difference: from x 50 to x 200 it travels 150.
        sequence.Append(engine::ui::DOAnchorPos(*container, To - at, duration_).SetEase(ease_));
        // Played backwards, this release becomes the press at To for the way back.
        if (HasTapAnimation && !restart) {
            sequence.Append(engine::ui::DOScale(*container, scale_, kTapSeconds).SetEase(ease_));
            JoinShadowMove(sequence, kShadowRestOffset, kTapSeconds);
        }
    }
    if (restart) {
        sequence.AppendInterval(kRestartPauseSeconds);
        AppendHandFade(sequence, 0.0f, 0.0f);
        StartLoop(sequence);
        return;
    }
    sequence.SetLoops(-1, engine::tween::LoopType::Yoyo);
    StartLoop(sequence, /*repeatAtEnd=*/false);
}

}  // namespace vorel
