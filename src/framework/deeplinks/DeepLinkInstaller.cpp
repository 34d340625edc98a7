/*
 * Binds DeepLinkService as a single instance, built by a factory from the installer's settings.
 */
#include "framework/deeplinks/DeepLinkInstaller.hpp"

#include <memory>

#include "engine/di/Container.hpp"

namespace vorel {

void DeepLinkInstaller::InstallBindings(engine::di::Container& container) {
    // A local copy lets the factory own its settings instead of pointing back at this installer.
    const DeepLinkService::Settings settings = settings_;
    container.Bind<DeepLinkService>()
        .FromMethod([settings](engine::di::Container&) { return std::make_shared<DeepLinkService>(settings); })
        .AsSingle();
}

}  // namespace vorel
