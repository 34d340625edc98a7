#pragma once
// RegisterGame: the game's composition root. Registers the scenes (the loading
// scene first: build index 0), names the physics layers, plugs scene injection
// into the engine and starts the loading scene, which brings the framework up,
// loads the main scene beside it and goes; the main scene loads the game scene
// and starts a run.

#include <filesystem>
#include <memory>
#include <string_view>
#include <utility>

#include "gameplay/levels/LevelService.hpp"

namespace engine {
class Engine;
class Scene;
namespace di {
class Container;
}
}  // namespace engine

namespace vorel {

class IApplicationPlatform;

inline constexpr std::string_view kLoadingSceneName = "LoadingScene";
inline constexpr std::string_view kMainSceneName = "VorelMainScene";
inline constexpr std::string_view kGameSceneName = "GameScene";

struct GameOptions {
    GameOptions(std::filesystem::path settingsFile = {}, std::string_view firstScene = kLoadingSceneName,
                std::shared_ptr<LevelService::Settings> levelSettings = {})
        : settingsFile(std::move(settingsFile)), firstScene(firstScene), levelSettings(std::move(levelSettings)) {}

    // The framework settings to run on in place of the built-in file (tuning runs, tests).
    std::filesystem::path settingsFile;
    // The scene the app starts at; a start at the main scene builds the framework scope there.
    std::string_view firstScene = kLoadingSceneName;
    // The level content to play in place of the shipped one (tests bring their own sets).
    std::shared_ptr<LevelService::Settings> levelSettings;
    // The device facilities in place of the desktop's (tests bring a device that goes offline).
    std::shared_ptr<IApplicationPlatform> applicationPlatform;
};

void RegisterGame(engine::Engine& engine, GameOptions options = {});

// The game scene's camera, which is the main camera while the scene is open.
void BuildGameCamera(engine::Scene& scene, engine::di::Container& container);

// The board's objects of the game scene: box, bounds, spawn point, fail line, input and preview;
// the scene components the services need are bound into the game container.
void BuildBoardObjects(engine::Scene& scene, engine::di::Container& container);

}  // namespace vorel
