/*
 * Runs voices on a clock of their own and mirrors them into OpenAL sources where a device and a
 * free source exist. StartLayer takes a layer from clip to sound: it waits for a deferred clip,
 * takes a source from a capped pool, uploads or reuses the clip's buffer and starts at the layer's
 * position. Update advances those positions, ends or wraps what has run out, then starts layers
 * whose clips have become ready. Code that touches OpenAL first calls MakeCurrent, whose false
 * result means there is no context and only the bookkeeping goes on.
 */
#include "engine/audio/detail/AudioBackend.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/Log.hpp"

namespace engine::audio_detail {

// ---------------------------------------------------------------------------
// Opening and closing
// ---------------------------------------------------------------------------

AudioBackend::AudioBackend(const AudioDeviceOptions& options) : maxSources_(std::max(1, options.maxSources)) {
    // The groups are made before any device is opened and whatever its outcome, since GainOf and
    // Update dereference both. The id doubles as the array index. The callback captures this, so
    // the backend must stay at one address.
    for (auto id : {AudioGroupId::Music, AudioGroupId::Effects}) {
        groups_[static_cast<std::size_t>(id)].reset(new AudioGroup(id, [this, id] { RefreshGroup(id); }));
    }
    if (options.output == AudioOutput::Default) OpenDefault(options);
    if (options.output == AudioOutput::Loopback) OpenLoopback(options);
}

AudioBackend::~AudioBackend() {
    Close();
}

// Leaves output_ at None and sampleRate_ at 0 on either failure, which is the silent state the
// rest of the class accepts.
void AudioBackend::OpenDefault(const AudioDeviceOptions& options) {
    device_ = alcOpenDevice(options.deviceName.empty() ? nullptr : options.deviceName.c_str());
    if (!device_) {
        // Machines without sound (CI, servers) are normal: the game plays on silently.
        Log::Info("audio: no output device" +
                  (options.deviceName.empty() ? std::string() : " named '" + options.deviceName + "'") +
                  "; sound is silent");
        return;
    }
    if (!FinishContext(nullptr)) return;
    ALCint rate = 0;
    // The rate is the device's choice, as no attributes were passed, so it is read back once the
    // context exists.
    alcGetIntegerv(device_, ALC_FREQUENCY, 1, &rate);
    sampleRate_ = rate;
    output_ = AudioOutput::Default;
}

void AudioBackend::OpenLoopback(const AudioDeviceOptions& options) {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
        Log::Info("audio: OpenAL has no loopback device; sound is silent");
        return;
    }
    auto openLoopback =
        reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto isSupported = reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(
        alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
    renderSamples_ = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    // Extension functions are looked up at run time and may be null. Nothing has been opened at
    // this point, so there is nothing to undo.
    if (!openLoopback || !isSupported || !renderSamples_) return;
    device_ = openLoopback(nullptr);
    if (!device_) return;
    // Rates below 8000 are raised to it: a request for 4000 renders at 8000, and SampleRate() then
    // reports 8000.
    const int rate = std::max(8000, options.sampleRate);
    if (!isSupported(device_, rate, ALC_MONO_SOFT, ALC_FLOAT_SOFT)) {
        Log::Info("audio: loopback cannot render mono float; sound is silent");
        alcCloseDevice(device_);
        device_ = nullptr;
        return;
    }
    // Mono float without HRTF or limiter, so a rendered sample is the plain sum of the
    // voices times their gains, which is what tests measure.
    const ALCint attributes[] = {ALC_FREQUENCY,
                                 rate,
                                 ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_MONO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_HRTF_SOFT,
                                 ALC_FALSE,
                                 ALC_OUTPUT_LIMITER_SOFT,
                                 ALC_FALSE,
                                 0};
    if (!FinishContext(attributes)) return;
    sampleRate_ = rate;
    output_ = AudioOutput::Loopback;
}

// Takes over device_ on failure: it closes the device and nulls both handles, so callers just
// return. A context left in place here would make MakeCurrent report sound that does not exist.
bool AudioBackend::FinishContext(const ALCint* attributes) {
    context_ = alcCreateContext(device_, attributes);
    if (!context_ || !alcMakeContextCurrent(context_)) {
        Log::Info("audio: could not create an OpenAL context; sound is silent");
        if (context_) alcDestroyContext(context_);
        alcCloseDevice(device_);
        context_ = nullptr;
        device_ = nullptr;
        return false;
    }
    // A 2D game: every voice sits on the listener, so distance never changes its gain.
    alDistanceModel(AL_NONE);
    return true;
}

bool AudioBackend::MakeCurrent() {
    if (!context_) return false;
    // Several devices may live at once (tests); OpenAL calls go to the current context.
    if (alcGetCurrentContext() != context_) alcMakeContextCurrent(context_);
    return true;
}

// The order matters: sources let go of their buffers, then sources, buffers, context and device
// are deleted. The context is made non-current first because OpenAL will not destroy a current
// one. A second call finds no context and returns, so the destructor may follow an explicit Close.
void AudioBackend::Close() {
    if (!MakeCurrent()) return;
    for (auto& voice : voices_) {
        ReleaseSource(voice->main);
        for (auto& layer : voice->oneShots) ReleaseSource(layer);
    }
    if (!freeSources_.empty()) alDeleteSources(static_cast<ALsizei>(freeSources_.size()), freeSources_.data());
    freeSources_.clear();
    for (auto& [id, cached] : buffers_) alDeleteBuffers(1, &cached.buffer);
    buffers_.clear();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
    context_ = nullptr;
    device_ = nullptr;
    created_ = 0;
    output_ = AudioOutput::None;
}

// ---------------------------------------------------------------------------
// Buffers and the source pool
// ---------------------------------------------------------------------------

ALuint AudioBackend::BufferFor(const std::shared_ptr<const AudioClip>& clip) {
    // Keyed by clip id, so layers playing the same clip share one buffer. The sweep below runs
    // only on a miss, when a new buffer is about to be added.
    if (auto it = buffers_.find(clip->Id()); it != buffers_.end()) return it->second.buffer;
    // Buffers of clips nobody holds any more: no layer plays them (layers own their clip)
    // and released sources are detached, so they can go.
    for (auto it = buffers_.begin(); it != buffers_.end();) {
        if (it->second.clip.expired()) {
            alDeleteBuffers(1, &it->second.buffer);
            it = buffers_.erase(it);
        } else {
            ++it;
        }
    }
    if (const std::string failure = clip->RenderFailure(); !failure.empty()) {
        Log::Warning("audio: could not make clip '" + clip->Name() + "' (" + failure + "); it plays silently");
    }
    std::vector<ALshort> pcm(clip->SampleCount());
    auto samples = clip->Samples();
    for (std::size_t i = 0; i < pcm.size(); ++i) {
        // Clamping comes first because a sample beyond 1 would overflow 16 bits. For example 0.5
        // becomes 16384, while 1.7 and 1.0 both become 32767.
        pcm[i] = static_cast<ALshort>(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));
    }
    // OpenAL keeps an error until it is read, so an old one is cleared here or it would be blamed
    // on this upload.
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(ALshort)),
                 clip->SampleRate());
    if (alGetError() != AL_NO_ERROR) {
        Log::Warning("audio: could not upload clip '" + clip->Name() + "'; it plays silently");
        if (buffer) alDeleteBuffers(1, &buffer);
        return 0;
    }
    // Stored only after a successful upload, so a failed clip is tried again at its next start.
    // The cache holds the clip weakly and does not keep it alive.
    buffers_[clip->Id()] = CachedBuffer{clip, buffer};
    return buffer;
}

