#pragma once
// IAdPacing: what the game analytics tell the ad service, so interstitial pacing can count games.

namespace vorel {

class IAdPacing {
public:
    virtual ~IAdPacing() = default;
    // A game began (not a resume from the pause popup).
    virtual void OnGameStarted() = 0;
    // One game was played to its end: won, failed, skipped or quit.
    virtual void IncreaseInterstitialCounter() = 0;
};

}  // namespace vorel
