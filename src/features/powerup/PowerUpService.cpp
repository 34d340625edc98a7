/*
 * Answers each offer with a warning in the log and changes no state, so the calls can come in any
 * order and number.
 */
#include "features/powerup/PowerUpService.hpp"

#include "engine/core/Log.hpp"
#include "gameplay/contracts/PowerUp.hpp"

namespace vorel {

PowerUpService::PowerUpService(engine::di::SignalBus& signalBus) : signalBus_(signalBus) {}

void PowerUpService::Test() {
    engine::Log::Warning("PowerUpService: no power-ups to offer yet");
}

void PowerUpService::TestRainbow() {
    engine::Log::Warning("PowerUpService: no rainbow power-up to offer yet");
}

// A null powerUp is accepted and logged as "none"; KindName is called only on a real one.
void PowerUpService::TestPowerUp(const std::shared_ptr<PowerUp>& powerUp) {
    engine::Log::Warning("PowerUpService: no power-up matches " +
                         (powerUp ? powerUp->KindName() : std::string("none")));
}

}  // namespace vorel