// Tries a returned source, then a new one below the cap, then theft from a one-shot. Returns 0
// when all three fail. The context must be current.
ALuint AudioBackend::AcquireSource() {
    ALuint source = 0;
    if (!freeSources_.empty()) {
        source = freeSources_.back();
        freeSources_.pop_back();
    } else if (created_ < maxSources_) {
        alGetError();
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR) {
            // The library's own limit is lower than ours: keep to it from now on.
            maxSources_ = std::max(1, created_);
            source = 0;
        } else {
            ++created_;
            // Relative to the listener at offset zero, the source stays on the listener. Pooled
            // sources keep this setting, so it is made once.
            alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
            alSource3f(source, AL_POSITION, 0, 0, 0);
        }
    }
    if (!source) {
        // Pool full: the oldest one-shot gives up its source and finishes silently, so
        // the newest sounds are heard. Voices' main clips are never stolen.
        Layer* oldest = nullptr;
        for (auto& voice : voices_) {
            for (auto& layer : voice->oneShots) {
                // The lowest serial is the earliest started: among 7, 4 and 9, the layer with 4
                // loses its source. Paused one-shots count too.
                if (layer.source && (!oldest || layer.serial < oldest->serial)) oldest = &layer;
            }
        }
        if (!oldest) {
            Log::Debug("audio: every source is busy; a voice plays silently");
            return 0;
        }
        source = oldest->source;
        alSourceStop(source);
        alSourcei(source, AL_BUFFER, 0);
        oldest->source = 0;
        // Cancels the increment below, as a stolen source was already counted.
        --inUse_;
    }
    ++inUse_;
    return source;
}

