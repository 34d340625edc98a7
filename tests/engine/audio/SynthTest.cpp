// Synthesised clips: pitch, envelopes, mixing.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioTestSupport.hpp"
#include "engine/audio/Synth.hpp"

namespace {

using namespace audio_test;
using engine::Envelope;
using engine::Synth;
using engine::Waveform;

// The flat envelope holds the level at 1 for the whole note, so it cannot disturb the crossing
// count. One second of tone makes that count equal the frequency.
TEST(Synth, ToneAndChirpHaveTheirFrequencies) {
    const Synth synth(kRate);
    const Envelope flat{0, 0, 1, 0};
    for (auto wave : {Waveform::Sine, Waveform::Triangle}) {
        auto tone = synth.Tone("t", 440, 1.0f, wave, flat);
        EXPECT_EQ(tone->SampleRate(), kRate);
        EXPECT_NEAR(tone->Length(), 1.0f, 1e-4);
        EXPECT_NEAR(CountCycles(tone->Samples()), 440, 1);
    }
    // An exponential slide from 200 to 800 Hz: the last tenth is near 800, the first near 200.
    auto chirp = synth.Chirp("c", 200, 800, 1.0f, Waveform::Sine, flat);
    auto s = chirp->Samples();
    // The pitch follows 200 * 4^t, so a tenth of a second is compared with the pitch at its
    // middle: about 214 Hz at t = 0.05 and 746 Hz at t = 0.95. Counting over a tenth resolves only
    // steps of 10 Hz, hence the wide tolerance.
    EXPECT_NEAR(CountCycles(s.first(kRate / 10)) * 10, 200 * std::pow(4.0, 0.05), 20);
    EXPECT_NEAR(CountCycles(s.last(kRate / 10)) * 10, 800 * std::pow(4.0, -0.05), 20);
}

TEST(Synth, EnvelopeShapesTheNote) {
    const Envelope env{0.1f, 0.1f, 0.5f, 0.2f};
    struct Case {
        float t, expected;
    };
    // For a one-second note the level climbs to 1 by 0.1 s, falls to 0.5 by 0.2 s, holds, and
    // fades over the last 0.2 s. At 0.9 s half of that fade is left, giving 0.25. Times outside
    // the note give 0.
    const Case cases[] = {{-0.1f, 0},   {0, 0},        {0.05f, 0.5f}, {0.1f, 1}, {0.15f, 0.75f},
                          {0.5f, 0.5f}, {0.9f, 0.25f}, {1.0f, 0},     {2.0f, 0}};
    for (const auto& c : cases) EXPECT_NEAR(env.Level(c.t, 1.0f), c.expected, 1e-5) << "t = " << c.t;
    // A note shorter than its attack fades from where it got to, with no jump.
    const Envelope slow{0.5f, 0, 1, 0.1f};
    // At 0.15 s the attack has reached 0.15 / 0.5 = 0.3 and half of the 0.1 s release remains, so
    // the level is 0.15.
    EXPECT_NEAR(slow.Level(0.15f, 0.2f), 0.3f * 0.5f, 1e-5);
}

TEST(Synth, MixLouderThanThePeakIsScaledNotClipped) {
    const Synth synth(kRate);
    // Two identical notes start together and add in phase, which pushes the sum past the peak.
    const engine::SynthNote loud[] = {{0, 0.5f, 300, 0, Waveform::Sine, {}, 0.8f},
                                      {0, 0.5f, 300, 0, Waveform::Sine, {}, 0.8f}};
    auto clip = synth.Compose("loud", loud);
    EXPECT_NEAR(Peak(clip->Samples()), Synth::kPeak, 1e-4);
    auto noise = synth.Noise("n", 0.5f, 2000);
    EXPECT_GT(Rms(noise->Samples()), 0.01f);
    EXPECT_EQ(synth.Noise("n", 0.5f, 2000)->Samples()[1000], noise->Samples()[1000]);  // same seed, same clip
}

}  // namespace
