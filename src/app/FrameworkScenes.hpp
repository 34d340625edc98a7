#pragma once
// What the composition gives the framework: its templates (the handler, the progression SDK's
// object, the forced-update popup), the injector object every scene that can start the app
// carries, and the loading screen's look.

#include <filesystem>
#include <string_view>

#include "app/FrameworkNeighbours.hpp"

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace vorel {

inline constexpr std::string_view kFrameworkHandlerTemplate = "Framework/VorelFrameworkHandler";
inline constexpr std::string_view kProgressionSdkTemplate = "Framework/ProgressionAnalyticsSdk";
inline constexpr std::string_view kUpdatePopupTemplate = "Framework/UpdatePopup";
// Above every canvas of the main scene (0 to 30); the framework's popups sort higher still.
inline constexpr int kLoadingCanvasSortOrder = 500;

// Once per engine (a second call finds them registered).
void RegisterFrameworkTemplates(engine::Engine& engine);

// The injector's object: the injector, then its installers in order: the engine's services (with
// the run's settings file, if any), the injector installer, the framework installer with the
// neighbours' installers (the game's own unless a test gives others) and the framework popups'.
void AddFrameworkInjector(engine::Scene& scene, engine::Engine& engine, const std::filesystem::path& settingsFile,
                          VorelFrameworkInstaller::Neighbours neighbours = FrameworkNeighbours());

// A finished game's splash: backdrop, logo, title, and the rounded bar with its fill and sweeping
// highlight, on a canvas of its own whose group fades the whole screen; the handler loads
// sceneToLoad.
void BuildLoadingScreen(engine::Scene& scene, engine::Engine& engine, std::string_view sceneToLoad);

}  // namespace vorel
