#pragma once
// Synth: makes PCM clips at start-up from notes (tones, chirps, noise bursts) shaped by
// ADSR envelopes, and seamless music loops from chords and arpeggios.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.hpp"

namespace engine {

enum class Waveform {
    Sine = 0,
    Triangle = 1,  // odd harmonics falling off fast: soft, woody
    Noise = 2,     // white noise through a low-pass whose cut-off is the note's frequency
};

// Attack, decay, sustain and release; the release is the last part of the note's length.
struct Envelope {
    float attack = 0.005f;  // seconds from 0 to 1
    float decay = 0.05f;    // seconds from 1 to sustain
    float sustain = 0.7f;   // level held until the release
    float release = 0.05f;  // seconds to 0 at the end of the note

    // Level at `t` seconds into a note `seconds` long; 0 outside it.
    float Level(float t, float seconds) const;
};

struct SynthNote {
    float start = 0;         // seconds into the clip
    float seconds = 0.2f;    // length, release included
    float frequency = 440;   // Hz (for noise: the low-pass cut-off)
    float endFrequency = 0;  // Hz reached at the end, sliding exponentially; 0 keeps `frequency`
    Waveform wave = Waveform::Sine;
    Envelope envelope;
    float gain = 0.5f;
};

// A loop of chords, each held as a soft pad with a bass note and broken into an
// arpeggio with a light echo; it repeats without a seam.
struct MusicLoopSpec {
    float bpm = 72;
    std::vector<std::vector<int>> chords;  // MIDI note numbers of each chord
    int beatsPerChord = 4;
    int arpeggioStepsPerBeat = 2;  // 0: no arpeggio
    float padGain = 0.10f;
    float bassGain = 0.14f;
    float arpeggioGain = 0.10f;
};

class Synth {
public:
    explicit Synth(int sampleRate = 44100, std::uint32_t seed = 1);

    int SampleRate() const { return sampleRate_; }

    // Frequency of a MIDI note number (69 is A4 = 440 Hz).
    static float NoteHz(int midiNote);

    std::shared_ptr<const AudioClip> Tone(std::string name, float frequency, float seconds,
                                          Waveform wave = Waveform::Sine, Envelope envelope = {},
                                          float gain = 0.5f) const;
    std::shared_ptr<const AudioClip> Chirp(std::string name, float fromHz, float toHz, float seconds,
                                           Waveform wave = Waveform::Sine, Envelope envelope = {},
                                           float gain = 0.5f) const;
    std::shared_ptr<const AudioClip> Noise(std::string name, float seconds, float lowPassHz, Envelope envelope = {},
                                           float gain = 0.5f) const;
    // Mixes the notes into one clip. A clip shorter than its last note is lengthened to it;
    // a mix louder than kPeak is scaled down to it rather than clipped.
    std::shared_ptr<const AudioClip> Compose(std::string name, std::span<const SynthNote> notes,
                                             float seconds = 0) const;
    std::shared_ptr<const AudioClip> MusicLoop(std::string name, const MusicLoopSpec& spec) const;
    // The same loop as a deferred clip: synthesised (on a worker thread) only once a device is to
    // play it. Long loops are most of what a synthesised sound set costs to make.
    std::shared_ptr<const AudioClip> DeferredMusicLoop(std::string name, MusicLoopSpec spec) const;

    static constexpr float kPeak = 0.9f;

private:
    std::size_t MusicLoopSampleCount(const MusicLoopSpec& spec) const;
    std::vector<float> RenderMusicLoop(const MusicLoopSpec& spec) const;
    // Adds `note` into `out`; with `wrap`, samples past the end continue at the start.
    void Render(const SynthNote& note, std::uint32_t seed, std::vector<float>& out, bool wrap) const;

    int sampleRate_;
    std::uint32_t seed_;
};

}  // namespace engine
