/*
 * Samples the box with physics rays and reduces the hits to heights or pieces. The bounds are read
 * from the game area on each call and no result is kept between calls. GetFailProgressNormalize
 * builds on GetHeight, while the two piece lists cast their own rays: one set downwards from the
 * top, one ray sideways along it.
 */
#include "gameplay/input/RaycastGun.hpp"

#include <algorithm>
#include <limits>

#include "engine/physics/components/Collider2D.hpp"
#include "engine/physics/components/Physics2D.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "gameplay/board/GameArea.hpp"
#include "gameplay/pieces/GamePiece.hpp"

namespace vorel {

namespace {
// Triggers too, as the board's fail check: in soft-body mode a piece's only circle is its trigger.
engine::QueryFilter PieceFilter(const engine::Physics2D& physics) {
    return {physics.GetMask({RaycastGun::LayerName}), /*hitTriggers*/ true};
}
}  // namespace

RaycastGun::RaycastGun(GameArea& gameArea, engine::Physics2D& physics) : gameArea_(gameArea), physics_(physics) {}

float RaycastGun::GetHeight(const ColliderFilter& filter) const {
    // Starting from the lowest float lets a hit at a negative y count too.
    float best = std::numeric_limits<float>::lowest();
    engine::Physics2D* physics = &physics_;
    const engine::Vector2 vertical = gameArea_.GetVerticalArea();
    const float left = gameArea_.GetHorizontalArea().x;
    const engine::QueryFilter query = PieceFilter(*physics);
    for (int k = 0; k <= RayAmountForHeight; ++k) {
        // Both ends are sampled, in steps of a hundredth: for an area from 0 to 10, k = 25 gives y
        // 2.5.
        const float y = vertical.x + static_cast<float>(k) * (vertical.y - vertical.x) / RayAmountForHeight;
        const engine::RaycastHit2D hit = physics->Raycast({left, y}, {1, 0}, RaycastDistance, query);
        // The filter judges the one hit a ray returns; a refusal leaves that height without a
        // result.
        if (!hit || (filter && !filter(*hit.collider))) continue;
        best = std::max(best, hit.point.y);
    }
    return best;
}

float RaycastGun::GetFailProgressNormalize(const ColliderFilter& filter) const {
    const engine::Vector2 vertical = gameArea_.GetVerticalArea();
    // Equal bounds would divide by zero below.
    if (vertical.x == vertical.y) return 0.0f;
    // Bottom 0, top 8 and height 6 give 0.75. Without a hit the height is the lowest float, which
    // the clamp turns into 0.
    const float progress = (GetHeight(filter) - vertical.x) / (vertical.y - vertical.x);
    return std::clamp(progress, 0.0f, 1.0f);
}

std::vector<engine::Ref<GamePiece>> RaycastGun::GetAvailable() const {
    std::vector<engine::Ref<GamePiece>> pieces;
    engine::Physics2D* physics = &physics_;
    const engine::Vector2 horizontal = gameArea_.GetHorizontalArea();
    const float top = gameArea_.GetVerticalArea().y;
    const engine::QueryFilter query = PieceFilter(*physics);
    std::vector<const engine::Collider2D*> seen;
    for (int k = 0; k <= RayAmount; ++k) {
        const float x = horizontal.x + static_cast<float>(k) * (horizontal.y - horizontal.x) / RayAmount;
        const engine::RaycastHit2D hit = physics->Raycast({x, top}, {0, -1}, RaycastDistance, query);
        // A wide piece can stop several neighbouring rays, so its collider is taken at the first
        // one only. The list is distinct by collider, not by piece.
        if (!hit || std::find(seen.begin(), seen.end(), hit.collider) != seen.end()) continue;
        seen.push_back(hit.collider);
        pieces.emplace_back(hit.collider->GetComponent<GamePiece>());
    }
    return pieces;
}

std::vector<engine::Ref<GamePiece>> RaycastGun::GetPiecesOnEdge() const {
    std::vector<engine::Ref<GamePiece>> pieces;
    engine::Physics2D* physics = &physics_;
    const engine::Vector2 origin{gameArea_.GetHorizontalArea().x, gameArea_.GetVerticalArea().y};
    // RaycastAll goes on past the first hit, so the pieces behind it are found as well.
    for (const engine::RaycastHit2D& hit :
         physics->RaycastAll(origin, {1, 0}, RaycastDistance, PieceFilter(*physics))) {
        if (!hit.transform) continue;
        auto* piece = hit.transform->GetGameObject().GetComponent<GamePiece>();
        // A rigid piece is met twice, by its trigger and by the solid circle inside it.
        if (!piece || std::any_of(pieces.begin(), pieces.end(), [piece](const auto& p) { return p.Get() == piece; }))
            continue;
        pieces.emplace_back(*piece);
    }
    return pieces;
}

}  // namespace vorel
