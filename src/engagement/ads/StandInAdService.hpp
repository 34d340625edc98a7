#pragma once
// StandInAdService: the ad service until the ads issue brings its units, pacing and adapter: it
// shows interstitials and rewarded videos on the engine's stand-in ad network, with the contract's
// answers and log reasons when the network has no ad to give. Every interstitial's pacing
// condition holds, there is no banner (its height -1) and no cross-promotion unit.
//   Units      the settings' interstitial and rewarded units of the running platform; an
//              empty one is "no unit". Each loads when the service starts and again after each
//              of its shows; a load that failed is asked again by the next show that finds no ad.
//   Shows      onComplete gets whether the interstitial was shown or the reward earned, once,
//              when the ad closes (or fails to show); the events follow the same answer.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/engagementcontracts/AdService.hpp"
#include "engine/app/HookHandle.hpp"
#include "engine/task/CompletionSource.hpp"

namespace engine {
class AdNetwork;
struct AdInfo;
class WallClock;
}  // namespace engine

namespace vorel {

struct VorelFrameworkSettings;
class RatingService;

class StandInAdService final : public AdService {
public:
    static constexpr const char* TAG = "AdService";
    static constexpr std::string_view kForcedPlacement = "forced";
    static constexpr std::string_view kNoInterstitialUnit = "No registered interstitial ad unit.";
    static constexpr std::string_view kConditionsNotMet = "Interstitial ad display conditions are not met.";
    static constexpr std::string_view kInterstitialNotLoaded = "Interstitial ad is not loaded yet.";
    static constexpr std::string_view kNoRewardedUnit = "No registered rewarded ad unit.";
    static constexpr std::string_view kRewardedNotLoaded = "Rewarded video is not loaded yet.";
    static constexpr std::string_view kNoPortfolioUnit = "No registered portfolio ad unit.";
    static constexpr std::string_view kAdsDisabled = "Ads are disabled.";

    // Every argument must outlive the service.
    StandInAdService(engine::AdNetwork& network, const engine::WallClock& clock, VorelFrameworkSettings& settings,
                     RatingService& rating);
    ~StandInAdService() override;

    void SetConsent(bool consent) override;
    engine::Task<> Init(engine::Transform& parent) override;
    void OnApplicationPaused(bool) override {}
    void OnGameStarted() override {}
    void Dispose() override {}

    void ShowBanner() override;
    void HideBanner() override { bannerWanted_ = false; }
    void StartAutoRefresh() override {}
    void StopAutoRefresh() override {}
    void DestroyAds() override;
    bool TryGetBannerHeight(float& height, bool appendSafeArea) override;

    bool HasPortfolio(std::string_view) override { return false; }
    bool HasRewardedVideo(std::string_view placement) override;
    bool HasInterstitial(std::string_view placement) override;
    bool CanShowInterstitial(std::string_view placement) override;

    void ShowInterstitial(const std::string& placement, CompleteCallback onComplete, StartCallback onStart,
                          bool shouldCheckRating, const AnalyticsParameters& extras) override;
    void ForceToShowInterstitial(CompleteCallback onComplete) override;
    void ShowRewarded(const std::string& placement, CompleteCallback onComplete,
                      const AnalyticsParameters& extras) override;
    void ShowPortfolio(const std::string& placement, CompleteCallback onComplete, StartCallback onStart,
                       const AnalyticsParameters& extras) override;
    void ShowMediationDebugger() override;
    int GetSecondsSinceLastAd() override;
    void IncreaseInterstitialCounter() override { ++gamesSinceInterstitial_; }

    int GamesSinceInterstitial() const { return gamesSinceInterstitial_; }
    bool BannerWanted() const { return bannerWanted_; }

private:
    struct PendingShow {
        bool rewarded = false;
        std::string placement;
        CompleteCallback onComplete;
        bool earned = false;
    };

    void Listen();
    void Show(bool rewarded, const std::string& placement, CompleteCallback onComplete, StartCallback onStart);
    void Finish(bool success);
    void Stamp();

    engine::AdNetwork& network_;
    const engine::WallClock& clock_;
    VorelFrameworkSettings& settings_;
    RatingService& rating_;
    std::string interstitialUnit_;
    std::string rewardedUnit_;
    std::optional<PendingShow> showing_;
    std::int64_t lastAdSeconds_;
    int gamesSinceInterstitial_ = 0;
    bool bannerWanted_ = false;
    std::vector<engine::HookHandle> listeners_;
    engine::CompletionSource<> started_;
};

}  // namespace vorel
