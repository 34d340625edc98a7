/*
 * Measures time away in two halves of one event: the pausing call stores the wall clock and
 * returns, and the resuming call subtracts that stored time and decides about the ad. Settings are
 * read at each resume, so a changed switch or threshold counts from the next one.
 */
#include "gameplay/interruptions/ApplicationPauseInterstitialHandler.hpp"

#include <chrono>
#include <sstream>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/json/DateTime.hpp"
#include "framework/facade/VorelFramework.hpp"
#include "framework/settings/VorelFrameworkSettings.hpp"

namespace vorel {

// Seeding the pause time with the current clock means a resume that had no pause before it
// measures from construction, not from an arbitrary start.
ApplicationPauseInterstitialHandler::ApplicationPauseInterstitialHandler(const engine::WallClock& clock,
                                                                         const VorelFrameworkSettings& settings)
    : clock_(clock), settings_(settings), applicationPauseTime_(clock.UtcNow()) {}

int ApplicationPauseInterstitialHandler::InterstitialThresholdInSeconds() const {
    return settings_.applicationPauseAdWaitDuration;
}

void ApplicationPauseInterstitialHandler::OnEnable() {
    pauseListener_ =
        VorelFramework::OnApplicationPaused().AddListener([this](bool paused) { OnApplicationPaused(paused); });
}

void ApplicationPauseInterstitialHandler::OnDisable() {
    pauseListener_.Reset();
}

void ApplicationPauseInterstitialHandler::OnApplicationPaused(bool paused) {
    if (paused) {
        applicationPauseTime_ = clock_.UtcNow();
        engine::Log::Debug(
            "Application paused at " +
            engine::DateTime::FromUtc(std::chrono::time_point_cast<engine::DateTime::Ticks>(applicationPauseTime_))
                .ToIsoText());
        return;
    }
    if (!settings_.hasAdOnApplicationPause) return;
    const double elapsed = std::chrono::duration<double>(clock_.UtcNow() - applicationPauseTime_).count();
    const int threshold = InterstitialThresholdInSeconds();
    // The limit itself does not count: with a threshold of 30, an absence of 30.0 seconds shows
    // nothing and 30.5 does. A wall clock set back meanwhile gives a negative elapsed, which a
    // threshold of zero or more also rejects.
    if (!(elapsed > threshold)) return;
    std::ostringstream line;
    line << "Total duration passed outside game is: " << elapsed << " / " << threshold
         << ". Will try show interstitial!";
    engine::Log::Debug(line.str());
    VorelFramework::ShowInterstitial(std::string(kPlacement), {}, {}, /*shouldCheckRating=*/true);
}

}  // namespace vorel
