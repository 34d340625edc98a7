/*
 * Drives a blocking obstacle from spawn to burst. On waking it stamps its type index on the
 * GamePiece beside it, draws a lock duration and passes both to the LockedBehaviour among its
 * children, which holds the piece and counts down. When that counter raises Unlocked, an enabled
 * obstacle runs Die, which releases the effects and ends the piece. The counter invokes Unlocked
 * before it tries to revive its piece, so it finds this one already dying and leaves it dead.
 */
#include "gameplay/obstacles/ObstacleGamePiece.hpp"

#include <stdexcept>

#include "engine/app/Random.hpp"
#include "engine/render/components/ParticleSystem.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/scene/Transform.hpp"
#include "gameplay/contracts/TypeIndexConstants.hpp"
#include "gameplay/data/GameDataSO.hpp"
#include "gameplay/obstacles/LockedBehaviour.hpp"
#include "gameplay/pieces/GamePiece.hpp"

VOREL_INJECTABLE_DEFINE(vorel::ObstacleGamePiece)

namespace vorel {

int ObstacleGamePiece::TypeIndexFor(ObstacleType type) {
    switch (type) {
        case ObstacleType::Crate:
            return TypeIndexConstants::Crate;
        case ObstacleType::Seesaw:
            return TypeIndexConstants::Seesaw;
        case ObstacleType::Clock:
            return TypeIndexConstants::Clock;
        default:
            throw std::out_of_range("ObstacleGamePiece: not a blocking obstacle type");
    }
}

void ObstacleGamePiece::Construct(GameDataSO& gameData) {
    gameData_ = &gameData;
}

GamePiece* ObstacleGamePiece::Piece() {
    if (!gamePiece_) gamePiece_ = GetComponent<GamePiece>();
    return gamePiece_.Get();
}

void ObstacleGamePiece::Awake() {
    GamePiece* piece = Piece();
    if (!piece) return;
    // Must be set before Init below, which scales the counter by this index; a negative one is
    // clamped to 0 there, so the scale stays 1.
    piece->TypeIndex = TypeIndexFor(Type);
    // The board adds the solid body itself in rigid-body mode; doing it here too
    // would give the obstacle a second solid circle (twice the mass).
    if (!gameData_ || gameData_->RigidbodySettings().Data().IsSoftBody) piece->DisableSoftBody();
    if (gameData_) {
        const auto& pvp = gameData_->PvpSettings().Data();
        // MinObstacleDuration inclusive, MaxObstacleDuration exclusive.
        lockValue_ = engine::Random::Global().Range(pvp.MinObstacleDuration, pvp.MaxObstacleDuration);
    }
    for (auto* ps : GetComponentsInChildren<engine::ParticleSystem>(true)) particles_.emplace_back(*ps);
    locked_ = GetComponentInChildren<LockedBehaviour>(true);
    // A drop-based value of 3 goes 3, 2, 1, 0 and unlocks on the third counted drop. Without game
    // data the value is still 0, and the first counted drop or frame unlocks.
    if (auto* locked = locked_.Get()) locked->Init(*piece, static_cast<float>(lockValue_), IsTimeBased);
}

void ObstacleGamePiece::OnEnable() {
    // Relies on Awake having filled locked_; with no counter there is nothing to listen to.
    if (auto* locked = locked_.Get()) unlockedSubscription_ = locked->Unlocked.AddListener([this] { Die(); });
}

void ObstacleGamePiece::OnDisable() {
    unlockedSubscription_.Reset();
}

void ObstacleGamePiece::Die() {
    GamePiece* piece = Piece();
    if (!piece || piece->IsDying()) return;
    engine::Transform& t = GetTransform();
    const engine::Vector3 at = t.Position();
    engine::SceneManager& scenes = GetSceneManager();
    for (const auto& name : ParticleSystemPrefabs) {
        if (!name.empty() && scenes.HasTemplate(name)) scenes.Instantiate(name, at, t.RotationZ());
    }
    for (const auto& ref : particles_) {
        engine::ParticleSystem* ps = ref.Get();
        if (!ps) continue;
        // Set free at the scene root, so the burst plays out after the obstacle is gone.
        ps->GetTransform().SetParent(nullptr, true);
        ps->Play();
        // The delay outlasts the particles: a lifetime of 0.6 removes the object after 0.7
        // seconds.
        engine::Destroy(ps->GetGameObject(), ps->Settings().lifetime + 0.1f);
    }
    piece->Die({at.x, at.y}, true, false).Forget();
}

}  // namespace vorel
