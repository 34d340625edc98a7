#pragma once
// DesktopApplicationPlatform: IApplicationPlatform for the desktop build. The
// desktop keeps no unused assets to drop and has no garbage collector, so the
// clean-up steps finish at once; the frame-rate target goes to the engine's
// pacing.

#include "core/appservices/IApplicationPlatform.hpp"

namespace engine {
class Engine;
}

namespace vorel {

class DesktopApplicationPlatform final : public IApplicationPlatform {
public:
    // The engine paces the frames; it outlives the platform.
    explicit DesktopApplicationPlatform(engine::Engine& engine) : engine_(engine) {}

    int ProcessorCount() const override;
    int ScreenWidth() const override;
    void SetTargetFrameRate(int framesPerSecond) override;
    int TargetFrameRate() const override { return targetFrameRate_; }
    void KeepScreenOn() override;
    engine::Task<> UnloadUnusedAssets() override;
    void CollectGarbageIncremental(std::uint64_t nanoSeconds) override { (void)nanoSeconds; }
    bool HasInternetReachability() const override { return true; }

private:
    engine::Engine& engine_;
    int targetFrameRate_ = 60;
};

}  // namespace vorel
