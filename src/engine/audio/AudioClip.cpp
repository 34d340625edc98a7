#include "engine/audio/AudioClip.hpp"

#include <atomic>
#include <stdexcept>

namespace engine {

namespace {
std::atomic<std::uint64_t> nextClipId{1};
}

std::shared_ptr<const AudioClip> AudioClip::Create(std::string name, int sampleRate, std::vector<float> samples) {
    if (sampleRate <= 0) throw std::invalid_argument("AudioClip: sample rate must be positive");
    return std::make_shared<const AudioClip>(Token{}, std::move(name), sampleRate, std::move(samples));
}

AudioClip::AudioClip(Token, std::string name, int sampleRate, std::vector<float> samples)
    : name_(std::move(name)), sampleRate_(sampleRate), samples_(std::move(samples)), id_(nextClipId++) {}

}  // namespace engine
