#pragma once
// ISceneInterstitial: the interstitial the scene service may show before a reload of the game
// scene, through the framework's facade, which the composition root binds.

#include <functional>
#include <string>

namespace vorel {

class ISceneInterstitial {
public:
    virtual ~ISceneInterstitial() = default;
    // The framework settings' hasAdOnGameSceneReload, read at each reload (remote values apply).
    virtual bool HasAdOnGameSceneReload() const = 0;
    // Shows an interstitial for placement with the rating check asked and no start callback;
    // completed runs once when it ends, whatever it reports (shown, skipped or failed).
    virtual void ShowInterstitial(const std::string& placement, std::function<void()> completed) = 0;
};

}  // namespace vorel
