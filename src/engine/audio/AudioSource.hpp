#pragma once
// AudioSource: a voice that plays a clip with its own volume, pitch and loop flag, plus
// one-shots on top; it tracks its state and position even while the device is silent.

#include <memory>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioGroup.hpp"

namespace engine {

class AudioDevice;

namespace audio_detail {
class AudioBackend;
struct Voice;
}  // namespace audio_detail

class AudioSource {
public:
    // The source may outlive the device; it then keeps its state silently.
    explicit AudioSource(AudioDevice& device, AudioGroupId group = AudioGroupId::Effects);
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    // Changing the clip stops what the source plays (its one-shots go on).
    void SetClip(std::shared_ptr<const AudioClip> clip);
    const std::shared_ptr<const AudioClip>& Clip() const;

    // Starts the clip from its beginning, also when it was playing or paused. No clip: nothing.
    void Play();
    // Plays `clip` once on top of whatever sounds, with this source's pitch and volume
    // times `volumeScale`; several may overlap. Stop and Pause reach them too.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);
    // Ends the clip and every one-shot; Time() goes back to 0.
    void Stop();
    // Holds what is playing at its position; UnPause resumes it. Either does nothing
    // when there is nothing to hold or resume.
    void Pause();
    void UnPause();

    void SetVolume(float volume);  // clamped to [0, 1]
    float Volume() const;
    void SetPitch(float pitch);  // playback speed; 2 is an octave up. Clamped to [kMinPitch, kMaxPitch]
    float Pitch() const;
    void SetLoop(bool loop);
    bool Loop() const;
    void SetMute(bool mute);
    bool Mute() const;
    void SetGroup(AudioGroupId group);
    AudioGroupId Group() const;

    // True while the clip or any one-shot is sounding (false while paused).
    bool IsPlaying() const;
    // True while the clip is held by Pause.
    bool IsPaused() const;
    // Seconds into the clip (not counting one-shots); 0 when stopped.
    float Time() const;

    static constexpr float kMinPitch = 0.01f;
    static constexpr float kMaxPitch = 8.0f;

private:
    std::shared_ptr<audio_detail::AudioBackend> backend_;
    audio_detail::Voice* voice_;
};

}  // namespace engine
