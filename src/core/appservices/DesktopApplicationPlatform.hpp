#pragma once
// DesktopApplicationPlatform: IApplicationPlatform for the desktop build. The
// desktop keeps no unused assets to drop and has no garbage collector, so the
// clean-up steps finish at once; the frame-rate target goes to the engine's
// pacing. Reachability is the system's: an interface that is up holds a default
// route (an IPv4 route to 0.0.0.0/0 that is up, in /proc/net/route).

#include <functional>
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
    // Read from the system at every call: what the popups watch must see a cable pulled at once.
    bool HasInternetReachability() const override;

    // Whether the route table (the text of /proc/net/route) holds a default route that is up
    // through an interface that interfaceUp says is up. Lines that do not read are skipped.
    static bool HasDefaultRoute(std::string_view routeTable, const std::function<bool(std::string_view)>& interfaceUp);
    // The interface's flags (/sys/class/net/<name>/flags) say it is up; false for a name that is
    // not a plain interface name, so text from the route table never walks another path.
    static bool IsInterfaceUp(std::string_view name);

private:
    engine::Engine& engine_;
    int targetFrameRate_ = 60;
};

}  // namespace vorel
