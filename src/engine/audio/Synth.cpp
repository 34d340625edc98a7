#include "engine/audio/Synth.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace engine {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// xorshift32: deterministic noise, so the same seed always makes the same clip.
struct NoiseSource {
    std::uint32_t state;
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
};

void ScaleToPeak(std::vector<float>& samples, float peak) {
    float loudest = 0;
    for (float s : samples) loudest = std::max(loudest, std::abs(s));
    if (loudest <= peak) return;
    const float scale = peak / loudest;
    for (float& s : samples) s *= scale;
}

}  // namespace

float Envelope::Level(float t, float seconds) const {
    if (t < 0 || t >= seconds) return 0;
    float level;
    if (attack > 0 && t < attack) {
        level = t / attack;
    } else if (decay > 0 && t < attack + decay) {
        level = 1 - (1 - sustain) * ((t - attack) / decay);
    } else {
        level = sustain;
    }
    // The release scales whatever level the note has reached, so a short note that is
    // still rising fades from there instead of jumping.
    const float left = seconds - t;
    if (release > 0 && left < release) level *= left / release;
    return std::clamp(level, 0.0f, 1.0f);
}

Synth::Synth(int sampleRate, std::uint32_t seed) : sampleRate_(sampleRate), seed_(seed ? seed : 1) {
    if (sampleRate <= 0) throw std::invalid_argument("Synth: sample rate must be positive");
}

float Synth::NoteHz(int midiNote) {
    return 440.0f * std::pow(2.0f, (midiNote - 69) / 12.0f);
}

void Synth::Render(const SynthNote& note, std::uint32_t seed, std::vector<float>& out, bool wrap) const {
    const auto count = static_cast<long>(std::lround(note.seconds * sampleRate_));
    const auto first = static_cast<long>(std::lround(note.start * sampleRate_));
    const auto size = static_cast<long>(out.size());
    if (count <= 0 || size == 0) return;
    const double nyquist = sampleRate_ / 2.0;
    const double from = std::clamp(static_cast<double>(note.frequency), 1.0, nyquist);
    const double to = note.endFrequency > 0 ? std::clamp(static_cast<double>(note.endFrequency), 1.0, nyquist) : from;
    const double rate = sampleRate_;
    NoiseSource noise{(seed * 2654435761u) | 1u};  // never 0: xorshift would stick there
    const bool slides = to != from;
    const double ratio = std::pow(to / from, 1.0 / count);  // per sample: exponential, even in pitch
    double hz = from;
    double phase = 0;
    float low1 = 0, low2 = 0;
    // The noise filter's coefficient only changes when the cut-off slides.
    float k = static_cast<float>(1 - std::exp(-kTwoPi * hz / rate));
    // A steady sine turns a unit vector by a fixed angle each sample: two multiplies
    // instead of a sin call, which matters for the many long pad notes of the loops.
    const double stepCos = std::cos(kTwoPi * from / rate), stepSin = std::sin(kTwoPi * from / rate);
    double re = 1, im = 0;
    // The envelope is read every kEnvelopeStep samples and interpolated in between: its
    // segments are straight lines, and reading it per sample was most of the cost.
    constexpr long kEnvelopeStep = 16;
    float level = 0, levelStep = 0;
    long at = wrap ? first % size : first;
    const double invRate = 1 / rate;
    const float dt = static_cast<float>(invRate);
    for (long i = 0; i < count; ++i, ++at) {
        if (at >= size) {
            if (!wrap) break;
            at = 0;
        }
        float value;
        switch (note.wave) {
            case Waveform::Sine:
                if (slides) {
                    value = static_cast<float>(std::sin(kTwoPi * phase));
                } else {
                    value = static_cast<float>(im);
                    const double nextRe = re * stepCos - im * stepSin;
                    im = re * stepSin + im * stepCos;
                    re = nextRe;
                }
                break;
            case Waveform::Triangle:
                // Shifted a quarter cycle so it starts at 0 rising, like the sine.
                {
                    const double shifted = phase < 0.75 ? phase + 0.25 : phase - 0.75;
                    value = static_cast<float>(1 - 4 * std::abs(shifted - 0.5));
                }
                break;
            case Waveform::Noise:
            default: {
                // Two one-pole low-passes: a gentle slope that takes the hiss off white noise.
                low1 += k * (noise.Next() - low1);
                low2 += k * (low1 - low2);
                value = low2 * 2.0f;
                break;
            }
        }
        // Below Nyquist a step is under half a cycle, so one subtraction keeps the phase in
        // [0, 1) (std::floor is a library call on baseline x86-64).
        phase += hz * invRate;
        if (phase >= 1) phase -= 1;
        if (slides) {
            hz *= ratio;
            if (note.wave == Waveform::Noise) k = static_cast<float>(1 - std::exp(-kTwoPi * hz / rate));
        }
        if (i % kEnvelopeStep == 0) {
            level = note.envelope.Level(static_cast<float>(i) * dt, note.seconds);
            const float next = note.envelope.Level(static_cast<float>(i + kEnvelopeStep) * dt, note.seconds);
            levelStep = (next - level) / kEnvelopeStep;
        }
        out[static_cast<std::size_t>(at)] += value * note.gain * level;
        level += levelStep;
    }
}

std::shared_ptr<const AudioClip> Synth::Tone(std::string name, float frequency, float seconds, Waveform wave,
                                             Envelope envelope, float gain) const {
    SynthNote note{0, seconds, frequency, 0, wave, envelope, gain};
    return Compose(std::move(name), std::span(&note, 1));
}

