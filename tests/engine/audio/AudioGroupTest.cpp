// Group volumes and their timed fades.

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioTestSupport.hpp"

namespace {

using namespace audio_test;
using engine::AudioDevice;
using engine::AudioDeviceOptions;
using engine::AudioOutput;
using engine::FadeClock;

// The fade runs from the default volume of 1 to 0.2, so it drops 0.8 over 2 s, which is 120 frames
// of 1/60 s. Frame 60 gives 1 - 0.8 * 0.5 = 0.6, and frame 119 still stands about 0.007 above the
// target. The loop pins the end to one exact frame, so rounding in the summed frame times must not
// delay it.
TEST(AudioGroup, FadeReachesItsTargetOnTheFrameItsTimeIsUp) {
    AudioDevice device(Silent());
    auto& music = device.Music();
    music.FadeTo(0.2f, 2.0f);
    for (int frame = 1; frame <= 120; ++frame) {
        device.Update(1.0f / 60);
        if (frame == 60) {
            EXPECT_NEAR(music.Volume(), 0.6f, 1e-4);  // linear: half way at half time
        }
        if (frame == 119) {
            EXPECT_TRUE(music.IsFading());
            EXPECT_GT(music.Volume(), 0.2f);
        }
    }
    EXPECT_FALSE(music.IsFading());
    // Compared exactly: a finished fade has to land on the target itself, not on an interpolated
    // value close to it.
    EXPECT_EQ(music.Volume(), 0.2f);
    EXPECT_EQ(device.Effects().Volume(), 1.0f);  // the other group is untouched
}

// Both groups get the same one-second fade on different clocks, and Update is given a separate
// step for each clock, so a paused game can hold one fade while the other runs on.
TEST(AudioGroup, FadeCountsTheClockItWasStartedOn) {
    AudioDevice device(Silent());
    device.Music().FadeTo(0.0f, 1.0f, FadeClock::Scaled);
    device.Effects().FadeTo(0.0f, 1.0f, FadeClock::Unscaled);
    device.Update(/*scaled*/ 0.0f, /*unscaled*/ 0.5f);  // game paused by a time scale of 0
    EXPECT_EQ(device.Music().Volume(), 1.0f);
    EXPECT_NEAR(device.Effects().Volume(), 0.5f, 1e-6);
    // The scaled clock has now counted 0.5 s in all and the unscaled one 1 s, so the first fade is
    // half way and the second is done.
    device.Update(0.5f, 0.5f);
    EXPECT_NEAR(device.Music().Volume(), 0.5f, 1e-6);
    EXPECT_EQ(device.Effects().Volume(), 0.0f);
}

TEST(AudioGroup, NewestRequestWins) {
    AudioDevice device(Silent());
    auto& effects = device.Effects();
    effects.FadeTo(0.0f, 1.0f);
    device.Update(0.5f);
    // The first fade stands at 0.5 here. Half of the way from 0.5 to 1 is 0.75; a fade that began
    // again from the old start or jumped to the old target would read 1 or 0.5.
    effects.FadeTo(1.0f, 1.0f);  // from where the first fade had got to
    device.Update(0.5f);
    EXPECT_NEAR(effects.Volume(), 0.75f, 1e-6);
    effects.SetVolume(0.3f);  // ends the fade
    // A full second passes so that a fade still alive after SetVolume would show as a changed
    // volume.
    device.Update(1.0f);
    EXPECT_FALSE(effects.IsFading());
    EXPECT_EQ(effects.Volume(), 0.3f);
    effects.FadeTo(0.8f, 0.0f);  // no duration: at once
    EXPECT_EQ(effects.Volume(), 0.8f);
    effects.FadeTo(5.0f, 1.0f);  // target clamps to [0, 1]
    device.Update(1.0f);
    EXPECT_EQ(effects.Volume(), 1.0f);
}

TEST(AudioGroup, FadeIsHeardOnTheVoicesOfTheGroup) {
    SKIP_WITHOUT_LOOPBACK();
    auto device = OpenLoopback();
    engine::AudioSource music(*device, engine::AudioGroupId::Music);
    engine::AudioSource effect(*device, engine::AudioGroupId::Effects);
    music.SetClip(Level(0.4f, 4.0f));
    effect.SetClip(Level(0.1f, 4.0f));
    music.Play();
    effect.Play();
    device->Music().FadeTo(0.5f, 1.0f);
    device->Update(0.5f);
    EXPECT_NEAR(Mean(Settled(*device)), 0.4f * 0.75f + 0.1f, 1e-3);
    device->Update(0.5f);
    EXPECT_NEAR(Mean(Settled(*device)), 0.4f * 0.5f + 0.1f, 1e-3);
}

}  // namespace
