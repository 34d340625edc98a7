#pragma once
// VorelFrameworkDebugOptions: the framework's options for testers: the app-icon switch, the ad
// test buttons and the tester switches that skip ads, and the backend account id.

#include <memory>
#include <string>

#include "engine/debug/DebugConsole.hpp"

namespace engine {
class Clipboard;
}

namespace vorel {

class VorelFrameworkDebugOptions {
public:
    explicit VorelFrameworkDebugOptions(engine::Clipboard& clipboard) : clipboard_(clipboard) {}

    std::shared_ptr<engine::debug::OptionContainer> Options();

    // Reading gives the empty text and clears the typed name, so the field always shows empty;
    // the console reads the field as it opens, and a name typed after that reaches SetIcon.
    std::string IconName();
    void SetIconName(std::string name) { iconName_ = std::move(name); }
    void SetIcon();

    std::string PortfolioName = "PortfolioPromo.Default";
    void ShowBanner();
    void HideBanner();
    void ShowInterstitial();
    void ShowRewarded();
    void ShowPortfolio();
    void ShowMediationDebugger();

    // The account id is an identifier, not a secret: it is logged and copied.
    void GetHalvexAccountId();

private:
    engine::Clipboard& clipboard_;
    std::string iconName_;
};

}  // namespace vorel
