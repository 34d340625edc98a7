#pragma once
// PowerUpService: offers power-ups to the player. The power-ups themselves come
// with the power-up feature; until then an offer finds nothing to give and
// says so in the log, firing no PowerUpSignal.

#include <memory>

#include "engine/di/Lifecycle.hpp"

namespace engine::di {
class SignalBus;
}

namespace vorel {

class PowerUp;

class PowerUpService final : public engine::di::IInitializable {
public:
    explicit PowerUpService(engine::di::SignalBus& signalBus);

    void Initialize() override {}
    // Offers one of shake, pop and upgrade at random.
    void Test();
    // Offers the rainbow power-up.
    void TestRainbow();
    // Offers this service's power-up of the same kind (the first match, or none).
    void TestPowerUp(const std::shared_ptr<PowerUp>& powerUp);

private:
    engine::di::SignalBus& signalBus_;
};

}  // namespace vorel
