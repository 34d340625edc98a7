#pragma once
// RaycastGun: measures the pile with rays on the "GamePiece" layer (its triggers
// included, the only circle of a soft piece): its height,
// how far it reaches towards the fail line, the pieces seen from above and the
// pieces lying on the fail line. The box is sampled at a fixed resolution.

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.hpp"

namespace engine {
class Collider2D;
class Physics2D;
}  // namespace engine

namespace vorel {

class GameArea;
class GamePiece;

class RaycastGun final {
public:
    static constexpr float RaycastDistance = 100.0f;
    static constexpr int RayAmount = 30;            // vertical rays: RayAmount + 1
    static constexpr int RayAmountForHeight = 100;  // horizontal rays: RayAmountForHeight + 1
    static constexpr std::string_view LayerName = "GamePiece";

    using ColliderFilter = std::function<bool(const engine::Collider2D&)>;

    // The rays are cast in physics, the engine's world, which outlives the gun.
    RaycastGun(GameArea& gameArea, engine::Physics2D& physics);

    // The highest hit point of the horizontal rays (accepted by filter); the lowest finite float when none.
    float GetHeight(const ColliderFilter& filter = {}) const;
    // (height - bottom) / (top - bottom) in [0, 1]; 0 for a flat area.
    float GetFailProgressNormalize(const ColliderFilter& filter = {}) const;
    // The piece of each distinct collider first met by a vertical ray, left to right (null without one).
    std::vector<engine::Ref<GamePiece>> GetAvailable() const;
    // The pieces met by one ray along the fail line, in hit order, each once.
    std::vector<engine::Ref<GamePiece>> GetPiecesOnEdge() const;

private:
    GameArea& gameArea_;
    engine::Physics2D& physics_;
};

}  // namespace vorel
