#include "gameplay/scores/CustomTimer.hpp"

#include "engine/task/Task.hpp"
#include "engine/task/Waits.hpp"
#include "gameplay/flow/GameService.hpp"

namespace vorel {

namespace {

engine::Task<> CountAsync(GameService& gameService, std::shared_ptr<float> duration, engine::CancellationToken ct) {
    for (;;) {
        // Cancelling ends the wait with a cancellation, which ends this loop silently.
        co_await engine::Delay(1.0, engine::Clock::Scaled, ct);
        if (gameService.CurrentGameState() == GameState::Playing) *duration += 1.0f;
    }
}

}  // namespace

CustomTimer::CustomTimer(GameService& gameService) : gameService_(gameService) {}

CustomTimer::~CustomTimer() {
    Dispose();
}

void CustomTimer::Initialize() {
    if (source_) source_->Cancel();
    source_.emplace();
    CountAsync(gameService_, duration_, source_->Token()).Forget();
}

int CustomTimer::Second() const {
    return static_cast<int>(*duration_);
}

void CustomTimer::Dispose() {
    if (source_) source_->Cancel();
    source_.reset();
}

}  // namespace vorel
