#pragma once
// BaseHandTutorial: a small panel with an animated hand (and its shadow) pointing at the screen
// and an optional text bubble. Made by TutorialService under a canvas, configured by the caller and
// shown by Appear(): it fades in over 0.15 s, then replays its variant's animation by itself until
// Disappear(), which stops the hand at once, fades the panel out over 0.15 s and destroys it.
//
// Each variant's loop is one sequence kept in handSequence_ (the animations "identified by the
// hand container"); killing it never reports its end, so a stopped loop starts no other.

#include <memory>
#include <string>

#include "engine/di/Factory.hpp"
#include "engine/tween/SequenceHandle.hpp"
#include "ui/tutorials/BaseTextPanel.hpp"
#include "ui/tutorials/IHandTutorial.hpp"
#include "ui/tutorials/RepeatType.hpp"

namespace vorel {

class BaseHandTutorial : public BaseTextPanel, public IHandTutorial {
public:
    // Makes a tutorial from the named template through the container (injected before its
    // one-time set-up), as a root of the active scene; the caller places it.
    using Factory = engine::di::Factory<BaseHandTutorial, std::string>;

    // The hand's shadow sits this far from the hand at rest, and this far while pressed.
    static constexpr engine::Vector2 kShadowRestOffset{-10.0f, -10.0f};
    static constexpr engine::Vector2 kShadowPressOffset{-5.0f, -5.0f};
    static constexpr float kShadowAlpha = 0.25f;
    // A press scales the hand to this fraction of its rest scale.
    static constexpr float kPressFraction = 0.8f;
    // Seconds the shadow takes to follow a press or release.
    static constexpr float kShadowSeconds = 0.25f;

    // ---- set on the template ---------------------------------------------------------------
    engine::Ref<engine::ui::Image> handImage;
    engine::Ref<engine::ui::Image> shadowImage;
    // Parent of hand and shadow: what the animations scale and move.
    engine::Ref<engine::ui::RectTransform> handContainer;

    vorel::RepeatType RepeatType() const { return repeatType_; }
    void SetRepeatType(vorel::RepeatType type) { repeatType_ = type; }

    // The base's values, PingPong; then UpdateImage.
    void SetDefaults() override;
    // Hand and shadow at their pictures' native size, both on the hand picture's pivot; nothing
    // without both images.
    void UpdateImage();

    void OnSpawn() override;
    void OnDespawn() override;

    // The running loop (tests read its time).
    const engine::tween::SequenceHandle& HandSequence() const { return handSequence_; }

protected:
    // The hand at rest scale and rotation, then the base's placement, fade-in and text.
    void PreAppear() override;
    void StopOwnAnimations() override;

    // The variants' values over the base's: rest scale 1, no rotation, PingPong.
    void SetHandDefaults(float duration, float delayBetweenLoops);
    float PressScale() const { return scale_ * kPressFraction; }
    // The shadow's anchored position for an offset from the hand.
    engine::Vector2 ShadowPosition(engine::Vector2 offset) const;
    // Hand opacity 1 and shadow kShadowAlpha at once.
    void ShowHand();
    // Appends fades of the hand to handAlpha and the shadow to shadowAlpha over kFadeSeconds.
    void AppendHandFade(engine::tween::SequenceHandle& sequence, float handAlpha, float shadowAlpha);
    // Appends the shadow moving to an offset, joined to the tween just added.
    void JoinShadowMove(engine::tween::SequenceHandle& sequence, engine::Vector2 offset, float seconds);
    // Starts sequence as the running loop; its end calls PlayHandAnimation(false).
    void StartLoop(engine::tween::SequenceHandle sequence, bool repeatAtEnd = true);

    vorel::RepeatType repeatType_ = vorel::RepeatType::PingPong;
    engine::tween::SequenceHandle handSequence_;
};

}  // namespace vorel
