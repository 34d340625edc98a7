#include "core/common/ExpBackoff.hpp"

#include <algorithm>

#include "core/common/VorelLog.hpp"
#include "core/helpers/Culture.hpp"
#include "engine/task/Waits.hpp"

namespace vorel {

// Shared with running restarts, so a wait that outlives its ExpBackoff (a
// forgotten task) still finds valid state and only sees its cancellation.
struct ExpBackoff::State {
    std::vector<float> delays = DefaultDelays();
    std::function<void()> callback;
    std::string name;
    int attemptCount = 0;
    engine::CancellationTokenSource cancel;

    void LogEvent(const std::string& event) const {
        VorelLog::Log(TAG, event + " :: Name= " + name + " Attempt= " + std::to_string(attemptCount));
    }
};

const std::vector<float>& ExpBackoff::DefaultDelays() {
    static const std::vector<float> delays{1, 2, 5, 10, 25, 45, 60};
    return delays;
}

ExpBackoff::ExpBackoff() : state_(std::make_shared<State>()) {}

ExpBackoff::~ExpBackoff() {
    state_->cancel.Cancel();
}

void ExpBackoff::Init(std::function<void()> callback, std::string name, std::vector<float> delays) {
    state_->callback = std::move(callback);
    state_->name = std::move(name);
    // An empty table would leave nothing to index; it means the default one.
    state_->delays = delays.empty() ? DefaultDelays() : std::move(delays);
}

engine::Task<> ExpBackoff::Restart() {
    return RunRestart(state_);
}

engine::Task<> ExpBackoff::RunRestart(std::shared_ptr<State> state) {
    state->LogEvent("CallBack Started.");
    // Clamped: Init may have swapped in a shorter table since the count last advanced.
    const auto index = std::min(static_cast<std::size_t>(std::max(state->attemptCount, 0)), state->delays.size() - 1);
    const float delay = state->delays[index];
    bool succeeded = false;
    try {
        co_await engine::Delay(static_cast<double>(delay), engine::Clock::Scaled, state->cancel.Token());
        state->LogEvent("CallBack Invoked After " + Culture::FormatShortest(delay) + " Seconds.");
        if (state->callback) state->callback();
        succeeded = true;
    } catch (...) {
        // Cancellation and callback failures alike end here: the owner only
        // ever restarts or stops, it never handles a failure of the retry itself.
    }
    if (!succeeded) state->LogEvent("CallBack Failed.");
    state->attemptCount = std::min(state->attemptCount + 1, static_cast<int>(state->delays.size()) - 1);
}

void ExpBackoff::Stop() {
    state_->LogEvent("CallBack Stopped.");
    state_->attemptCount = 0;
    // Cancelling resumes the waiting restart at once; later restarts get a fresh source.
    auto cancelled = std::exchange(state_->cancel, engine::CancellationTokenSource());
    cancelled.Cancel();
}

int ExpBackoff::AttemptCount() const {
    return state_->attemptCount;
}

}  // namespace vorel
