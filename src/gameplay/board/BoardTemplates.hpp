#pragma once
// BoardTemplates: the fruit theme's piece templates and the box the pieces fall
// in, as engine templates and scene objects, with the physics layers they use.

#include <array>
#include <string>

#include "engine/core/Math.hpp"

namespace engine {
class Physics2D;
class Scene;
class SceneManager;
class Transform;
}  // namespace engine

namespace vorel {

class GameDataSO;
class GameAreaBound;
class GamePieceSpawnPoint;

// The box's layout in world units (metres). The walls' inner faces stand at
// ±(HorizontalWidth / 2 + 1), where the held piece's x limit puts its rim.
struct BoxLayout {
    static constexpr float kHorizontalWidth = 7.0f;
    static constexpr float kInnerHalfWidth = kHorizontalWidth * 0.5f + 1.0f;
    static constexpr float kFloorTop = -6.0f;
    static constexpr float kWallTop = 6.5f;
    static constexpr float kFailLineY = 4.0f;
    static constexpr float kSpawnY = 5.5f;
    static constexpr float kWallThickness = 0.5f;
};

// The fruit pieces: trigger radii (metres), smallest first; they grow by a
// constant ratio so the largest spans 60% of HorizontalWidth.
inline constexpr std::array<float, 11> kFruitRadii = {0.30f, 0.36f, 0.44f, 0.54f, 0.65f, 0.79f,
                                                      0.97f, 1.17f, 1.42f, 1.73f, 2.10f};

// What BuildBox made; markers for GameArea and the board.
struct BoxObjects {
    GameAreaBound* Bottom = nullptr;
    GameAreaBound* Left = nullptr;
    GameAreaBound* Right = nullptr;
    GamePieceSpawnPoint* SpawnPoint = nullptr;
    engine::Transform* FailLine = nullptr;
};

struct BoardTemplates {
    static constexpr int kGamePieceLayer = 8;
    static constexpr int kSoftBodyJointLayer = 9;

    // Names the layers the board's rays and contacts rely on.
    static void ConfigureLayers(engine::Physics2D& physics);
    // Registers the fruit templates ("Fruit/00_Cherry", ...) once per scene manager
    // and lists them as the Fruit collection of gameData (replacing an earlier one).
    static void RegisterFruitTheme(engine::SceneManager& scenes, GameDataSO& gameData);
    static std::string FruitTemplateName(int index);
    // The floor (tagged "Ground"), two walls and the markers, in scene; drawn as
    // the wooden box when a renderer is running.
    static BoxObjects BuildBox(engine::Scene& scene);
};

}  // namespace vorel
