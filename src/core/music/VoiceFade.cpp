/*
 * Builds one tween that reads and writes either the volume or the pitch of an audio source and
 * returns its handle to the caller.
 */
#include "core/music/VoiceFade.hpp"

#include <utility>

#include "engine/tween/Tween.hpp"

namespace vorel {

engine::tween::TweenHandle FadeVoice(engine::Object& owner, engine::AudioSource& source, VoiceProperty property,
                                     float target, float duration, bool unscaled, std::function<void()> onComplete) {
    // The tween's two lambdas hold this bare pointer and do not keep the source alive, so the
    // source must last as long as the tween can run; the tween's own target is owner, not the
    // source.
    engine::AudioSource* voice = &source;
    const bool pitch = property == VoiceProperty::Pitch;
    auto handle = engine::tween::To([voice, pitch] { return pitch ? voice->Pitch() : voice->Volume(); },
                                    [voice, pitch](float v) { pitch ? voice->SetPitch(v) : voice->SetVolume(v); },
                                    target, duration);
    handle.SetTarget(owner).SetUpdate(unscaled);
    if (onComplete) handle.OnComplete(std::move(onComplete));
    return handle;
}

}  // namespace vorel
