#pragma once
// VorelSettingsInstaller: binds the scope's copy of VorelSettings (unless the scope has one) and
// each of its settings objects whose type the scope does not serve yet, scene service first.
// Runs before the main scene's own installer, which the services' bindings read.

#include <memory>

#include "engine/di/Installer.hpp"

namespace vorel {

class VorelSettings;

class VorelSettingsInstaller final : public engine::di::Installer {
public:
    static constexpr const char* kMissingAsset =
        "You must create a VorelSettings asset in your project's Resources folder.";

    // resource: the asset to copy; the loaded one (Vorel::Settings) by default. Null: there is none.
    VorelSettingsInstaller();
    explicit VorelSettingsInstaller(std::shared_ptr<const VorelSettings> resource);

    void InstallBindings(engine::di::Container& container) override;

private:
    std::shared_ptr<const VorelSettings> resource_;
};

}  // namespace vorel
