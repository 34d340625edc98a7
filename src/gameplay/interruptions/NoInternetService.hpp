#pragma once
// NoInternetService: shows NoInternetPopup (by class name) while a run is Playing on a device
// without internet reachability, unless the popup is already visible; the popup then watches
// the connection itself and closes when the device is online again. Nothing when
// activeNoInternetPopup is off. Game scene; ticked by the container every frame.

#include <string_view>

#include "engine/di/Lifecycle.hpp"

namespace vorel {

class GameService;
class IApplicationPlatform;
class PanelService;
struct VorelFrameworkSettings;

class NoInternetService final : public engine::di::ITickable {
public:
    static constexpr std::string_view kNoInternetPopup = "NoInternetPopup";

    // Every argument outlives the service: the game flow is this scene's, the rest the main scene's.
    NoInternetService(PanelService& panelService, GameService& gameService, const VorelFrameworkSettings& settings,
                      const IApplicationPlatform& platform);

    void Tick() override;

private:
    PanelService& panelService_;
    GameService& gameService_;
    const VorelFrameworkSettings& settings_;
    const IApplicationPlatform& platform_;
};

}  // namespace vorel
