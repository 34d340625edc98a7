#pragma once

#include "gameplay/contracts/GameEnums.hpp"

namespace vorel {

// Starts the obstacle fly-over on the PvP screen: towards the player or the opponent.
struct PvpMoveObstacleUISignal {
    bool IsToPlayer = false;
    vorel::ObstacleType ObstacleType = vorel::ObstacleType::Crate;
};

}  // namespace vorel
