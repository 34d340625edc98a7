#pragma once
// FadeVoice: a tween of a voice's volume or pitch, shared by the music tracks and the sound effects.

#include <functional>

#include "engine/audio/AudioSource.hpp"
#include "engine/scene/Object.hpp"
#include "engine/tween/TweenHandle.hpp"

namespace vorel {

enum class VoiceProperty { Volume = 0, Pitch = 1 };

// Tweens the property of source to target over duration. owner is the tween's target, so the fade
// ends with it; unscaled counts real time (it runs on while the game's time scale is 0).
engine::tween::TweenHandle FadeVoice(engine::Object& owner, engine::AudioSource& source, VoiceProperty property,
                                     float target, float duration, bool unscaled, std::function<void()> onComplete);

}  // namespace vorel
