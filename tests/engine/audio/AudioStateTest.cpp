// A voice's state and clock are the same with and without a device, so game code that
// waits for a sound to end behaves alike on a desktop, in CI and in tests.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioTestSupport.hpp"
#include "engine/core/Log.hpp"

namespace {

using namespace audio_test;
using engine::AudioOutput;
using engine::AudioSource;

class AudioState : public testing::TestWithParam<AudioOutput> {
protected:
    void SetUp() override {
        if (GetParam() == AudioOutput::Loopback) SKIP_WITHOUT_LOOPBACK();
        device_ = std::make_unique<engine::AudioDevice>(engine::AudioDeviceOptions{GetParam(), "", kRate, 32});
        ASSERT_EQ(device_->Output(), GetParam());
    }
    // One second of clip at 60 frames per second.
    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) device_->Update(1.0f / 60);
    }
    std::unique_ptr<engine::AudioDevice> device_;
};

TEST_P(AudioState, PlayPauseUnPauseStop) {
    AudioSource voice(*device_);
    voice.Play();  // no clip yet: nothing happens
    EXPECT_FALSE(voice.IsPlaying());

    voice.SetClip(Level(0.1f, 1.0f));
    voice.Play();
    RunFrames(30);
    EXPECT_TRUE(voice.IsPlaying());
    EXPECT_NEAR(voice.Time(), 0.5f, 1e-4);

    voice.Pause();
    RunFrames(30);
    EXPECT_FALSE(voice.IsPlaying());
    EXPECT_TRUE(voice.IsPaused());
    EXPECT_NEAR(voice.Time(), 0.5f, 1e-4);

    voice.UnPause();
    voice.UnPause();  // a second resume changes nothing
    RunFrames(15);
    EXPECT_TRUE(voice.IsPlaying());
    EXPECT_NEAR(voice.Time(), 0.75f, 1e-4);

    voice.Stop();
    EXPECT_FALSE(voice.IsPlaying());
    EXPECT_FALSE(voice.IsPaused());
    EXPECT_EQ(voice.Time(), 0.0f);
    voice.UnPause();  // nothing was paused
    EXPECT_FALSE(voice.IsPlaying());
}

TEST_P(AudioState, ClipEndsAfterItsLengthOverPitchUnlessItLoops) {
    AudioSource voice(*device_);
    voice.SetClip(Level(0.1f, 1.0f));
    voice.SetPitch(2);
    voice.Play();
    RunFrames(29);
    EXPECT_TRUE(voice.IsPlaying());
    RunFrames(1);
    EXPECT_FALSE(voice.IsPlaying());
    EXPECT_EQ(voice.Time(), 0.0f);

    voice.SetLoop(true);
    voice.Play();
    RunFrames(45);  // 1.5 s of clip at pitch 2
    EXPECT_TRUE(voice.IsPlaying());
    EXPECT_NEAR(voice.Time(), 0.5f, 1e-3);
}

TEST_P(AudioState, PlayRestartsAndChangingTheClipStops) {
    AudioSource voice(*device_);
    voice.SetClip(Level(0.1f, 1.0f));
    voice.Play();
    RunFrames(30);
    voice.Pause();
    voice.Play();  // from the start, also when paused
    EXPECT_TRUE(voice.IsPlaying());
    EXPECT_EQ(voice.Time(), 0.0f);

    voice.SetClip(Level(0.2f, 1.0f));
    EXPECT_FALSE(voice.IsPlaying());
}

TEST_P(AudioState, OneShotsKeepTheVoicePlayingUntilTheLastEnds) {
    AudioSource voice(*device_);
    voice.PlayOneShot(Level(0.1f, 0.5f));
    RunFrames(15);
    voice.PlayOneShot(Level(0.1f, 0.5f));
    EXPECT_EQ(voice.Time(), 0.0f);  // one-shots have no position of their own
    RunFrames(15);
    EXPECT_TRUE(voice.IsPlaying());  // the second still sounds
    voice.Pause();
    EXPECT_FALSE(voice.IsPlaying());
    RunFrames(60);
    voice.UnPause();
    EXPECT_TRUE(voice.IsPlaying());
    RunFrames(15);
    EXPECT_FALSE(voice.IsPlaying());

    voice.PlayOneShot(Level(0.1f, 0.5f));
    voice.Stop();
    EXPECT_FALSE(voice.IsPlaying());
}

TEST_P(AudioState, VoicesAdvanceOnUnscaledTime) {
    AudioSource voice(*device_);
    voice.SetClip(Level(0.1f, 1.0f));
    voice.Play();
    device_->Update(/*scaled*/ 0.0f, /*unscaled*/ 0.25f);  // a time scale of 0 does not hold sound
    EXPECT_NEAR(voice.Time(), 0.25f, 1e-6);
}

TEST_P(AudioState, SourceOutlivingItsDeviceGoesOnSilently) {
    AudioSource voice(*device_);
    voice.SetClip(Level(0.1f, 1.0f));
    voice.Play();
    device_.reset();
    voice.SetVolume(0.5f);
    voice.Pause();
    voice.UnPause();
    voice.PlayOneShot(Level(0.1f, 1.0f));
    EXPECT_TRUE(voice.IsPlaying());
    voice.Stop();
    EXPECT_FALSE(voice.IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(Outputs, AudioState, testing::Values(AudioOutput::None, AudioOutput::Loopback),
                         [](const auto& info) { return info.param == AudioOutput::None ? "None" : "Loopback"; });

TEST(AudioDevice, MissingDeviceFallsBackToSilenceWithoutError) {
    std::vector<engine::LogLevel> levels;
    engine::Log::SetStderr(false);
    engine::Log::SetSink([&](engine::LogLevel level, std::string_view) { levels.push_back(level); });
    {
        engine::AudioDevice device({engine::AudioOutput::Default, "no such sound card", kRate, 32});
        EXPECT_EQ(device.Output(), AudioOutput::None);
        EXPECT_FALSE(device.IsAudible());
        AudioSource voice(device);
        voice.SetClip(Level(0.1f, 1.0f));
        voice.Play();
        device.Update(0.5f);
        EXPECT_TRUE(voice.IsPlaying());
        EXPECT_NEAR(voice.Time(), 0.5f, 1e-6);
        EXPECT_EQ(device.SourcesInUse(), 0);
        EXPECT_EQ(device.Render(64), std::vector<float>(64, 0.0f));
    }
    engine::Log::SetSink(nullptr);
    engine::Log::SetStderr(true);
    for (auto level : levels) EXPECT_LT(level, engine::LogLevel::Warning);
    EXPECT_FALSE(levels.empty());  // the silence is said once, at Info
}

}  // namespace
