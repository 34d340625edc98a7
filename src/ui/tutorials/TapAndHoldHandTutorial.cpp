/*
 * Lays out one press, hold and release on a sequence by absolute times, so parts that overlap,
 * such as the shake and the growing circle, can start together. The times are added up by hand:
 * pressAt gives holdAt, which gives releaseAt, and whatever is put before the press must also be
 * added to pressAt. Loops after the first begin with a move to another place, which doubles as the
 * delay.
 */
#include "ui/tutorials/TapAndHoldHandTutorial.hpp"

#include <algorithm>

#include "core/helpers/IEnumerableExtensions.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiTweens.hpp"

namespace vorel {

namespace {
constexpr float kShakeDegrees = 30.0f;
constexpr int kShakeVibrato = 4;
constexpr float kShakeRandomness = 90.0f;
}  // namespace

void TapAndHoldHandTutorial::SetDefaults() {
    // The base's defaults come first so that the hold's own values, a 2 s shake and a 0.5 s loop
    // delay, win.
    BaseHandTutorial::SetDefaults();
    SetHandDefaults(2.0f, 0.5f);
}

void TapAndHoldHandTutorial::PlayHandAnimation(bool isFirst) {
    // Its next loop always starts from the end of the last, so no two overlap; the running one
    // is still the one a disappearance stops.
    handSequence_.Kill();
    engine::ui::RectTransform* container = handContainer.Get();
    if (container) container->SetLocalScale({scale_, scale_, 1.0f});
    engine::ui::RectTransform* hand = handImage.Get() ? handImage->GetRectTransform() : nullptr;
    engine::ui::RectTransform* shadow = shadowImage.Get() ? shadowImage->GetRectTransform() : nullptr;
    engine::ui::RectTransform* circle = circleImage.Get() ? circleImage->GetRectTransform() : nullptr;
    // A loop stopped midway may leave the circle partly grown, so each one starts it from nothing.
    if (circle) circle->SetSizeDelta({0.0f, 0.0f});

    engine::tween::SequenceHandle sequence = engine::tween::Sequence();
    float pressAt = 0.0f;
    if (!isFirst) {
        if (auto* rect = GetRectTransform()) {
            sequence.Append(
                engine::ui::DOAnchorPos(*rect, IEnumerableExtensions::GetRandom(appearPositions_), delayBetweenLoops_));
        } else {
            // With no rectangle to move, the wait still fills the same time, so pressAt stays
            // true.
            sequence.AppendInterval(delayBetweenLoops_);
        }
        pressAt += delayBetweenLoops_;
    }
    const bool restart = repeatType_ == vorel::RepeatType::Restart;
    if (restart) {
        AppendHandFade(sequence, 1.0f, kShadowAlpha);
        // Must match the length of the fade just appended, or the press would start before the
        // hand is fully shown.
        pressAt += kFadeSeconds;
    } else {
        ShowHand();
    }
    // Press.
    if (hand) sequence.Insert(pressAt, engine::ui::DOScale(*hand, PressScale(), kStepSeconds));
    if (shadow) sequence.Insert(pressAt, engine::ui::DOScale(*shadow, PressScale(), kStepSeconds));
    if (shadow)
        sequence.Insert(pressAt, engine::ui::DOAnchorPos(*shadow, ShadowPosition(kShadowPressOffset), kStepSeconds));
    // Hold: the release waits for the longer of the shake and the circle.
    const float holdAt = pressAt + kStepSeconds;
    const float growSeconds = restart ? kCircleSecondsRestart : kCircleSecondsPingPong;
    if (container) {
        // The shake turns the container while the press scales the images, so the two tweens do
        // not compete for one value; fadeOut lets the shake die down by its end.
        sequence.Insert(holdAt, engine::tween::DOShakeRotation(
                                    container->GetTransform(), duration_, kShakeDegrees,
                                    {.vibrato = kShakeVibrato, .randomness = kShakeRandomness, .fadeOut = true}));
    }
    if (circle) {
        sequence.Insert(
            holdAt, engine::ui::DOSizeDelta(*circle, kCircleSize, growSeconds).SetEase(engine::tween::Ease::OutQuad));
    }
    // With the PingPong defaults the first loop gives 0.25 + max(2, 4) = 4.25 s; a duration of 5 s
    // would give 5.25 s.
    const float releaseAt = holdAt + std::max(duration_, growSeconds);
    // Release.
    if (hand) sequence.Insert(releaseAt, engine::ui::DOScale(*hand, scale_, kStepSeconds));
    if (shadow) sequence.Insert(releaseAt, engine::ui::DOScale(*shadow, scale_, kStepSeconds));
    if (circle) sequence.Insert(releaseAt, engine::ui::DOSizeDelta(*circle, {0.0f, 0.0f}, kStepSeconds));
    if (shadow)
        sequence.Insert(releaseAt, engine::ui::DOAnchorPos(*shadow, ShadowPosition(kShadowRestOffset), kStepSeconds));
    // Keeps the timing when an image is missing.
    sequence.InsertCallback(releaseAt + kStepSeconds, [] {});
    // Appended rather than inserted, so it follows the callback above and never cuts into the
    // release.
    if (restart) AppendHandFade(sequence, 0.0f, 0.0f);
    StartLoop(sequence);
}

}  // namespace vorel
