#pragma once
// AudioClip: an immutable mono PCM sound, shared by every voice that plays it.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
    struct Token {};

public:
    // Samples are mono floats, nominally in [-1, 1]; louder values are clipped when uploaded.
    // A sample rate that is not positive is a programming error (std::invalid_argument).
    static std::shared_ptr<const AudioClip> Create(std::string name, int sampleRate, std::vector<float> samples);

    AudioClip(Token, std::string name, int sampleRate, std::vector<float> samples);

    const std::string& Name() const { return name_; }
    int SampleRate() const { return sampleRate_; }
    std::span<const float> Samples() const { return samples_; }
    std::size_t SampleCount() const { return samples_.size(); }
    // Seconds at pitch 1.
    float Length() const { return static_cast<float>(static_cast<double>(samples_.size()) / sampleRate_); }
    // Unique for the life of the process; the device keys its uploaded buffers by it,
    // because an address can be reused once a clip is gone.
    std::uint64_t Id() const { return id_; }

private:
    std::string name_;
    int sampleRate_;
    std::vector<float> samples_;
    std::uint64_t id_;
};

}  // namespace engine
