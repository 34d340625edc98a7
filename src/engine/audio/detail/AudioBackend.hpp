#pragma once
// Internal to engine_audio: the OpenAL side of AudioDevice and AudioSource. Voices keep
// their own state and clock; OpenAL only makes them heard, so a voice without a device
// or without a free source behaves the same, silently.

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "engine/audio/AudioGroup.hpp"

namespace engine::audio_detail {

// One sounding clip of a voice: its main clip or a one-shot.
struct Layer {
    std::shared_ptr<const AudioClip> clip;
    double position = 0;  // seconds into the clip
    float volumeScale = 1;
    bool paused = false;
    ALuint source = 0;          // 0: silent (no device, or no source was free)
    std::uint64_t serial = 0;   // start order, so the oldest one-shot is stolen first
    bool awaitingClip = false;  // silent until its deferred clip is made, then started where it stands
};

enum class VoiceState { Stopped = 0, Playing = 1, Paused = 2 };

struct Voice {
    AudioGroupId group = AudioGroupId::Effects;
    std::shared_ptr<const AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    VoiceState state = VoiceState::Stopped;
    Layer main;
    std::vector<Layer> oneShots;
};

class AudioBackend {
public:
    explicit AudioBackend(const AudioDeviceOptions& options);
    ~AudioBackend();
    AudioBackend(const AudioBackend&) = delete;
    AudioBackend& operator=(const AudioBackend&) = delete;

    // Frees every OpenAL object and goes silent; voices keep their state.
    void Close();

    AudioOutput Output() const { return output_; }
    int SampleRate() const { return sampleRate_; }
    int SourcesInUse() const { return inUse_; }
    int MaxSources() const { return maxSources_; }
    AudioGroup& Group(AudioGroupId id) { return *groups_[static_cast<std::size_t>(id)]; }

    Voice* CreateVoice(AudioGroupId group);
    void DestroyVoice(Voice* voice);

    void Play(Voice& voice);
    void PlayOneShot(Voice& voice, std::shared_ptr<const AudioClip> clip, float volumeScale);
    void Stop(Voice& voice);
    void Pause(Voice& voice);
    void UnPause(Voice& voice);
    void SetClip(Voice& voice, std::shared_ptr<const AudioClip> clip);
    void RefreshGain(Voice& voice);
    void RefreshPitch(Voice& voice);
    void RefreshLoop(Voice& voice);

    void Update(double deltaSeconds, double unscaledDeltaSeconds);
    std::vector<float> Render(int frames);

private:
    void OpenDefault(const AudioDeviceOptions& options);
    void OpenLoopback(const AudioDeviceOptions& options);
    bool FinishContext(const ALCint* attributes);
    bool MakeCurrent();
    // The clip's buffer, uploaded on first use (the clip must be ready); 0 when that failed.
    ALuint BufferFor(const std::shared_ptr<const AudioClip>& clip);
    // Starts the layers whose deferred clip has been made since they were asked to play.
    void StartAwaitedLayers(Voice& voice);
    ALuint AcquireSource();
    void ReleaseSource(Layer& layer);
    void StartLayer(Voice& voice, Layer& layer, bool loop);
    float GainOf(const Voice& voice, const Layer& layer) const;
    void RefreshGroup(AudioGroupId id);
    void StopMain(Voice& voice);

    AudioOutput output_ = AudioOutput::None;
    int sampleRate_ = 0;
    int maxSources_ = 0;
    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
    LPALCRENDERSAMPLESSOFT renderSamples_ = nullptr;

    std::vector<ALuint> freeSources_;
    int created_ = 0;
    int inUse_ = 0;
    struct CachedBuffer {
        std::weak_ptr<const AudioClip> clip;
        ALuint buffer = 0;
    };
    std::unordered_map<std::uint64_t, CachedBuffer> buffers_;

    std::vector<std::unique_ptr<Voice>> voices_;
    std::array<std::unique_ptr<AudioGroup>, 2> groups_;
    std::uint64_t nextSerial_ = 1;
};

}  // namespace engine::audio_detail
