/*
 * Runs full-screen ads one at a time over the ad network and turns the network's events into
 * answers for the callers. Init comes first: it attaches the listeners, starts the network and
 * asks for the configured units. A show request that passes its checks is parked in showing_ while
 * the network displays the ad. The reward listener marks it, and the close or failure listener
 * settles it through Finish, which frees the slot, raises the event and calls back. Requests that
 * cannot be met are answered false at once.
 */
#include "engagement/ads/StandInAdService.hpp"

#include "core/common/VorelLog.hpp"
#include "core/engagementcontracts/RatingService.hpp"
#include "engine/app/WallClock.hpp"
#include "engine/sdk/AdNetwork.hpp"
#include "framework/settings/VorelFrameworkSettings.hpp"

namespace vorel {

// The unit ids are copied here, so a later change to them in the settings does not reach this
// service, whereas isAdsEnabled is read at each use.
StandInAdService::StandInAdService(engine::AdNetwork& network, const engine::WallClock& clock,
                                   VorelFrameworkSettings& settings, RatingService& rating)
    : network_(network),
      clock_(clock),
      settings_(settings),
      rating_(rating),
      interstitialUnit_(settings.mediationAdUnits.InterstitialAdUnit.Value()),
      rewardedUnit_(settings.mediationAdUnits.RewardedVideoAdUnit.Value()),
      lastAdSeconds_(clock.UnixSeconds()) {}

StandInAdService::~StandInAdService() = default;

void StandInAdService::SetConsent(bool consent) {
    network_.SetUserConsent(consent);
}

engine::Task<> StandInAdService::Init(engine::Transform& /*parent*/) {
    // Listeners go in before Initialize: a network that answers at once would otherwise report its
    // start unheard, and the wait below would not end.
    Listen();
    network_.Initialize(settings_.mediationSdkKey);
    if (!interstitialUnit_.empty()) network_.Load(engine::AdFormat::Interstitial, interstitialUnit_);
    if (!rewardedUnit_.empty()) network_.Load(engine::AdFormat::Rewarded, rewardedUnit_);
    // Waits for the network's start only; the loads asked for above report later through OnLoaded
    // or OnLoadFailed.
    co_await started_.AsTask();
}

void StandInAdService::Listen() {
    listeners_.push_back(network_.OnInitialized().AddListener(
        [this](const engine::AdNetworkConfiguration&) { started_.TrySetResult(); }));
    listeners_.push_back(network_.OnLoaded().AddListener([this](const engine::AdInfo& info) {
        if (info.Format == engine::AdFormat::Interstitial) OnInterstitialAvailabilityChanged().Invoke(true);
        if (info.Format == engine::AdFormat::Rewarded) OnRewardedAvailabilityChanged().Invoke(true);
    }));
    listeners_.push_back(network_.OnLoadFailed().AddListener([this](const engine::AdInfo& info, std::string_view why) {
        VorelLog::LogW(TAG, std::string(engine::ToString(info.Format)) + " failed to load: " + std::string(why));
        if (info.Format == engine::AdFormat::Interstitial) OnInterstitialAvailabilityChanged().Invoke(false);
        if (info.Format == engine::AdFormat::Rewarded) OnRewardedAvailabilityChanged().Invoke(false);
    }));
    // The reward is only noted here, and the caller hears of it when the ad closes.
    listeners_.push_back(network_.OnRewardEarned().AddListener([this](const engine::AdInfo&) {
        if (showing_ && showing_->rewarded) showing_->earned = true;
    }));
    listeners_.push_back(network_.OnClosed().AddListener([this](const engine::AdInfo& info) {
        if (!showing_) return;
        // An interstitial has nothing to earn, so closing it counts as success. A rewarded video
        // closed before its reward event leaves earned false and is reported as a failure.
        const bool success = showing_->rewarded ? showing_->earned : true;
        Finish(success);
        // Asks for the next ad of the same format and unit, so that a later show can find one
        // ready.
        network_.Load(info.Format, info.AdUnitId);
    }));
    listeners_.push_back(network_.OnDisplayFailed().AddListener([this](const engine::AdInfo&, std::string_view why) {
        VorelLog::LogW(TAG, "Ad failed to show: " + std::string(why));
        if (showing_) Finish(false);
    }));
}

// ---- Banner: none until the ads issue ------------------------------------------------------------

void StandInAdService::ShowBanner() {
    if (!settings_.isAdsEnabled) {
        VorelLog::Log(TAG, std::string(kAdsDisabled));
        return;
    }
    // Only the wish is recorded; HideBanner and DestroyAds clear it.
    bannerWanted_ = true;
}

void StandInAdService::DestroyAds() {
    bannerWanted_ = false;
}

bool StandInAdService::TryGetBannerHeight(float& height, bool /*appendSafeArea*/) {
    height = -1;
    return false;
}

// ---- Interstitials and rewarded videos -------------------------------------------------------

bool StandInAdService::HasRewardedVideo(std::string_view /*placement*/) {
    // Readiness belongs to the unit, so the placement plays no part. The empty test comes first to
    // keep the network from being asked about a unit without an id.
    return !rewardedUnit_.empty() && network_.IsReady(engine::AdFormat::Rewarded, rewardedUnit_);
}

bool StandInAdService::HasInterstitial(std::string_view /*placement*/) {
    return !interstitialUnit_.empty() && network_.IsReady(engine::AdFormat::Interstitial, interstitialUnit_);
}

bool StandInAdService::CanShowInterstitial(std::string_view placement) {
    return settings_.isAdsEnabled && HasInterstitial(placement);
}

// The first reason that applies wins: no unit, then ads switched off, then nothing loaded. Only
// the last asks for a load, as a loaded ad would not lift the other two. A refused request does
// not call onStart.
void StandInAdService::ShowInterstitial(const std::string& placement, CompleteCallback onComplete,
                                        StartCallback onStart, bool shouldCheckRating,
                                        const AnalyticsParameters& /*extras*/) {
    std::string_view reason;
    if (interstitialUnit_.empty()) {
        reason = kNoInterstitialUnit;
    } else if (!settings_.isAdsEnabled) {
        reason = kConditionsNotMet;
    } else if (!HasInterstitial(placement)) {
        reason = kInterstitialNotLoaded;
        network_.Load(engine::AdFormat::Interstitial, interstitialUnit_);
    }
    if (!reason.empty()) {
        VorelLog::Log(TAG, std::string(reason));
        // The rating service is told true when no ad goes up, unless one is still on screen; the
        // path that shows an ad passes false.
        if (shouldCheckRating && !network_.IsShowing()) rating_.OnReadyToShowRating(true);
        OnInterstitialShown().Invoke(false);
        if (onComplete) onComplete(false);
        return;
    }
    Show(false, placement, std::move(onComplete), std::move(onStart));
    if (shouldCheckRating) rating_.OnReadyToShowRating(false);
    Stamp();
}

// Skips the isAdsEnabled check and leaves the rating service alone. A refusal here answers the
// callback only, with no shown event and no new load.
void StandInAdService::ForceToShowInterstitial(CompleteCallback onComplete) {
    if (interstitialUnit_.empty() || !HasInterstitial(kForcedPlacement)) {
        VorelLog::Log(TAG, std::string(kInterstitialNotLoaded));
        if (onComplete) onComplete(false);
        return;
    }
    Show(false, std::string(kForcedPlacement), std::move(onComplete), {});
    Stamp();
}

// The isAdsEnabled switch is not consulted: it holds back the banner and ordinary interstitials,
// not videos watched for a reward.
void StandInAdService::ShowRewarded(const std::string& placement, CompleteCallback onComplete,
                                    const AnalyticsParameters& /*extras*/) {
    if (rewardedUnit_.empty() || !HasRewardedVideo(placement)) {
        VorelLog::Log(TAG, std::string(rewardedUnit_.empty() ? kNoRewardedUnit : kRewardedNotLoaded));
        if (!rewardedUnit_.empty()) network_.Load(engine::AdFormat::Rewarded, rewardedUnit_);
        if (onComplete) {
            OnRewardedShown().Invoke(false);
            onComplete(false);
        }
        return;
    }
    Show(true, placement, std::move(onComplete), {});
    Stamp();
}

void StandInAdService::ShowPortfolio(const std::string& /*placement*/, CompleteCallback onComplete,
                                     StartCallback /*onStart*/, const AnalyticsParameters& /*extras*/) {
    VorelLog::Log(TAG, std::string(kNoPortfolioUnit));
    if (onComplete) onComplete(false);
}

void StandInAdService::ShowMediationDebugger() {
    network_.ShowMediationDebugger();
}

void StandInAdService::Show(bool rewarded, const std::string& placement, CompleteCallback onComplete,
                            StartCallback onStart) {
    if (showing_) {
        // One full-screen ad at a time: the one on screen keeps its callback.
        VorelLog::Log(TAG, "Another ad is showing.");
        if (onComplete) onComplete(false);
        return;
    }
    // Parked before the network call, so a close or failure raised from inside Show still finds
    // the request. Parked afterwards, that answer would be lost.
    showing_ = PendingShow{rewarded, placement, std::move(onComplete), false};
    if (onStart) onStart();
    network_.Show(rewarded ? engine::AdFormat::Rewarded : engine::AdFormat::Interstitial,
                  rewarded ? rewardedUnit_ : interstitialUnit_, placement);
}

// Needs a request in showing_, which both callers test for. The request is moved out and the slot
// cleared before anyone is told, so a callback may ask for another ad without being turned away as
// busy.
void StandInAdService::Finish(bool success) {
    PendingShow show = std::move(*showing_);
    showing_.reset();
    if (show.rewarded) {
        OnRewardedShown().Invoke(success);
    } else {
        // Only interstitials restart this count; a rewarded video leaves it as it was.
        gamesSinceInterstitial_ = 0;
        OnInterstitialShown().Invoke(success);
    }
    if (show.onComplete) show.onComplete(success);
}

// Runs when an ad is requested, not when it closes, so time on screen counts: requested at 1000
// and closed at 1030, the ad is already 30 seconds old.
void StandInAdService::Stamp() {
    lastAdSeconds_ = clock_.UnixSeconds();
}

// Before the first ad the count runs from the construction of the service, where lastAdSeconds_
// gets its starting value.
int StandInAdService::GetSecondsSinceLastAd() {
    return static_cast<int>(clock_.UnixSeconds() - lastAdSeconds_);
}

}  // namespace vorel
