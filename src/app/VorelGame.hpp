#pragma once
// RegisterGame: the game's composition root. Registers the scenes, names the
// physics layers, plugs scene injection into the engine and starts the main
// scene, which loads the game scene beside it and starts a run.

#include <string_view>

namespace engine {
class Engine;
class Scene;
namespace di {
class Container;
}
}  // namespace engine

namespace vorel {

inline constexpr std::string_view kMainSceneName = "VorelMainScene";
inline constexpr std::string_view kGameSceneName = "GameScene";

void RegisterGame(engine::Engine& engine);

// The board's objects of the game scene: box, bounds, spawn point, fail line, input and preview;
// the scene components the services need are bound into the game container.
void BuildBoardObjects(engine::Scene& scene, engine::di::Container& container);

}  // namespace vorel
