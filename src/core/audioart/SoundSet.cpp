#include "core/audioart/SoundSet.hpp"

namespace vorel {

namespace {

using engine::AudioClip;
using engine::Envelope;
using engine::MusicLoopSpec;
using engine::Synth;
using engine::SynthNote;
using engine::Waveform;

// Short plucked notes: quick attack, decay to silence, no sustain.
constexpr Envelope kPluck{0.004f, 0.18f, 0.0f, 0.04f};
constexpr Envelope kBlip{0.003f, 0.06f, 0.3f, 0.04f};
constexpr Envelope kTap{0.001f, 0.012f, 0.0f, 0.008f};

using W = Waveform;

// Notes of the set (MIDI): a major pentatonic around C5, so effects never clash with each
// other or with the loops, which are in related keys.
constexpr int kC5 = 72, kE5 = 76, kG5 = 79, kA5 = 81, kC6 = 84, kE6 = 88, kB5 = 83;

void Add(std::map<std::string, std::shared_ptr<const AudioClip>>& to, std::shared_ptr<const AudioClip> clip) {
    to[clip->Name()] = std::move(clip);
}

}  // namespace

SoundSet SoundSet::Make(const Synth& synth) {
    SoundSet set;
    auto& fx = set.effects_;
    const auto hz = [](int midi) { return Synth::NoteHz(midi); };

    // merge: a round upward "bloop" with a quiet octave shimmer.
    {
        const SynthNote notes[] = {{0, 0.16f, 420, 760, W::Sine, {0.004f, 0.09f, 0.25f, 0.05f}, 0.55f},
                                   {0.01f, 0.12f, 840, 1520, W::Sine, {0.004f, 0.05f, 0.1f, 0.05f}, 0.12f}};
        Add(fx, synth.Compose("merge", notes));
    }
    // drop: a soft low thud, a falling sine with a dull puff of air.
    {
        const SynthNote notes[] = {{0, 0.22f, 170, 60, W::Sine, {0.002f, 0.12f, 0.2f, 0.08f}, 0.7f},
                                   {0, 0.07f, 500, 200, W::Noise, {0.001f, 0.03f, 0.2f, 0.03f}, 0.35f}};
        Add(fx, synth.Compose("drop", notes));
    }
    // pop: a bigger burst, rising body, airy noise and a bright pluck on top.
    {
        const SynthNote notes[] = {{0, 0.22f, 260, 900, W::Sine, {0.003f, 0.12f, 0.2f, 0.08f}, 0.5f},
                                   {0, 0.25f, 2600, 500, W::Noise, {0.002f, 0.08f, 0.25f, 0.12f}, 0.35f},
                                   {0.03f, 0.3f, hz(kG5), 0, W::Triangle, kPluck, 0.18f}};
        Add(fx, synth.Compose("pop", notes));
    }
    // click: a tiny woody tap.
    {
        const SynthNote notes[] = {{0, 0.03f, 1500, 1100, W::Sine, kTap, 0.5f},
                                   {0, 0.015f, 5000, 0, W::Noise, kTap, 0.2f}};
        Add(fx, synth.Compose("click", notes));
    }
    // coin: two bright plucks a fourth apart.
    {
        const SynthNote notes[] = {{0, 0.12f, hz(kB5), 0, W::Triangle, kBlip, 0.35f},
                                   {0.07f, 0.35f, hz(kE6), 0, W::Triangle, kPluck, 0.35f},
                                   {0.07f, 0.35f, hz(kE6 + 12), 0, W::Sine, kPluck, 0.06f}};
        Add(fx, synth.Compose("coin", notes));
    }
    // win: a rising major arpeggio that lands on a held chord.
    {
        std::vector<SynthNote> notes;
        const int run[] = {kC5, kE5, kG5, kC6};
        for (int i = 0; i < 4; ++i) {
            notes.push_back({0.09f * static_cast<float>(i), 0.4f, hz(run[i]), 0, W::Triangle, kPluck, 0.3f});
        }
        const Envelope hold{0.02f, 0.3f, 0.5f, 0.5f};
        for (int midi : {kC5, kE5, kG5, kC6}) {
            notes.push_back({0.36f, 0.9f, hz(midi), 0, W::Sine, hold, 0.14f});
        }
        Add(fx, synth.Compose("win", notes));
    }
    // fail: two gentle falling notes that sag in pitch; sad, not harsh.
    {
        const Envelope sigh{0.01f, 0.2f, 0.5f, 0.2f};
        const SynthNote notes[] = {{0, 0.3f, hz(kA5 - 12), hz(kA5 - 12) * 0.97f, W::Triangle, sigh, 0.35f},
                                   {0.25f, 0.55f, hz(kE5 - 12), hz(kE5 - 12) * 0.94f, W::Triangle, sigh, 0.35f}};
        Add(fx, synth.Compose("fail", notes));
    }
    // swoosh: air sweeping up through a low-pass.
    Add(fx, synth.Compose("swoosh",
                          std::vector<SynthNote>{{0, 0.38f, 300, 3200, W::Noise, {0.14f, 0.08f, 0.7f, 0.16f}, 0.6f}}));
    // tick: a short, high, quiet blip for counters.
    {
        const SynthNote notes[] = {{0, 0.025f, 2200, 0, W::Sine, kTap, 0.35f},
                                   {0, 0.025f, 1100, 0, W::Triangle, kTap, 0.1f}};
        Add(fx, synth.Compose("tick", notes));
    }

    // Three calm loops: slow tempos, seventh chords, soft pads.
    MusicLoopSpec one;  // C major: Cmaj7 Am7 Fmaj7 G6
    one.bpm = 70;
    one.chords = {{48, 55, 59, 64}, {45, 52, 55, 60}, {41, 48, 52, 57}, {43, 50, 52, 59}};
    set.music_.push_back(synth.DeferredMusicLoop("music-calm-1", one));

    MusicLoopSpec two;  // F major: Fmaj7 Em7 Dm7 Cmaj7, a slower walk down
    two.bpm = 64;
    two.chords = {{41, 48, 52, 57}, {40, 47, 50, 55}, {38, 45, 48, 53}, {36, 43, 47, 52}};
    two.arpeggioGain = 0.08f;
    set.music_.push_back(synth.DeferredMusicLoop("music-calm-2", two));

    MusicLoopSpec three;  // A minor: Am(add9) Fmaj7 C G, three notes a beat
    three.bpm = 76;
    three.chords = {{45, 52, 59, 60}, {41, 48, 52, 57}, {48, 55, 60, 64}, {43, 50, 55, 59}};
    three.arpeggioStepsPerBeat = 3;
    three.arpeggioGain = 0.07f;
    set.music_.push_back(synth.DeferredMusicLoop("music-calm-3", three));
    return set;
}

std::shared_ptr<const AudioClip> SoundSet::Effect(const std::string& name) const {
    auto it = effects_.find(name);
    return it == effects_.end() ? nullptr : it->second;
}

}  // namespace vorel
