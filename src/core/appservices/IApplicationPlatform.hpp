#pragma once
// IApplicationPlatform: the device facilities the application service drives
// that the engine does not own: the device's make-up, the frame-rate target,
// screen sleep, memory clean-up and network reachability.

#include <cstdint>

#include "engine/task/Task.hpp"

namespace vorel {

class IApplicationPlatform {
public:
    virtual ~IApplicationPlatform() = default;

    virtual int ProcessorCount() const = 0;
    virtual int ScreenWidth() const = 0;  // pixels
    virtual void SetTargetFrameRate(int framesPerSecond) = 0;
    virtual int TargetFrameRate() const = 0;
    // Keeps the screen from dimming or sleeping while the app runs.
    virtual void KeepScreenOn() = 0;
    virtual engine::Task<> UnloadUnusedAssets() = 0;
    // One incremental collection step of at most the given time slice.
    virtual void CollectGarbageIncremental(std::uint64_t nanoSeconds) = 0;
    // Some way to reach the internet is reported (not that a server answers).
    virtual bool HasInternetReachability() const = 0;
};

}  // namespace vorel
