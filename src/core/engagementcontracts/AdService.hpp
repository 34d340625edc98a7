#pragma once
// AdService: the mediation-neutral ad contract the framework start-up resolves, starts and
// disposes, and the facade forwards to.
//   Callbacks   a show's onComplete, when given, is called exactly once, with whether the ad
//               was shown (an interstitial) or its reward earned (a rewarded video); onStart
//               is called before the ad appears.
//   Events      raised by the service; the facade re-raises them. A listener keeps the handle
//               AddListener gives (engine::Event), so one that is gone is never called.
//   Placement   an interstitial or rewarded placement names where in the game the ad shows
//               ("LevelStartInterstitial.GameSceneReload"); the availability checks take one
//               too (empty: any).

#include <functional>
#include <string>
#include <string_view>

#include "core/engagementcontracts/AnalyticsParameters.hpp"
#include "engine/app/Event.hpp"
#include "engine/task/Task.hpp"

namespace engine {
class Transform;
}

namespace vorel {

class AdService {
public:
    // Shown (an interstitial) or rewarded (a rewarded video).
    using CompleteCallback = std::function<void(bool)>;
    using StartCallback = std::function<void()>;

    virtual ~AdService() = default;

    // The ads consent, passed to the mediation SDK.
    virtual void SetConsent(bool consent) = 0;
    // Starts the ad SDK and the ad units under the given object.
    virtual engine::Task<> Init(engine::Transform& parent) = 0;
    virtual void OnApplicationPaused(bool paused) = 0;
    virtual void OnGameStarted() = 0;
    virtual void Dispose() = 0;

    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void StartAutoRefresh() = 0;
    virtual void StopAutoRefresh() = 0;
    virtual void DestroyAds() = 0;
    // A loaded banner's height in pixels (with the safe-area inset when asked) and true;
    // otherwise height -1 and false.
    virtual bool TryGetBannerHeight(float& height, bool appendSafeArea) = 0;

    // Whether that unit exists and has an ad loaded for the placement; no side effect.
    virtual bool HasPortfolio(std::string_view placement) = 0;
    virtual bool HasRewardedVideo(std::string_view placement) = 0;
    virtual bool HasInterstitial(std::string_view placement) = 0;
    // Ads enabled, an interstitial loaded for the placement and the pacing met.
    virtual bool CanShowInterstitial(std::string_view placement) = 0;

    virtual void ShowInterstitial(const std::string& placement, CompleteCallback onComplete, StartCallback onStart,
                                  bool shouldCheckRating, const AnalyticsParameters& extras) = 0;
    // A loaded interstitial under the placement "forced", without the pacing test.
    virtual void ForceToShowInterstitial(CompleteCallback onComplete) = 0;
    virtual void ShowRewarded(const std::string& placement, CompleteCallback onComplete,
                              const AnalyticsParameters& extras) = 0;
    virtual void ShowPortfolio(const std::string& placement, CompleteCallback onComplete, StartCallback onStart,
                               const AnalyticsParameters& extras) = 0;
    virtual void ShowMediationDebugger() = 0;
    // Whole seconds (universal time) since the last interstitial, rewarded or cross-promotion show.
    virtual int GetSecondsSinceLastAd() = 0;
    // One more game played since the last interstitial, for the pacing rules.
    virtual void IncreaseInterstitialCounter() = 0;

    engine::Event<bool>& OnRewardedShown() { return onRewardedShown_; }
    engine::Event<bool>& OnInterstitialShown() { return onInterstitialShown_; }
    engine::Event<bool>& OnRewardedAvailabilityChanged() { return onRewardedAvailabilityChanged_; }
    engine::Event<bool>& OnInterstitialAvailabilityChanged() { return onInterstitialAvailabilityChanged_; }
    // (raw height, height with the safe-area inset), in pixels.
    engine::Event<float, float>& OnBannerLoaded() { return onBannerLoaded_; }
    engine::Event<>& OnBannerFailed() { return onBannerFailed_; }

private:
    engine::Event<bool> onRewardedShown_;
    engine::Event<bool> onInterstitialShown_;
    engine::Event<bool> onRewardedAvailabilityChanged_;
    engine::Event<bool> onInterstitialAvailabilityChanged_;
    engine::Event<float, float> onBannerLoaded_;
    engine::Event<> onBannerFailed_;
};

}  // namespace vorel
