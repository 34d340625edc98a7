#pragma once
// AdBreakPopup: the ad break's countdown. As it starts to appear it pauses the run and, when an
// interstitial can show, stores DidRunFromAdBreak; it writes "Ad Break in 3..." down to
// "Ad Break in 0...", each for a third of _totalSecond of scaled time, then asks the facade for
// the "LevelStartInterstitial.AdBreak" interstitial (or closes at once when none can show).
// The interstitial's answer clears the flag only on success, so a failed or skipped one makes
// the next break come after a tenth of the usual period. As it starts to disappear the run is
// Playing again.

#include <memory>
#include <string_view>

#include "engine/scene/Ref.hpp"
#include "engine/task/CancellationToken.hpp"
#include "engine/task/Task.hpp"
#include "ui/panels/BasePopup.hpp"

namespace vorel {

class DataService;
class GameService;
class TextController;

class AdBreakPopup final : public BasePopup {
public:
    static constexpr std::string_view kPlacement = "LevelStartInterstitial.AdBreak";
    // The countdown's first number; it runs down to 0.
    static constexpr int kStep = 3;

    // ---- set on the template ---------------------------------------------------------------
    engine::Ref<TextController> textAdBreakIn;

    void InjectFrom(engine::di::Container& container) override;

    // Starts the countdown (not awaited).
    void PlayCountDownAnimation();
    // The length of the countdown's scale, in seconds (1 by default).
    void UpdateSecond(float totalSecond) { totalSecond_ = totalSecond; }
    float TotalSecond() const { return totalSecond_; }

    // "Ad Break in {seconds}...".
    static std::string CountdownText(int seconds);

protected:
    void PreAppear() override;
    void PreDisappear() override;

private:
    static engine::Task<> CountDown(engine::Ref<AdBreakPopup> self, float totalSecond, engine::CancellationToken ct);
    void OnCountDownEnded();
    void SetGameState(bool playing);

    // Weak: the popup sits on the main scene's canvas and may outlive the game scene.
    std::weak_ptr<GameService> gameService_;
    std::weak_ptr<DataService> dataService_;
    float totalSecond_ = 1.0f;
};

}  // namespace vorel
