#pragma once

#include <memory>

namespace vorel {

class PowerUp;

// Offers a power-up to the player; IsInfinite: it does not expire.
struct PowerUpSignal {
    std::shared_ptr<vorel::PowerUp> PowerUp;
    bool IsInfinite = false;
};

// True while the upgrade power-up waits for the player to pick a piece, false when that use ends.
struct UpgradePowerUpSignal {
    bool IsActive = false;
};

}  // namespace vorel