std::shared_ptr<const AudioClip> Synth::Chirp(std::string name, float fromHz, float toHz, float seconds, Waveform wave,
                                              Envelope envelope, float gain) const {
    SynthNote note{0, seconds, fromHz, toHz, wave, envelope, gain};
    return Compose(std::move(name), std::span(&note, 1));
}

std::shared_ptr<const AudioClip> Synth::Noise(std::string name, float seconds, float lowPassHz, Envelope envelope,
                                              float gain) const {
    SynthNote note{0, seconds, lowPassHz, 0, Waveform::Noise, envelope, gain};
    return Compose(std::move(name), std::span(&note, 1));
}

std::shared_ptr<const AudioClip> Synth::Compose(std::string name, std::span<const SynthNote> notes,
                                                float seconds) const {
    float end = std::max(0.0f, seconds);
    for (const auto& note : notes) end = std::max(end, note.start + note.seconds);
    std::vector<float> samples(static_cast<std::size_t>(std::lround(end * sampleRate_)), 0.0f);
    for (std::size_t i = 0; i < notes.size(); ++i) {
        Render(notes[i], seed_ + static_cast<std::uint32_t>(i), samples, false);
    }
    ScaleToPeak(samples, kPeak);
    return AudioClip::Create(std::move(name), sampleRate_, std::move(samples));
}

namespace {
float BeatSeconds(const MusicLoopSpec& spec) {
    return 60.0f / std::max(1.0f, spec.bpm);
}
float ChordSeconds(const MusicLoopSpec& spec) {
    return BeatSeconds(spec) * static_cast<float>(std::max(1, spec.beatsPerChord));
}
}  // namespace

std::size_t Synth::MusicLoopSampleCount(const MusicLoopSpec& spec) const {
    return static_cast<std::size_t>(
        std::lround(ChordSeconds(spec) * static_cast<float>(spec.chords.size()) * static_cast<float>(sampleRate_)));
}

std::shared_ptr<const AudioClip> Synth::MusicLoop(std::string name, const MusicLoopSpec& spec) const {
    return AudioClip::Create(std::move(name), sampleRate_, RenderMusicLoop(spec));
}

std::shared_ptr<const AudioClip> Synth::DeferredMusicLoop(std::string name, MusicLoopSpec spec) const {
    const std::size_t count = MusicLoopSampleCount(spec);
    // The worker gets its own copies of the synth and of the loop's description: nothing it reads is shared.
    return AudioClip::CreateDeferred(std::move(name), sampleRate_, count,
                                     [synth = *this, spec = std::move(spec)] { return synth.RenderMusicLoop(spec); });
}

std::vector<float> Synth::RenderMusicLoop(const MusicLoopSpec& spec) const {
    const float beat = BeatSeconds(spec);
    const float chordSeconds = ChordSeconds(spec);
    const std::size_t loopSamples = MusicLoopSampleCount(spec);
    std::vector<float> dry(loopSamples, 0.0f), arp(loopSamples, 0.0f);
    if (loopSamples == 0) return dry;

    const Envelope pad{0.6f, 0.8f, 0.7f, 0.9f};
    const Envelope bass{0.02f, 0.6f, 0.6f, 0.5f};
    const Envelope pluck{0.004f, 0.5f, 0.0f, 0.15f};
    std::uint32_t seed = seed_;
    for (std::size_t c = 0; c < spec.chords.size(); ++c) {
        const auto& chord = spec.chords[c];
        if (chord.empty()) continue;
        const float at = chordSeconds * static_cast<float>(c);
        // Pads ring past the chord change and wrap, so the last chord eases into the first.
        for (int midi : chord) {
            const float hz = NoteHz(midi);
            // Two voices a few cents apart give the pad a slow, calm beating.
            for (float cents : {-4.0f, 4.0f}) {
                const float detuned = hz * std::pow(2.0f, cents / 1200.0f);
                Render({at, chordSeconds + 0.6f, detuned, 0, Waveform::Sine, pad, spec.padGain / chord.size()}, ++seed,
                       dry, true);
            }
        }
        Render({at, chordSeconds, NoteHz(chord.front() - 12), 0, Waveform::Sine, bass, spec.bassGain}, ++seed, dry,
               true);
        if (spec.arpeggioStepsPerBeat <= 0) continue;
        const int steps = spec.arpeggioStepsPerBeat * std::max(1, spec.beatsPerChord);
        const float step = beat / static_cast<float>(spec.arpeggioStepsPerBeat);
        // Up through the chord and an octave above, then back down: 0 1 2 3 2 1 ...
        std::vector<int> pattern(chord.begin(), chord.end());
        pattern.push_back(chord.front() + 12);
        for (int k = static_cast<int>(pattern.size()) - 2; k > 0; --k) pattern.push_back(pattern[k]);
        for (int s = 0; s < steps; ++s) {
            const int midi = pattern[static_cast<std::size_t>(s) % pattern.size()] + 12;
            Render({at + step * static_cast<float>(s), 0.6f, NoteHz(midi), 0, Waveform::Triangle, pluck,
                    spec.arpeggioGain},
                   ++seed, arp, true);
        }
    }
    // A few echoes of the arpeggio, read around the loop so the tail of the last bar
    // sounds at the start of the first: no seam where the loop restarts.
    const auto delay = static_cast<std::size_t>(std::lround(beat * 0.75f * sampleRate_)) % loopSamples;
    float feedback = 1.0f;
    for (int tap = 0; tap <= 3; ++tap) {
        for (std::size_t i = 0; i < loopSamples; ++i) {
            const std::size_t from = (i + loopSamples * 4 - delay * static_cast<std::size_t>(tap)) % loopSamples;
            dry[i] += arp[from] * feedback;
        }
        feedback *= 0.35f;
    }
    ScaleToPeak(dry, 0.7f);
    return dry;
}

}  // namespace engine
