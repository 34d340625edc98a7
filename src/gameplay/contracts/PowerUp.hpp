#pragma once
// PowerUp: base of the board's power-ups (shake, pop, upgrade, rainbow, head start).

#include <string>

namespace vorel {

class PowerUp {
public:
    virtual ~PowerUp() = default;
    // The power-up kind's class name ("ShakePowerUp", "RainbowPowerUp", ...).
    virtual std::string KindName() const = 0;
};

}  // namespace vorel
