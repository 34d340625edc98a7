/*
 * Holds a clip's samples, or makes them once on first need. Prepare starts Make on a worker and
 * Samples runs it on the calling thread; makeMutex_ lets one render while the other waits. Once
 * ready_ is true, samples_ no longer changes and is read without a lock.
 */
#include "engine/audio/AudioClip.hpp"

#include <exception>
#include <stdexcept>
#include <utility>

namespace engine {

namespace {
std::atomic<std::uint64_t> nextClipId{1};

void RequirePositiveRate(int sampleRate) {
    if (sampleRate <= 0) throw std::invalid_argument("AudioClip: sample rate must be positive");
}
}  // namespace

std::shared_ptr<const AudioClip> AudioClip::Create(std::string name, int sampleRate, std::vector<float> samples) {
    RequirePositiveRate(sampleRate);
    return std::make_shared<const AudioClip>(Token{}, std::move(name), sampleRate, std::move(samples));
}

std::shared_ptr<const AudioClip> AudioClip::CreateDeferred(std::string name, int sampleRate, std::size_t sampleCount,
                                                           Render render) {
    RequirePositiveRate(sampleRate);
    return std::make_shared<const AudioClip>(Token{}, std::move(name), sampleRate, sampleCount, std::move(render));
}

AudioClip::AudioClip(Token, std::string name, int sampleRate, std::vector<float> samples)
    : name_(std::move(name)),
      sampleRate_(sampleRate),
      sampleCount_(samples.size()),
      id_(nextClipId++),
      samples_(std::move(samples)),
      ready_(true) {}

AudioClip::AudioClip(Token, std::string name, int sampleRate, std::size_t sampleCount, Render render)
    : name_(std::move(name)),
      sampleRate_(sampleRate),
      sampleCount_(sampleCount),
      id_(nextClipId++),
      ready_(!render),
      render_(std::move(render)) {
    // An empty render makes the clip ready at once, as silence.
    if (!render_) samples_.assign(sampleCount_, 0.0f);
}

AudioClip::~AudioClip() {
    std::lock_guard lock(workerMutex_);
    if (worker_.valid()) worker_.wait();
}

void AudioClip::Make() const {
    std::lock_guard lock(makeMutex_);
    // A caller that waited for the lock finds the samples made; going on would call the render_
    // already emptied below.
    if (IsReady()) return;
    std::vector<float> made;
    try {
        made = render_();
    } catch (const std::exception& e) {
        made.clear();
        failure_ = e.what();
    } catch (...) {
        made.clear();
        failure_ = "unknown error";
    }
    render_ = nullptr;  // what it captured is not needed again
    // With 100 samples promised, a result of 80 gains 20 zeros and one of 120 loses its last 20;
    // after an exception all 100 are zero.
    made.resize(sampleCount_, 0.0f);
    samples_ = std::move(made);
    // Must follow the write to samples_: this release store pairs with the acquire load in
    // IsReady.
    ready_.store(true, std::memory_order_release);
}

void AudioClip::Prepare() const {
    if (IsReady()) return;
    std::lock_guard lock(workerMutex_);
    // The future is never consumed with get(), so it stays valid and no second worker is started.
    if (!worker_.valid()) worker_ = std::async(std::launch::async, [this] { Make(); });
}

std::span<const float> AudioClip::Samples() const {
    if (!IsReady()) Make();
    return samples_;
}

std::string AudioClip::RenderFailure() const {
    std::lock_guard lock(makeMutex_);
    return failure_;
}

}  // namespace engine
