// What a voice sounds like, rendered through OpenAL's loopback device.

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioTestSupport.hpp"

namespace {

using namespace audio_test;
using engine::AudioGroupId;
using engine::AudioSource;

// Exactly one second is rendered, so the number of cycles counted equals the frequency in Hz, for
// example 220.5 at pitch 0.5. The tolerance of 2 covers cycles cut off at either end.
TEST(AudioSource, PitchScalesTheFrequencyHeard) {
    SKIP_WITHOUT_LOOPBACK();
    for (float pitch : {0.5f, 1.0f, 2.0f}) {
        SCOPED_TRACE(pitch);
        auto device = OpenLoopback();
        ASSERT_EQ(device->Output(), engine::AudioOutput::Loopback);
        AudioSource voice(*device);
        voice.SetClip(Sine(441));
        // Without looping, the one-second clip would run out after half a second at pitch 2. A 441
        // Hz tone fits a whole number of cycles into the clip, so the seam adds no false crossing.
        voice.SetLoop(true);
        voice.SetPitch(pitch);
        voice.Play();
        auto second = Settled(*device, kRate);
        EXPECT_NEAR(CountCycles(second), 441 * pitch, 2);
    }
}

TEST(AudioSource, VolumeMuteAndGroupScaleTheAmplitude) {
    SKIP_WITHOUT_LOOPBACK();
    struct Case {
        float volume, group;
        bool mute;
        float expected;
    };
    // Each expected level is the clip's 0.5 times volume times group volume, or 0 when muted: 0.5
    // * 0.5 * 0.5 = 0.125.
    const Case cases[] = {
        {1.0f, 1.0f, false, 0.5f}, {0.5f, 1.0f, false, 0.25f}, {0.5f, 0.5f, false, 0.125f},
        {1.0f, 0.0f, false, 0.0f}, {1.0f, 1.0f, true, 0.0f},   {2.0f, 1.0f, false, 0.5f},  // volume clamps to 1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "volume " << c.volume << " group " << c.group << " mute " << c.mute);
        auto device = OpenLoopback();
        AudioSource voice(*device, AudioGroupId::Music);
        voice.SetClip(Level(0.5f));
        voice.Play();
        // The settings change after Play, so they have to reach a voice that is already sounding.
        voice.SetVolume(c.volume);
        voice.SetMute(c.mute);
        device->Music().SetVolume(c.group);
        device->Effects().SetVolume(0.1f);  // another group's volume must not leak in
        EXPECT_NEAR(Mean(Settled(*device)), c.expected, 1e-3);
    }
}

// A sine of amplitude 0.5 has an RMS of about 0.354, which is why 0.3 counts as sounding and 1e-4
// as silent.
TEST(AudioSource, PausedVoiceFallsSilentAndResumesWhereItWas) {
    SKIP_WITHOUT_LOOPBACK();
    auto device = OpenLoopback();
    AudioSource voice(*device);
    voice.SetClip(Sine(441, 2));
    voice.Play();
    device->Update(0.5f);
    EXPECT_GT(Rms(Settled(*device)), 0.3f);

    voice.Pause();
    device->Update(1.0f);
    EXPECT_LT(Rms(Settled(*device)), 1e-4f);
    // The clock moves with Update, not with Render: the half second before the pause counts, while
    // the rendered samples and the paused second do not.
    EXPECT_FLOAT_EQ(voice.Time(), 0.5f);

    voice.UnPause();
    EXPECT_GT(Rms(Settled(*device)), 0.3f);

    voice.Stop();
    EXPECT_LT(Rms(Settled(*device)), 1e-4f);
    EXPECT_EQ(device->SourcesInUse(), 0);
}

// The clip and both one-shots each hold a source of their own, and their levels add up to 0.1 +
// 0.2 + 0.2 * 0.5 = 0.4.
TEST(AudioSource, OneShotsOverlapOnTopOfTheClip) {
    SKIP_WITHOUT_LOOPBACK();
    auto device = OpenLoopback();
    AudioSource voice(*device);
    voice.SetClip(Level(0.1f));
    voice.Play();
    voice.PlayOneShot(Level(0.2f));
    voice.PlayOneShot(Level(0.2f), 0.5f);
    EXPECT_NEAR(Mean(Settled(*device)), 0.1f + 0.2f + 0.1f, 1e-3);
    EXPECT_EQ(device->SourcesInUse(), 3);
}

// The clip and two one-shots fill the pool of three, so the third one-shot needs a source from
// someone. The differing levels tell who lost it: 0.65 means the 0.1 one-shot, whereas losing the
// clip would give 0.7.
TEST(AudioSource, FullPoolStealsTheOldestOneShotButNeverAClip) {
    SKIP_WITHOUT_LOOPBACK();
    auto device = OpenLoopback(/*maxSources*/ 3);
    AudioSource music(*device, AudioGroupId::Music), effects(*device);
    music.SetClip(Level(0.05f));
    music.SetLoop(true);
    music.Play();
    effects.PlayOneShot(Level(0.1f));  // oldest one-shot: stolen below
    effects.PlayOneShot(Level(0.2f));
    effects.PlayOneShot(Level(0.4f));
    EXPECT_EQ(device->SourcesInUse(), 3);
    EXPECT_NEAR(Mean(Settled(*device)), 0.05f + 0.2f + 0.4f, 1e-3);
    EXPECT_TRUE(effects.IsPlaying());  // the stolen one-shot still runs its course, silently

    // Only clips left to steal from: a new clip plays silently but keeps its state.
    auto device2 = OpenLoopback(/*maxSources*/ 1);
    AudioSource first(*device2), second(*device2);
    first.SetClip(Level(0.1f));
    second.SetClip(Level(0.3f));
    first.Play();
    second.Play();
    // A mean of 0.1 rather than 0.3 shows that the first clip kept the only source.
    EXPECT_NEAR(Mean(Settled(*device2)), 0.1f, 1e-3);
    EXPECT_TRUE(second.IsPlaying());
    // Once the first lets go, the second is heard again when it resumes.
    first.Stop();
    second.Pause();
    second.UnPause();
    EXPECT_NEAR(Mean(Settled(*device2)), 0.3f, 1e-3);
}

TEST(AudioSource, EndedOneShotsGiveTheirSourcesBack) {
    SKIP_WITHOUT_LOOPBACK();
    auto device = OpenLoopback(/*maxSources*/ 4);
    AudioSource voice(*device);
    for (int i = 0; i < 4; ++i) voice.PlayOneShot(Level(0.1f, 0.25f));
    EXPECT_EQ(device->SourcesInUse(), 4);
    // Nothing is rendered here, so the sources must come back because the voice's clock has passed
    // the 0.25 s length, not because playback reached the end.
    device->Update(0.3f);
    EXPECT_EQ(device->SourcesInUse(), 0);
    EXPECT_FALSE(voice.IsPlaying());
}

}  // namespace
