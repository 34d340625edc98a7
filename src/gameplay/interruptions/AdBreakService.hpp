#pragma once
// AdBreakService: counts the seconds a run spends Playing and, once the period is over, shows
// AdBreakPopup, which counts down and asks for an interstitial. Main scene, so the count carries
// over across runs and game-scene reloads; it is lost when the app closes.
//   Start    Initialize waits (at every frame's update point) for the framework facade to be
//            ready and then for a game flow, then runs the loop until the service goes.
//   Loop     every second of scaled time it starts one check without waiting for the last.
//   Check    waits for a game flow (while none exists, checks pile up and all run, one count
//            each, once one is there); counts only while the run is Playing. The period is
//            adBreakSecond, or a tenth of it (truncated) while DidRunFromAdBreak is stored: a
//            break whose interstitial did not report success comes round sooner. At the end of
//            the period the count goes back to 0 and the popup shows only when the facade can
//            show an interstitial; otherwise that break is skipped.
//   Flow     resolved from the top container at each check and never kept: a kept pointer
//            would outlive its scene.

#include <string_view>

#include "engine/di/Lifecycle.hpp"
#include "engine/task/CancellationToken.hpp"
#include "engine/task/Task.hpp"

namespace vorel {

class ContextService;
class DataService;
class GameService;
class PanelService;
struct VorelFrameworkSettings;

class AdBreakService final : public engine::di::IInitializable, public engine::di::IDisposable {
public:
    static constexpr std::string_view kAdBreakPopup = "AdBreakPopup";
    // Seconds of scaled time between two checks.
    static constexpr double kCheckIntervalSeconds = 1.0;

    // Every argument outlives the service (the settings are the run's working copy).
    AdBreakService(ContextService& contextService, PanelService& panelService, DataService& dataService,
                   const VorelFrameworkSettings& settings);
    ~AdBreakService() override;

    // Starts the ad-break routine without waiting for it.
    void Initialize() override;
    // Ends the loop and every check still waiting.
    void Dispose() override;

    // Starts the endless loop; each of these returns at once.
    void MyUpdate();
    // Starts one check.
    void CheckAdBreak();

    // The period of play before a break: adBreakSecond, a tenth of it while DidRunFromAdBreak.
    int Seconds() const;
    // Seconds of Playing counted since the last break.
    int Timer() const { return time_; }

private:
    // The game flow of the loaded game scene, or null while none is loaded.
    GameService* ResolveGameService() const;
    engine::Task<> Run(engine::CancellationToken ct);
    engine::Task<> Loop(engine::CancellationToken ct);
    engine::Task<> Check(engine::CancellationToken ct);

    ContextService& contextService_;
    PanelService& panelService_;
    DataService& dataService_;
    const VorelFrameworkSettings& settings_;
    int time_ = 0;
    engine::CancellationTokenSource lifetime_;
};

}  // namespace vorel
