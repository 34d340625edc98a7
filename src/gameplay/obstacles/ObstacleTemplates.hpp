#pragma once
// The obstacle templates: the lock, the crate, the seesaw and the clock pieces,
// the chain a lock puts on a piece, and the burst of a blocking obstacle.

#include <string_view>

namespace engine {
class Renderer2D;
class SceneManager;
}  // namespace engine

namespace vorel {

class GameDataSO;

struct ObstacleTemplates {
    static constexpr std::string_view kLock = "Obstacles/Lock";
    static constexpr std::string_view kCrate = "Obstacles/Crate";
    static constexpr std::string_view kSeesaw = "Obstacles/Seesaw";
    static constexpr std::string_view kClock = "Obstacles/Clock";
    static constexpr std::string_view kLocked = "Obstacles/Locked";
    static constexpr std::string_view kBurst = "Effects/ObstacleBurst";
    // Trigger radii in world units.
    static constexpr float kLockRadius = 0.45f;
    static constexpr float kCrateRadius = 0.55f;
    static constexpr float kSeesawRadius = 0.6f;
    static constexpr float kClockRadius = 0.5f;
};

// Registers the obstacle templates once per scene manager and names them in the
// obstacle slots (lock, crate, seesaw, clock, chain) of every piece collection
// of gameData. Call it after the theme collections are registered.
void RegisterObstacleTemplates(engine::SceneManager& scenes, GameDataSO& gameData, engine::Renderer2D& renderer);

}  // namespace vorel
