#pragma once
// StartUpConsent: what start-up assumes of the player's consent and tracking answer, since no
// consent dialog or tracking prompt runs on this platform. One place, so the day a dialog comes
// its answers replace these and nothing else.

#include "core/engagementcontracts/IAppTrackingService.hpp"

namespace vorel {

struct StartUpConsent {
    // OnConsentGiven(isGdprApplicable, isGdprShown, isAdsConsentGiven, isAnalyticsConsentGiven).
    static constexpr bool kIsGdprApplicable = false;
    static constexpr bool kIsGdprShown = false;
    static constexpr bool kIsAdsConsentGiven = true;
    static constexpr bool kIsAnalyticsConsentGiven = true;
    // The tracking answer set once the backend steps are done.
    static constexpr AppTrackingResult kTrackingResult = AppTrackingResult::Authorized;
    static constexpr bool kIsAdvertiserTrackingEnabled = true;
};

}  // namespace vorel
