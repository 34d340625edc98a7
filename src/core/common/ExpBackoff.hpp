#pragma once
// ExpBackoff: calls a callback again after growing waits (1, 2, 5, 10, 25, 45,
// 60 s by default, then the last wait for every later restart). The owner
// restarts it after each failure and stops it after a success.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/task/CancellationToken.hpp"
#include "engine/task/Task.hpp"

namespace vorel {

class ExpBackoff {
public:
    static constexpr const char* TAG = "ExponentialBackoff";
    static const std::vector<float>& DefaultDelays();

    ExpBackoff();
    ~ExpBackoff();  // cancels a wait in progress, so its callback is never called
    ExpBackoff(const ExpBackoff&) = delete;
    ExpBackoff& operator=(const ExpBackoff&) = delete;

    // name appears in the log lines ("Name= ..."). An empty table means the default one.
    void Init(std::function<void()> callback, std::string name, std::vector<float> delays = {});

    // Waits the current delay in scaled game time (at the Update point of the
    // current scheduler), then calls the callback. A cancelled wait or a
    // failing callback is logged as "CallBack Failed." and never reaches the
    // caller. Either way the attempt count then advances (up to the last entry).
    // Restarting while a wait runs starts a second, independent wait.
    engine::Task<> Restart();

    // Logs "CallBack Stopped.", resets the attempt count to 0 and cancels the
    // wait in progress. The cancelled wait still advances the count, so a Stop
    // during a wait leaves it at 1; callers have always seen it so.
    void Stop();

    int AttemptCount() const;

private:
    struct State;
    static engine::Task<> RunRestart(std::shared_ptr<State> state);
    std::shared_ptr<State> state_;
};

}  // namespace vorel
