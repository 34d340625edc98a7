#pragma once
// AudioGroup: a bus (music or effects) whose volume scales every voice routed to it,
// with timed fades advanced by the device's Update.

#include <functional>

namespace engine {

enum class AudioGroupId { Music = 0, Effects = 1 };

// Which of the two deltas given to AudioDevice::Update a fade counts.
enum class FadeClock { Scaled = 0, Unscaled = 1 };

namespace audio_detail {
class AudioBackend;
}

class AudioGroup {
public:
    AudioGroup(const AudioGroup&) = delete;
    AudioGroup& operator=(const AudioGroup&) = delete;

    AudioGroupId Id() const { return id_; }
    float Volume() const { return volume_; }
    // Sets the volume (clamped to [0, 1]) at once and ends a running fade.
    void SetVolume(float volume);
    // Moves the volume linearly to `volume` over `seconds` of the given clock; the newest
    // request replaces a running fade. Zero or negative seconds set it at once.
    void FadeTo(float volume, float seconds, FadeClock clock = FadeClock::Scaled);
    bool IsFading() const { return fading_; }

private:
    friend class audio_detail::AudioBackend;
    AudioGroup(AudioGroupId id, std::function<void()> onChange);
    void Advance(double scaledDelta, double unscaledDelta);
    void Apply(float volume);

    AudioGroupId id_;
    std::function<void()> onChange_;
    float volume_ = 1;
    bool fading_ = false;
    FadeClock clock_ = FadeClock::Scaled;
    float from_ = 1, to_ = 1;
    double elapsed_ = 0, duration_ = 0;
};

}  // namespace engine
