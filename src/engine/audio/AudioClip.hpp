#pragma once
// AudioClip: an immutable mono PCM sound, shared by every voice that plays it.
//
// A clip is made from its samples, or deferred: made from a render function whose samples a
// device asks for only when it is to play the clip, and which then runs on a worker thread
// while the voice waits silently. Name, rate and length of a deferred clip are known at once,
// so voices keep their clock whether or not the samples exist; a silent device never asks, and
// long music that nothing will hear is never synthesised.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
    struct Token {};

public:
    // Makes the clip's samples; may run on a worker thread, so it must touch nothing shared.
    using Render = std::function<std::vector<float>()>;

    // Samples are mono floats, nominally in [-1, 1]; louder values are clipped when uploaded.
    // A sample rate that is not positive is a programming error (std::invalid_argument).
    static std::shared_ptr<const AudioClip> Create(std::string name, int sampleRate, std::vector<float> samples);
    // A deferred clip of sampleCount samples (render's result is cut or padded with silence to
    // that length; a render that throws leaves silence, reported by RenderFailure).
    static std::shared_ptr<const AudioClip> CreateDeferred(std::string name, int sampleRate, std::size_t sampleCount,
                                                           Render render);

    AudioClip(Token, std::string name, int sampleRate, std::vector<float> samples);
    AudioClip(Token, std::string name, int sampleRate, std::size_t sampleCount, Render render);
    // A deferred clip still being made is waited for.
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return name_; }
    int SampleRate() const { return sampleRate_; }
    std::size_t SampleCount() const { return sampleCount_; }
    // Seconds at pitch 1.
    float Length() const { return static_cast<float>(static_cast<double>(sampleCount_) / sampleRate_); }
    // Unique for the life of the process; the device keys its uploaded buffers by it,
    // because an address can be reused once a clip is gone.
    std::uint64_t Id() const { return id_; }

    // Whether the samples exist (always, for a clip made from them).
    bool IsReady() const { return ready_.load(std::memory_order_acquire); }
    // A deferred clip not yet made starts being made on a worker thread; otherwise nothing.
    void Prepare() const;
    // The samples. A deferred clip that is not ready is made first on this thread, or, when its
    // worker is at it, waited for.
    std::span<const float> Samples() const;
    // Why a deferred clip's render failed (its samples are then silence); empty when it did not.
    std::string RenderFailure() const;

private:
    // Makes a deferred clip's samples unless they exist; a second caller waits for the first.
    void Make() const;

    std::string name_;
    int sampleRate_;
    std::size_t sampleCount_;
    std::uint64_t id_;
    mutable std::vector<float> samples_;  // written once, before ready_
    mutable std::atomic<bool> ready_{false};
    // Deferred clips only: the render and its outcome under makeMutex_, held while it runs.
    mutable std::mutex makeMutex_;
    mutable Render render_;
    mutable std::string failure_;
    // The worker, under workerMutex_. Declared last, so a running worker is waited for before
    // the samples it writes go.
    mutable std::mutex workerMutex_;
    mutable std::future<void> worker_;
};

}  // namespace engine
