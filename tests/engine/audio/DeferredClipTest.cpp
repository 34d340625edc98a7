// Deferred clips: made only when a device is to play them, off the frame's thread, and heard
// from where the voice's clock stands once they are made.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <future>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioTestSupport.hpp"
#include "engine/audio/Synth.hpp"
#include "engine/core/Log.hpp"

namespace {

using namespace audio_test;
using engine::AudioClip;
using engine::AudioSource;

// Half a second at 0.2, then half a second at 0.6: which half sounds tells where a voice is.
std::vector<float> TwoLevels() {
    std::vector<float> samples(kRate, 0.2f);
    for (std::size_t i = kRate / 2; i < samples.size(); ++i) samples[i] = 0.6f;
    return samples;
}

// A render held until the test lets it go, so the test knows the clip is not ready yet
// without any sleep.
struct Gate {
    std::promise<void> open;
    std::shared_future<void> opened = open.get_future().share();
    bool isOpen = false;
    void Open() {
        if (!isOpen) open.set_value();
        isOpen = true;
    }
};
// Opens the gate when the test's scope ends, before the clip goes (a clip waits for its
// worker), so a test that stops early cannot hang.
struct OpenAtExit {
    Gate& gate;
    ~OpenAtExit() { gate.Open(); }
};

TEST(DeferredClip, ASilentDeviceNeverMakesItAndTheVoiceKeepsItsClock) {
    std::atomic<int> renders{0};
    auto clip = AudioClip::CreateDeferred("loop", kRate, kRate, [&renders] {
        ++renders;
        return TwoLevels();
    });
    EXPECT_FALSE(clip->IsReady());
    EXPECT_FLOAT_EQ(clip->Length(), 1.0f);

    engine::AudioDevice device(Silent());
    AudioSource voice(device, engine::AudioGroupId::Music);
    voice.SetClip(clip);
    voice.SetLoop(true);
    voice.Play();
    for (int i = 0; i < 90; ++i) device.Update(1.0f / 60);
    EXPECT_TRUE(voice.IsPlaying());
    EXPECT_NEAR(voice.Time(), 0.5f, 1e-3);  // looped once
    EXPECT_EQ(renders.load(), 0);
    EXPECT_FALSE(clip->IsReady());
}

// A voice on a loopback device that plays a deferred clip whose render waits at a gate. Members go in reverse: the
// gate opens first, the clip (which waits for its worker) goes last but for the gate.
struct GatedVoice {
    Gate gate;
    std::shared_ptr<const AudioClip> clip = AudioClip::CreateDeferred("loop", kRate, kRate, [opened = gate.opened] {
        opened.wait();
        return TwoLevels();
    });
    std::unique_ptr<engine::AudioDevice> device = OpenLoopback();
    AudioSource voice{*device, engine::AudioGroupId::Music};
    OpenAtExit openAtExit{gate};

    // Asks for the clip: its render starts on a worker and waits at the gate.
    GatedVoice() {
        voice.SetClip(clip);
        voice.Play();
    }
    void LetTheClipBeMade() {
        gate.Open();
        clip->Samples();  // waits for the worker
        ASSERT_TRUE(clip->IsReady());
    }
};

TEST(DeferredClip, ALoopbackDeviceMakesItOffThreadAndStartsItWhereTheVoiceStands) {
    SKIP_WITHOUT_LOOPBACK();
    GatedVoice g;
    g.device->Update(0.6f);
    EXPECT_FALSE(g.clip->IsReady());
    EXPECT_TRUE(g.voice.IsPlaying());
    EXPECT_LT(Peak(Settled(*g.device)), 1e-4f);  // silent while it is being made
    EXPECT_EQ(g.device->SourcesInUse(), 0);

    g.LetTheClipBeMade();
    g.device->Update(0.0f);
    // 0.6 s in: the second half sounds, not the start of the clip.
    EXPECT_NEAR(Mean(Settled(*g.device, 480)), 0.6f, 1e-3);
    EXPECT_EQ(g.device->SourcesInUse(), 1);
}

TEST(DeferredClip, APausedVoiceWhoseClipIsMadeStartsWhenResumed) {
    SKIP_WITHOUT_LOOPBACK();
    GatedVoice g;
    g.device->Update(0.1f);
    g.voice.Pause();
    g.LetTheClipBeMade();
    g.device->Update(0.5f);
    EXPECT_LT(Peak(Settled(*g.device)), 1e-4f);  // made, but paused
    EXPECT_FLOAT_EQ(g.voice.Time(), 0.1f);

    g.voice.UnPause();
    EXPECT_NEAR(Mean(Settled(*g.device, 480)), 0.2f, 1e-3);
}

TEST(DeferredClip, AFailedRenderIsSilenceOfTheClipsLengthAndIsReported) {
    auto clip = AudioClip::CreateDeferred("broken", kRate, 100,
                                          []() -> std::vector<float> { throw std::runtime_error("out of notes"); });
    const std::span<const float> samples = clip->Samples();  // made here, on the caller's thread
    ASSERT_EQ(samples.size(), 100u);
    EXPECT_EQ(Peak(samples), 0.0f);
    EXPECT_EQ(clip->RenderFailure(), "out of notes");

    // A render that gives the wrong count is cut or padded to the length the clip announced.
    auto longer = AudioClip::CreateDeferred("long", kRate, 3, [] { return std::vector<float>{1, 1, 1, 1, 1}; });
    auto shorter = AudioClip::CreateDeferred("short", kRate, 3, [] { return std::vector<float>{1}; });
    EXPECT_EQ(std::vector<float>(longer->Samples().begin(), longer->Samples().end()), (std::vector<float>{1, 1, 1}));
    EXPECT_EQ(std::vector<float>(shorter->Samples().begin(), shorter->Samples().end()), (std::vector<float>{1, 0, 0}));
    EXPECT_TRUE(longer->RenderFailure().empty());
}

TEST(DeferredClip, ADeferredMusicLoopIsTheSameLoop) {
    const engine::Synth synth(8000);
    engine::MusicLoopSpec spec;
    spec.bpm = 120;
    spec.chords = {{60, 64, 67}, {57, 60, 64}};
    const auto now = synth.MusicLoop("now", spec);
    const auto later = synth.DeferredMusicLoop("later", spec);
    EXPECT_EQ(later->SampleCount(), now->SampleCount());
    EXPECT_FALSE(later->IsReady());
    const auto a = now->Samples();
    const auto b = later->Samples();
    EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin(), b.end()));
}

}  // namespace
