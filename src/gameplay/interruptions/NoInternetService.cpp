/*
 * Polls instead of listening: each tick runs its tests in order and stops at the first that rules
 * the popup out. It keeps no state between ticks, so a popup closed while the device is still
 * offline is shown again on the next tick of play.
 */
#include "gameplay/interruptions/NoInternetService.hpp"

#include "core/appservices/IApplicationPlatform.hpp"
#include "framework/settings/VorelFrameworkSettings.hpp"
#include "gameplay/flow/GameService.hpp"
#include "ui/panels/PanelService.hpp"

namespace vorel {

NoInternetService::NoInternetService(PanelService& panelService, GameService& gameService,
                                     const VorelFrameworkSettings& settings, const IApplicationPlatform& platform)
    : panelService_(panelService), gameService_(gameService), settings_(settings), platform_(platform) {}

void NoInternetService::Tick() {
    if (!settings_.activeNoInternetPopup) return;
    // The cheap checks first: reachability may ask the system.
    if (!gameService_.IsGamePlaying() || panelService_.IsVisible(kNoInternetPopup)) return;
    if (!platform_.HasInternetReachability()) panelService_.Show(kNoInternetPopup);
}

}  // namespace vorel
