#pragma once
// DeepLinkInstaller: binds the one DeepLinkService of the framework scope.

#include "engine/di/Installer.hpp"
#include "framework/deeplinks/DeepLinkService.hpp"

namespace vorel {

class DeepLinkInstaller final : public engine::di::Installer {
public:
    DeepLinkInstaller() = default;
    explicit DeepLinkInstaller(DeepLinkService::Settings settings) : settings_(std::move(settings)) {}
    void InstallBindings(engine::di::Container& container) override;

private:
    DeepLinkService::Settings settings_;
};

}  // namespace vorel
