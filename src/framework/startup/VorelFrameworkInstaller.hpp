#pragma once
// VorelFrameworkInstaller: the framework's service installer. In order: ExpBackoff (new for
// every request), the rating, notification, deep-link and backend installers, the backend's
// request gate from its asset, then the analytics installer. The ad installer is kept for
// start-up, which installs it once the backend steps are done.
//
// The neighbours' installers (ads, analytics, rating, notifications, the backend, the tracking
// service and the icon switch) belong to the composition root, which alone knows their
// implementations; it hands them over here.

#include <functional>

#include "core/backendcontracts/ServerRequestHandler.hpp"
#include "engine/di/Installer.hpp"
#include "engine/scene/Component.hpp"

namespace vorel {

class VorelFrameworkInstaller final : public engine::Component, public engine::di::Installer {
public:
    using Install = std::function<void(engine::di::Container&)>;

    // Each an Install(container) of the composition root; an empty one binds nothing.
    struct Neighbours {
        Install RatingInstaller;
        Install NotificationInstaller;
        Install HalvexInstaller;
        Install AnalyticsInstaller;
        // Bound for start-up's step "ads_service_install".
        Install AdServiceInstaller;
        // The tracking-consent service and the icon switch, which the handler keeps.
        Install AppTrackingInstaller;
        Install AppIconInstaller;
    };

    // ---- set in the scene -------------------------------------------------------------------
    ServerRequestHandler serverRequestHandler;
    Neighbours neighbours;

    VorelFrameworkInstaller(ServerRequestHandler requestHandler, Neighbours installers)
        : serverRequestHandler(std::move(requestHandler)), neighbours(std::move(installers)) {}

    void InstallBindings(engine::di::Container& container) override;
};

}  // namespace vorel
