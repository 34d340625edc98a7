/*
 * Registers the framework's services by calling the installers handed over in neighbours, in a
 * fixed order. All of them run during InstallBindings except the ad installer, which is wrapped in
 * a CallInstaller and bound under an id, so that it does nothing until someone resolves it and
 * installs it.
 */
#include "framework/startup/VorelFrameworkInstaller.hpp"

#include <memory>
#include <utility>

#include "core/common/ExpBackoff.hpp"
#include "engine/di/Container.hpp"
#include "framework/deeplinks/DeepLinkInstaller.hpp"
#include "framework/startup/VorelFrameworkHandler.hpp"

namespace vorel {

namespace {

// An installer made of one Install call, for the container's Install.
class CallInstaller final : public engine::di::Installer {
public:
    explicit CallInstaller(VorelFrameworkInstaller::Install install) : install_(std::move(install)) {}
    void InstallBindings(engine::di::Container& container) override {
        // Calling an empty std::function throws, so an installer that was not supplied is skipped;
        // Run does the same for the direct calls.
        if (install_) install_(container);
    }

private:
    VorelFrameworkInstaller::Install install_;
};

void Run(const VorelFrameworkInstaller::Install& install, engine::di::Container& container) {
    if (install) install(container);
}

}  // namespace

void VorelFrameworkInstaller::InstallBindings(engine::di::Container& c) {
    c.Bind<ExpBackoff>().AsTransient();
    Run(neighbours.RatingInstaller, c);
    Run(neighbours.NotificationInstaller, c);
    c.Install<DeepLinkInstaller>();
    Run(neighbours.HalvexInstaller, c);
    // The container gets its own copy of the gate, so later changes to the member do not reach it.
    c.Bind<ServerRequestHandler>()
        .FromInstance(std::make_shared<ServerRequestHandler>(serverRequestHandler))
        .AsSingle();
    Run(neighbours.AnalyticsInstaller, c);
    Run(neighbours.AppTrackingInstaller, c);
    Run(neighbours.AppIconInstaller, c);
    c.Bind<engine::di::Installer>()
        .FromInstance(std::make_shared<CallInstaller>(neighbours.AdServiceInstaller))
        .WithId(std::string(VorelFrameworkHandler::kAdServiceInstallerId));
}

}  // namespace vorel
