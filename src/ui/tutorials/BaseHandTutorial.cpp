/*
 * Holds what the hand variants share: the resting pose, the size and pivot of the pictures, and
 * steps for building an animation. The helpers add fades and shadow moves to a sequence of the
 * caller, and StartLoop keeps that sequence in handSequence_. When it completes,
 * PlayHandAnimation(false) is called for the next round; StopOwnAnimations kills it and so breaks
 * the chain.
 */
#include "ui/tutorials/BaseHandTutorial.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiTweens.hpp"

namespace vorel {

void BaseHandTutorial::SetDefaults() {
    BaseTextPanel::SetDefaults();
    repeatType_ = vorel::RepeatType::PingPong;
    UpdateImage();
}

void BaseHandTutorial::SetHandDefaults(float duration, float delayBetweenLoops) {
    duration_ = duration;
    scale_ = 1.0f;
    rotation_ = 0.0f;
    delayBetweenLoops_ = delayBetweenLoops;
    repeatType_ = vorel::RepeatType::PingPong;
}

void BaseHandTutorial::UpdateImage() {
    engine::ui::Image* hand = handImage.Get();
    engine::ui::Image* shadow = shadowImage.Get();
    if (!hand || !shadow) return;
    hand->SetNativeSize();
    shadow->SetNativeSize();
    // The shadow takes the hand's pivot rather than its own, so both pictures turn about the same
    // point.
    const engine::Vector2 pivot = hand->GetSprite().pivot;
    if (auto* rect = hand->GetRectTransform()) rect->SetPivot(pivot);
    if (auto* rect = shadow->GetRectTransform()) rect->SetPivot(pivot);
}

void BaseHandTutorial::OnSpawn() {
    StopOwnAnimations();
    SetDefaults();
}

void BaseHandTutorial::OnDespawn() {
    StopOwnAnimations();
    SetDefaults();
}

void BaseHandTutorial::StopOwnAnimations() {
    handSequence_.Kill();
}

void BaseHandTutorial::PreAppear() {
    if (auto* container = handContainer.Get()) container->SetLocalScale({scale_, scale_, 1.0f});
    // The rotation goes to the pictures and not to their container, so the shadow's offset keeps
    // its direction on screen at every angle.
    for (engine::ui::Image* image : {handImage.Get(), shadowImage.Get()}) {
        if (auto* rect = image ? image->GetRectTransform() : nullptr) rect->SetLocalRotationZ(rotation_);
    }
    BaseTextPanel::PreAppear();
}

engine::Vector2 BaseHandTutorial::ShadowPosition(engine::Vector2 offset) const {
    engine::ui::Image* hand = handImage.Get();
    auto* rect = hand ? hand->GetRectTransform() : nullptr;
    return (rect ? rect->AnchoredPosition() : engine::Vector2{0.0f, 0.0f}) + offset;
}

void BaseHandTutorial::ShowHand() {
    if (auto* hand = handImage.Get()) hand->SetColor(hand->GetColor().WithAlpha(1.0f));
    if (auto* shadow = shadowImage.Get()) shadow->SetColor(shadow->GetColor().WithAlpha(kShadowAlpha));
}

void BaseHandTutorial::AppendHandFade(engine::tween::SequenceHandle& sequence, float handAlpha, float shadowAlpha) {
    engine::ui::Image* hand = handImage.Get();
    engine::ui::Image* shadow = shadowImage.Get();
    if (hand) sequence.Append(engine::ui::DOFade(*hand, handAlpha, kFadeSeconds));
    if (shadow) {
        auto fade = engine::ui::DOFade(*shadow, shadowAlpha, kFadeSeconds);
        if (hand) {
            // Joined, the two fades overlap and the step lasts 0.15 s instead of 0.3 s. Without a
            // hand the shadow must be appended, or it would run beside the step before it.
            sequence.Join(fade);
        } else {
            sequence.Append(fade);
        }
    }
    // An empty step of the same length keeps the timing of whatever follows.
    if (!hand && !shadow) sequence.AppendInterval(kFadeSeconds);
}

void BaseHandTutorial::JoinShadowMove(engine::tween::SequenceHandle& sequence, engine::Vector2 offset, float seconds) {
    engine::ui::Image* shadow = shadowImage.Get();
    auto* rect = shadow ? shadow->GetRectTransform() : nullptr;
    // The end point is worked out now, from where the hand stands while the sequence is being
    // built, not when the tween starts.
    if (rect) sequence.Join(engine::ui::DOAnchorPos(*rect, ShadowPosition(offset), seconds));
}

void BaseHandTutorial::StartLoop(engine::tween::SequenceHandle sequence, bool repeatAtEnd) {
    handSequence_ = sequence;
    if (auto* container = handContainer.Get()) sequence.SetTarget(*container);
    // Without the repeat the sequence is still kept in handSequence_, so StopOwnAnimations can end
    // it.
    if (!repeatAtEnd) return;
    engine::Ref<BaseHandTutorial> self(*this);
    sequence.OnComplete([self] {
        if (BaseHandTutorial* tutorial = self.Get()) tutorial->PlayHandAnimation(false);
    });
}

}  // namespace vorel
