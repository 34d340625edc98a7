#pragma once
// FrameworkEngineInstaller: the engine's services in the framework scope, where every scene's
// container finds them through its parent: the application, clocks, scenes, physics, tweens,
// drawing, input, store, audio, ad network, browser, the analytics recorder and the engine's
// options (the app's version and identifier). Placed first beside the framework injector, so a
// settings file given for the run is bound before the framework would load the built-in one.

#include <filesystem>

#include "engine/di/Installer.hpp"
#include "engine/scene/Component.hpp"

namespace engine {
class Engine;
}

namespace vorel {

class FrameworkEngineInstaller final : public engine::Component, public engine::di::Installer {
public:
    // settingsFile: the settings to run on; empty: the built-in ones. engine outlives the scope.
    FrameworkEngineInstaller(engine::Engine& engine, std::filesystem::path settingsFile)
        : engine_(engine), settingsFile_(std::move(settingsFile)) {}

    void InstallBindings(engine::di::Container& container) override;

private:
    engine::Engine& engine_;
    std::filesystem::path settingsFile_;
};

}  // namespace vorel
