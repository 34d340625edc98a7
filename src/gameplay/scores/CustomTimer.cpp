#include "gameplay/scores/CustomTimer.hpp"

#include "engine/task/Task.hpp"
#include "engine/task/Waits.hpp"
#include "gameplay/contracts/GameStateHandler.hpp"

namespace vorel {

namespace {

// The handler is the main scene's: it outlives the game scene, whose end cancels this loop.
engine::Task<> CountAsync(GameStateHandler* gameStateHandler, std::shared_ptr<float> duration,
                          engine::CancellationToken ct) {
    for (;;) {
        // Cancelling ends the wait with a cancellation, which ends this loop silently.
        co_await engine::Delay(1.0, engine::Clock::Scaled, ct);
        if (gameStateHandler->CurrentGameState() == GameState::Playing) *duration += 1.0f;
    }
}

}  // namespace

CustomTimer::CustomTimer(GameStateHandler& gameStateHandler) : gameStateHandler_(gameStateHandler) {}

CustomTimer::~CustomTimer() {
    Dispose();
}

void CustomTimer::Initialize() {
    if (source_) source_->Cancel();
    source_.emplace();
    CountAsync(&gameStateHandler_, duration_, source_->Token()).Forget();
}

int CustomTimer::Second() const {
    return static_cast<int>(*duration_);
}

void CustomTimer::Dispose() {
    if (source_) source_->Cancel();
    source_.reset();
}

}  // namespace vorel
