#pragma once
// BoardTemplates: the fruit theme's piece templates and the box the pieces fall
// in, as engine templates and scene objects, with the physics layers they use.

#include <array>
#include <string>
#include <string_view>

#include "engine/core/Math.hpp"

namespace engine {
class Physics2D;
class Renderer2D;
class Scene;
class SceneManager;
class Transform;
}  // namespace engine

namespace vorel {

class FaceCatalog;
class GameDataSO;
class GameAreaBound;
struct ParticleDatabase;
class GamePieceSpawnPoint;

// The box's layout in world units (metres). The walls' inner faces stand at
// ±(HorizontalWidth / 2 + 1), where the held piece's x limit puts its rim.
// Tuned with the radii below so a run of careless drops lasts a few minutes
// (random drops after a 0.8 s aim: about 150 drops, 3 minutes; bench_classic_run):
// the fail line leaves 8.5 units (1.6 largest-piece diameters) above the floor,
// and the held piece waits above the line, inside the walls, with headroom.
struct BoxLayout {
    static constexpr float kHorizontalWidth = 7.0f;
    static constexpr float kInnerHalfWidth = kHorizontalWidth * 0.5f + 1.0f;
    static constexpr float kFloorTop = -6.0f;
    static constexpr float kFailLineY = 2.5f;
    static constexpr float kSpawnY = 3.9f;
    static constexpr float kWallTop = 4.9f;
    static constexpr float kWallThickness = 0.5f;
};

// The fruit pieces: trigger radii (metres), smallest first, growing by a
// constant ratio (about 1.2135) so the largest spans 60% of the box's inner
// width (diameter 5.4 of 9); the five that spawn reach a diameter of 1.7.
inline constexpr std::array<float, 11> kFruitRadii = {0.390f, 0.473f, 0.574f, 0.697f, 0.846f, 1.026f,
                                                      1.245f, 1.511f, 1.834f, 2.225f, 2.700f};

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
    static void RegisterFruitTheme(engine::SceneManager& scenes, GameDataSO& gameData, engine::Renderer2D& renderer);
    static std::string FruitTemplateName(int index);
    // The faces every fruit piece wears ("Faces/Fruit/Normal", ...), registered with the fruit templates.
    static const FaceCatalog& FruitFaceCatalog();
    static constexpr std::string_view kMergeEffectName = "Effects/MergeBurst";
    static constexpr std::string_view kPopEffectName = "Effects/PopBurst";
    // Registers the merge and pop bursts once per scene manager and names them in particles.
    static void RegisterEffects(engine::SceneManager& scenes, ParticleDatabase& particles);
    // The floor (tagged "Ground"), two walls and the markers, in scene; drawn as
    // the wooden box when a renderer is running.
    static BoxObjects BuildBox(engine::Scene& scene);
};

}  // namespace vorel
