/*
 * Turns each call into work on one voice, which the backend creates and destroys. Playback calls
 * go straight to the backend, while property setters write the new value into the voice first and
 * then ask for a refresh, which is handed only the voice. Getters read the voice directly.
 */
#include "engine/audio/AudioSource.hpp"

#include <algorithm>

#include "engine/audio/AudioDevice.hpp"
#include "engine/audio/detail/AudioBackend.hpp"

namespace engine {

using audio_detail::VoiceState;

// backend_ is declared before voice_, so it is already set when CreateVoice is called through it.
AudioSource::AudioSource(AudioDevice& device, AudioGroupId group)
    : backend_(device.backend_), voice_(backend_->CreateVoice(group)) {}

// The shared backend_ is still held here, so the voice can be given back even after the device has
// gone.
AudioSource::~AudioSource() {
    backend_->DestroyVoice(voice_);
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    backend_->SetClip(*voice_, std::move(clip));
}
const std::shared_ptr<const AudioClip>& AudioSource::Clip() const {
    return voice_->clip;
}

void AudioSource::Play() {
    backend_->Play(*voice_);
}
void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    backend_->PlayOneShot(*voice_, std::move(clip), volumeScale);
}
void AudioSource::Stop() {
    backend_->Stop(*voice_);
}
void AudioSource::Pause() {
    backend_->Pause(*voice_);
}
void AudioSource::UnPause() {
    backend_->UnPause(*voice_);
}

void AudioSource::SetVolume(float volume) {
    voice_->volume = std::clamp(volume, 0.0f, 1.0f);
    backend_->RefreshGain(*voice_);
}
float AudioSource::Volume() const {
    return voice_->volume;
}

// A pitch of 0 is raised to 0.01 and 20 is cut to 8; Pitch() then returns the limited value.
void AudioSource::SetPitch(float pitch) {
    // NaN would reach OpenAL as an invalid value; treat it as the slowest pitch.
    voice_->pitch = pitch >= kMinPitch ? std::min(pitch, kMaxPitch) : kMinPitch;
    backend_->RefreshPitch(*voice_);
}
float AudioSource::Pitch() const {
    return voice_->pitch;
}

void AudioSource::SetLoop(bool loop) {
    voice_->loop = loop;
    backend_->RefreshLoop(*voice_);
}
bool AudioSource::Loop() const {
    return voice_->loop;
}

// Leaves the stored volume alone, so unmuting needs nothing restored.
void AudioSource::SetMute(bool mute) {
    voice_->mute = mute;
    backend_->RefreshGain(*voice_);
}
bool AudioSource::Mute() const {
    return voice_->mute;
}

void AudioSource::SetGroup(AudioGroupId group) {
    voice_->group = group;
    backend_->RefreshGain(*voice_);
}
AudioGroupId AudioSource::Group() const {
    return voice_->group;
}

bool AudioSource::IsPlaying() const {
    if (voice_->state == VoiceState::Playing) return true;
    return std::any_of(voice_->oneShots.begin(), voice_->oneShots.end(), [](const auto& l) { return !l.paused; });
}
// Looks at the clip alone: with the clip stopped and its one-shots paused, this and IsPlaying are
// both false.
bool AudioSource::IsPaused() const {
    return voice_->state == VoiceState::Paused;
}
float AudioSource::Time() const {
    // The stopped case is tested first, so the 0 does not depend on main.position having been
    // reset.
    return voice_->state == VoiceState::Stopped ? 0.0f : static_cast<float>(voice_->main.position);
}

}  // namespace engine
