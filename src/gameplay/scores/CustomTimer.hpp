#pragma once
// CustomTimer: one user's count of whole seconds played (in any mode); each
// user gets its own. Seconds are counted on scaled game time, so a pause stands
// it still; a second counts when the run is Playing at its end.

#include <memory>
#include <optional>

#include "engine/di/Lifecycle.hpp"
#include "engine/task/CancellationToken.hpp"

namespace vorel {

class GameStateHandler;

class CustomTimer final : public engine::di::IDisposable {
public:
    explicit CustomTimer(GameStateHandler& gameStateHandler);
    ~CustomTimer() override;
    CustomTimer(const CustomTimer&) = delete;
    CustomTimer& operator=(const CustomTimer&) = delete;

    // Starts counting (the user calls it once; a second call restarts the loop, keeping the count).
    void Initialize();
    // The counted seconds; fixed once disposed.
    int Second() const;
    // Ends the counting loop.
    void Dispose() override;

private:
    GameStateHandler& gameStateHandler_;
    std::optional<engine::CancellationTokenSource> source_;
    // Shared with the loop, which may be resumed (to end) after this timer is gone.
    std::shared_ptr<float> duration_ = std::make_shared<float>(0.0f);
};

}  // namespace vorel
