#pragma once
// FrameworkAdPacing: what the game analytics tell the ad service reaches the one the framework
// handler holds; before start-up has installed it there is nothing to tell.

#include "core/engagementcontracts/AdService.hpp"
#include "framework/facade/VorelFramework.hpp"
#include "gameplay/analytics/IAdPacing.hpp"

namespace vorel {

class FrameworkAdPacing final : public IAdPacing {
public:
    void OnGameStarted() override {
        if (AdService* ads = Service()) ads->OnGameStarted();
    }
    void IncreaseInterstitialCounter() override {
        if (AdService* ads = Service()) ads->IncreaseInterstitialCounter();
    }

private:
    static AdService* Service() {
        IVorelFrameworkHandler* handler = VorelFramework::frameworkHandler();
        return handler ? handler->AdsService() : nullptr;
    }
};

}  // namespace vorel