// Returns the source to the pool without deleting it; a layer without one is left alone. Detaching
// the buffer matters because OpenAL refuses to delete a buffer still attached to a source. The
// caller makes the context current first.
void AudioBackend::ReleaseSource(Layer& layer) {
    if (!layer.source) return;
    alSourceStop(layer.source);
    alSourcei(layer.source, AL_BUFFER, 0);
    freeSources_.push_back(layer.source);
    layer.source = 0;
    --inUse_;
}

void AudioBackend::StartLayer(Voice& voice, Layer& layer, bool loop) {
    if (!MakeCurrent() || !layer.clip) return;
    // A deferred clip is made now, off this thread; the layer keeps its clock and no source meanwhile.
    layer.awaitingClip = !layer.clip->IsReady();
    if (layer.awaitingClip) {
        layer.clip->Prepare();
        return;
    }
    // A replayed layer keeps the source it already holds, so restarting a voice cannot lose its
    // place in a full pool.
    if (!layer.source) layer.source = AcquireSource();
    if (!layer.source) return;
    const ALuint buffer = BufferFor(layer.clip);
    if (!buffer) {
        ReleaseSource(layer);
        return;
    }
    const ALuint s = layer.source;
    // A source must not be playing when its buffer is changed, so a restart stops it first.
    alSourceStop(s);
    alSourcei(s, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(s, AL_PITCH, voice.pitch);
    alSourcef(s, AL_GAIN, GainOf(voice, layer));
    alSourcei(s, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    // Zero for a fresh start, but a deferred clip that became ready 0.3 seconds late at pitch 1
    // starts 0.3 seconds in, in step with the layer's clock.
    alSourcef(s, AL_SEC_OFFSET, static_cast<ALfloat>(layer.position));
    alSourcePlay(s);
}

float AudioBackend::GainOf(const Voice& voice, const Layer& layer) const {
    if (voice.mute) return 0;
    const float group = groups_[static_cast<std::size_t>(voice.group)]->Volume();
    // The product is clamped, not its factors: volume 2 with scale 1 and group 0.4 gives 0.8, but
    // with group 0.9 it gives 1.
    return std::clamp(voice.volume * layer.volumeScale * group, 0.0f, 1.0f);
}

// ---------------------------------------------------------------------------
// Voices
// ---------------------------------------------------------------------------

Voice* AudioBackend::CreateVoice(AudioGroupId group) {
    voices_.push_back(std::make_unique<Voice>());
    voices_.back()->group = group;
    return voices_.back().get();
}

void AudioBackend::DestroyVoice(Voice* voice) {
    // The pointer is only compared until it is found, so null or an unknown voice is ignored.
    // Sources go back to the pool before the erase, because destroying a Layer does not return
    // them.
    auto it = std::find_if(voices_.begin(), voices_.end(), [voice](const auto& v) { return v.get() == voice; });
    if (it == voices_.end()) return;
    if (MakeCurrent()) {
        ReleaseSource(voice->main);
        for (auto& layer : voice->oneShots) ReleaseSource(layer);
    }
    voices_.erase(it);
}

// Restarts the main clip from zero even if it is playing or paused, and leaves one-shots alone.
// The voice counts as Playing even when StartLayer finds no source, so it ends on time unheard.
void AudioBackend::Play(Voice& voice) {
    if (!voice.clip) return;
    voice.main.clip = voice.clip;
    voice.main.position = 0;
    voice.main.paused = false;
    voice.main.serial = nextSerial_++;
    voice.state = VoiceState::Playing;
    StartLayer(voice, voice.main, voice.loop);
}

void AudioBackend::PlayOneShot(Voice& voice, std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!clip) return;
    Layer layer;
    layer.clip = std::move(clip);
    layer.volumeScale = std::max(0.0f, volumeScale);
    layer.serial = nextSerial_++;
    // Stored before it is started, so that the source is recorded in the vector's own element.
    // Growing the vector may move layers, so no reference to one may be kept across this call.
    voice.oneShots.push_back(std::move(layer));
    StartLayer(voice, voice.oneShots.back(), false);
}

void AudioBackend::StopMain(Voice& voice) {
    if (MakeCurrent()) ReleaseSource(voice.main);
    voice.main.awaitingClip = false;
    voice.state = VoiceState::Stopped;
    voice.main.position = 0;
    voice.main.paused = false;
}

void AudioBackend::Stop(Voice& voice) {
    StopMain(voice);
    if (MakeCurrent()) {
        for (auto& layer : voice.oneShots) ReleaseSource(layer);
    }
    voice.oneShots.clear();
}

// The main layer pauses through voice.state and one-shots through their own flags, so one-shots
// pause even if the main clip is stopped. A one-shot started after this call plays at once.
void AudioBackend::Pause(Voice& voice) {
    const bool al = MakeCurrent();
    if (voice.state == VoiceState::Playing) {
        voice.state = VoiceState::Paused;
        if (al && voice.main.source) alSourcePause(voice.main.source);
    }
    for (auto& layer : voice.oneShots) {
        if (layer.paused) continue;
        layer.paused = true;
        if (al && layer.source) alSourcePause(layer.source);
    }
}

void AudioBackend::UnPause(Voice& voice) {
    const bool al = MakeCurrent();
    if (voice.state == VoiceState::Paused) {
        voice.state = VoiceState::Playing;
        if (al && voice.main.source) {
            alSourcePlay(voice.main.source);
        } else {
            StartLayer(voice, voice.main, voice.loop);  // it had no source: try again where it stands
        }
    }
    // Unlike the main layer, a one-shot without a source is not retried here; its clock just runs
    // on. One still awaiting its clip is picked up by the next Update.
    for (auto& layer : voice.oneShots) {
        if (!layer.paused) continue;
        layer.paused = false;
        if (al && layer.source) alSourcePlay(layer.source);
    }
}

void AudioBackend::SetClip(Voice& voice, std::shared_ptr<const AudioClip> clip) {
    // Setting the same clip again does not interrupt it. A different one, or null, stops the main
    // layer and waits for Play; one-shots continue.
    if (clip == voice.clip) return;
    if (voice.state != VoiceState::Stopped) StopMain(voice);
    voice.clip = std::move(clip);
}

void AudioBackend::RefreshGain(Voice& voice) {
    if (!MakeCurrent()) return;
    if (voice.main.source) alSourcef(voice.main.source, AL_GAIN, GainOf(voice, voice.main));
    for (auto& layer : voice.oneShots) {
        if (layer.source) alSourcef(layer.source, AL_GAIN, GainOf(voice, layer));
    }
}

void AudioBackend::RefreshPitch(Voice& voice) {
    if (!MakeCurrent()) return;
    if (voice.main.source) alSourcef(voice.main.source, AL_PITCH, voice.pitch);
    for (auto& layer : voice.oneShots) {
        if (layer.source) alSourcef(layer.source, AL_PITCH, voice.pitch);
    }
}

void AudioBackend::RefreshLoop(Voice& voice) {
    if (MakeCurrent() && voice.main.source) alSourcei(voice.main.source, AL_LOOPING, voice.loop ? AL_TRUE : AL_FALSE);
}

void AudioBackend::RefreshGroup(AudioGroupId id) {
    for (auto& voice : voices_) {
        if (voice->group == id) RefreshGain(*voice);
    }
}

// ---------------------------------------------------------------------------
// The frame
// ---------------------------------------------------------------------------

void AudioBackend::Update(double deltaSeconds, double unscaledDeltaSeconds) {
    for (auto& group : groups_) group->Advance(deltaSeconds, unscaledDeltaSeconds);
    // Voices follow unscaled time, as the device plays on regardless of game speed. A negative
    // step counts as zero, so positions never run backwards.
    const double delta = std::max(0.0, unscaledDeltaSeconds);
    const bool al = MakeCurrent();
    for (auto& voice : voices_) {
        // Pitch changes playback speed, so the clock scales with it: 0.1 seconds at pitch 1.5
        // moves 0.15 seconds through the clip.
        const double advance = delta * voice->pitch;
        if (voice->state == VoiceState::Playing) {
            Layer& main = voice->main;
            const double length = main.clip->Length();
            main.position += advance;
            if (main.position >= length) {
                // A 2 second loop at 2.05 wraps to 0.05, keeping the overshoot. A zero length
                // would make fmod return NaN, so an empty looping clip stops instead.
                if (voice->loop && length > 0) {
                    main.position = std::fmod(main.position, length);
                } else {
                    StopMain(*voice);
                }
            }
        }
        auto& shots = voice->oneShots;
        for (auto& layer : shots) {
            if (!layer.paused) layer.position += advance;
        }
        // The source is released inside the test, while the layer is still intact; after remove_if
        // the tail holds moved-from layers.
        auto ended = std::remove_if(shots.begin(), shots.end(), [&](Layer& layer) {
            if (layer.position < layer.clip->Length()) return false;
            if (al) ReleaseSource(layer);
            return true;
        });
        shots.erase(ended, shots.end());
        // Runs after the ended layers are gone, so a one-shot whose time passed while its clip was
        // being made is dropped, not started at its end.
        if (al) StartAwaitedLayers(*voice);
    }
}

void AudioBackend::StartAwaitedLayers(Voice& voice) {
    // Paused layers wait on: resuming them starts them (UnPause).
    Layer& main = voice.main;
    // StartLayer clears awaitingClip once it sees the clip ready, so a layer is started from here
    // once.
    if (main.awaitingClip && voice.state == VoiceState::Playing && main.clip->IsReady()) {
        StartLayer(voice, main, voice.loop);
    }
    for (Layer& layer : voice.oneShots) {
        if (layer.awaitingClip && !layer.paused && layer.clip->IsReady()) StartLayer(voice, layer, false);
    }
}

// A silent device yields zeros, and a negative count an empty vector. Mono output makes one float
// per frame, so the vector fits what the loopback device writes.
std::vector<float> AudioBackend::Render(int frames) {
    if (output_ == AudioOutput::Default)
        throw std::logic_error("AudioDevice::Render needs a loopback or silent device");
    std::vector<float> out(static_cast<std::size_t>(std::max(0, frames)), 0.0f);
    if (output_ == AudioOutput::Loopback && frames > 0 && MakeCurrent()) {
        renderSamples_(device_, out.data(), frames);
    }
    return out;
}

}  // namespace engine::audio_detail
