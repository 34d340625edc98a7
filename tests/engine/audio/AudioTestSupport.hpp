#pragma once
// Helpers shared by the audio tests: a loopback device and measures of rendered sound.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioDevice.hpp"

namespace audio_test {

constexpr int kRate = 48000;
// OpenAL ramps a gain change over a few thousand samples to avoid clicks; measuring
// after this many frames sees the settled level.
constexpr int kSettleFrames = 4096;

inline std::unique_ptr<engine::AudioDevice> OpenLoopback(int maxSources = 32) {
    return std::make_unique<engine::AudioDevice>(
        engine::AudioDeviceOptions{engine::AudioOutput::Loopback, "", kRate, maxSources});
}

inline engine::AudioDeviceOptions Silent() {
    return {engine::AudioOutput::None, "", kRate, 32};
}

// Upward zero crossings: one per cycle of a tone.
inline int CountCycles(std::span<const float> samples) {
    int cycles = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        if (samples[i - 1] < 0 && samples[i] >= 0) ++cycles;
    }
    return cycles;
}

inline float Rms(std::span<const float> samples) {
    double sum = 0;
    for (float s : samples) sum += static_cast<double>(s) * s;
    return samples.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / samples.size()));
}

inline float Peak(std::span<const float> samples) {
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    return peak;
}

inline float Mean(std::span<const float> samples) {
    double sum = 0;
    for (float s : samples) sum += s;
    return samples.empty() ? 0.0f : static_cast<float>(sum / samples.size());
}

// A constant signal: rendered, its level is exactly the sum of the gains that reach it.
inline std::shared_ptr<const engine::AudioClip> Level(float value, float seconds = 2) {
    return engine::AudioClip::Create("level", kRate,
                                     std::vector<float>(static_cast<std::size_t>(seconds * kRate), value));
}

inline std::shared_ptr<const engine::AudioClip> Sine(float hz, float seconds = 1) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * kRate));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = 0.5f * static_cast<float>(std::sin(2 * 3.14159265358979 * hz * static_cast<double>(i) / kRate));
    }
    return engine::AudioClip::Create("sine", kRate, std::move(samples));
}

// Renders past the gain ramp and returns the next `frames` samples.
inline std::vector<float> Settled(engine::AudioDevice& device, int frames = 4800) {
    device.Render(kSettleFrames);
    return device.Render(frames);
}

}  // namespace audio_test

#define SKIP_WITHOUT_LOOPBACK()                                                                 \
    do {                                                                                        \
        if (!engine::AudioDevice::IsLoopbackSupported())                                        \
            GTEST_SKIP() << "this OpenAL has no ALC_SOFT_loopback, so nothing can be rendered"; \
    } while (0)
