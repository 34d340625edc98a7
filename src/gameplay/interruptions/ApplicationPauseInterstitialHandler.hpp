#pragma once
// ApplicationPauseInterstitialHandler: asks for the "LevelStartInterstitial.GamePause"
// interstitial when the player comes back after staying away strictly longer than
// applicationPauseAdWaitDuration seconds, when hasAdOnApplicationPause is on. It listens to the
// facade's application-pause event while it is enabled. The pause time is the engine's UTC wall
// clock: set when the component is made and at every pause.

#include <string_view>

#include "engine/app/HookHandle.hpp"
#include "engine/app/WallClock.hpp"
#include "engine/scene/Component.hpp"

namespace vorel {

struct VorelFrameworkSettings;

class ApplicationPauseInterstitialHandler final : public engine::Component {
public:
    static constexpr std::string_view kPlacement = "LevelStartInterstitial.GamePause";

    // Both outlive the component (the settings are the run's working copy).
    ApplicationPauseInterstitialHandler(const engine::WallClock& clock, const VorelFrameworkSettings& settings);

    // The facade's pause event: true as the app is paused, false as it resumes.
    void OnApplicationPaused(bool paused);

    engine::WallClock::TimePoint ApplicationPauseTime() const { return applicationPauseTime_; }
    int InterstitialThresholdInSeconds() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    const engine::WallClock& clock_;
    const VorelFrameworkSettings& settings_;
    engine::WallClock::TimePoint applicationPauseTime_;
    engine::HookHandle pauseListener_;
};

}  // namespace vorel
