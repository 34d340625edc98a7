#pragma once
// AudioDevice: the sound output (the default device, OpenAL's loopback for tests, or none),
// its pool of OpenAL sources and its music and effects groups.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioGroup.hpp"

namespace engine {

namespace audio_detail {
class AudioBackend;
}

enum class AudioOutput {
    Default = 0,   // the system's output device; falls back to None when there is none
    Loopback = 1,  // rendered on demand into a buffer by Render (ALC_SOFT_loopback)
    None = 2,      // silent: voices still keep their state and advance with Update
};

struct AudioDeviceOptions {
    AudioOutput output = AudioOutput::Default;
    std::string deviceName;  // Default output only; empty means the system's default
    int sampleRate = 48000;  // Loopback output only
    int maxSources = 32;     // upper bound of OpenAL sources this device creates
};

class AudioDevice {
public:
    // Never fails: a device that cannot be opened is logged at Info level and the
    // device runs silent (Output() then reports None).
    explicit AudioDevice(const AudioDeviceOptions& options = {});
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Whether this OpenAL build offers the loopback device that tests render through.
    static bool IsLoopbackSupported();

    // What was actually opened.
    AudioOutput Output() const;
    bool IsAudible() const { return Output() != AudioOutput::None; }

    AudioGroup& Group(AudioGroupId id);
    AudioGroup& Music() { return Group(AudioGroupId::Music); }
    AudioGroup& Effects() { return Group(AudioGroupId::Effects); }

    // Once per frame: voices advance by the unscaled delta (sound does not stop for a
    // time scale of 0), group fades by the delta of the clock each was started on.
    void Update(float deltaSeconds, float unscaledDeltaSeconds);
    void Update(float deltaSeconds) { Update(deltaSeconds, deltaSeconds); }

    // Loopback: mixes the next `frames` mono float samples at SampleRate().
    // None: returns that many zeros. Default: a programming error (std::logic_error).
    std::vector<float> Render(int frames);
    int SampleRate() const;

    // OpenAL sources currently bound to sounding voices, and the bound of the pool.
    int SourcesInUse() const;
    int MaxSources() const;

private:
    friend class AudioSource;
    std::shared_ptr<audio_detail::AudioBackend> backend_;
};

}  // namespace engine
