#pragma once
// ObstacleGamePiece: a blocking obstacle (crate, seesaw, clock). It locks
// itself with its own counter when created and, when the counter reaches
// zero, bursts into particles and vanishes. Its negative type keeps it from
// merging; once made alive it is an ordinary body for contacts and the fail check.

#include <cstdint>
#include <string>
#include <vector>

#include "core/injection/Injectable.hpp"
#include "engine/app/HookHandle.hpp"
#include "engine/scene/Ref.hpp"
#include "gameplay/contracts/GameEnums.hpp"
#include "gameplay/pieces/SpecialGamePiece.hpp"

namespace engine {
class ParticleSystem;
}

namespace vorel {

class GameDataSO;
class GamePiece;
class LockedBehaviour;

// A blocking obstacle; see the top of this file.
class ObstacleGamePiece final : public SpecialGamePiece, public Injectable<ObstacleGamePiece> {
public:
    // The type index of an obstacle kind; std::out_of_range for a kind that is
    // no blocking obstacle (Lock, Bomb, Worm).
    static int TypeIndexFor(ObstacleType type);

    void Construct(GameDataSO& gameData);

    // Template values.
    ObstacleType Type = ObstacleType::Crate;
    bool IsTimeBased = false;
    // Effects instantiated where the obstacle bursts.
    std::vector<std::string> ParticleSystemPrefabs;

    // The burst: effects, the obstacle's own particles set free, the piece gone at once.
    void Die();

    int LockValue() const { return lockValue_; }
    LockedBehaviour* Counter() const { return locked_.Get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    GamePiece* Piece();

    GameDataSO* gameData_ = nullptr;
    engine::Ref<GamePiece> gamePiece_;
    engine::Ref<LockedBehaviour> locked_;
    std::vector<engine::Ref<engine::ParticleSystem>> particles_;
    engine::HookHandle unlockedSubscription_;
    int lockValue_ = 0;
};

}  // namespace vorel

VOREL_INJECTABLE_EXTERN(vorel::ObstacleGamePiece)
