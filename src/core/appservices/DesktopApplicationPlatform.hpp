#pragma once
// DesktopApplicationPlatform: IApplicationPlatform for the desktop build. The
// desktop keeps no unused assets to drop and has no garbage collector, so the
// clean-up steps finish at once; the frame-rate target goes to the engine's
// pacing. Reachability is the system's: an interface that is up holds a default
// route (an IPv4 route to 0.0.0.0/0 that is up, in /proc/net/route).

#include <chrono>
#include <functional>
#include <optional>
#include <string_view>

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
    // Read from the system at most every kReachabilityRefresh of real time, as a device's system reports it: the
    // no-internet check asks every frame, and a read of the route table is a few files opened and parsed. A cable
    // pulled is still seen within a blink.
    bool HasInternetReachability() const override;
    static constexpr std::chrono::milliseconds kReachabilityRefresh{250};

    // Whether the route table (the text of /proc/net/route) holds a default route that is up
    // through an interface that interfaceUp says is up. Lines that do not read are skipped.
    static bool HasDefaultRoute(std::string_view routeTable, const std::function<bool(std::string_view)>& interfaceUp);
    // The interface's flags (/sys/class/net/<name>/flags) say it is up; false for a name that is
    // not a plain interface name, so text from the route table never walks another path.
    static bool IsInterfaceUp(std::string_view name);

private:
    engine::Engine& engine_;
    int targetFrameRate_ = 60;
    mutable bool reachable_ = false;
    mutable std::optional<std::chrono::steady_clock::time_point> reachabilityReadAt_;
};

}  // namespace vorel
