/*
 * Builds the tester menu for the framework: Options returns a fresh container whose entries read
 * and write this object's fields, flip the static skip switches of VorelFramework or press one of
 * the button methods here. The buttons hold no logic of their own to speak of; they hand over to
 * the static facade, which copes with a service that is not there. The entries capture this, so
 * the object, and the clipboard it refers to, must outlive the container.
 */
#include "framework/debugoptions/VorelFrameworkDebugOptions.hpp"

#include "core/common/Extensions.hpp"
#include "engine/core/Log.hpp"
#include "framework/facade/VorelFramework.hpp"

namespace vorel {

using engine::debug::OptionEntry;

std::shared_ptr<engine::debug::OptionContainer> VorelFrameworkDebugOptions::Options() {
    auto options = std::make_shared<engine::debug::OptionContainer>();
    options->Add(OptionEntry::Text(
        "Icon", "IconName", [this] { return IconName(); }, [this](const std::string& v) { SetIconName(v); }));
    options->Add(OptionEntry::Button("Icon", "SetIcon", [this] { SetIcon(); }));
    // The two skip switches are static state of the facade, not of this object, so a change
    // applies from the next show call anywhere in the app and lasts until it is switched back or
    // VorelFramework::Reset runs.
    options->Add(OptionEntry::Toggle(
        "Ads", "IsRewardedSkipped", [] { return VorelFramework::IsRewardedSkipped; },
        [](bool v) { VorelFramework::IsRewardedSkipped = v; }));
    options->Add(OptionEntry::Toggle(
        "Ads", "IsInterstitialSkipped", [] { return VorelFramework::IsInterstitialSkipped; },
        [](bool v) { VorelFramework::IsInterstitialSkipped = v; }));
    options->Add(OptionEntry::Text(
        "Ads", "PortfolioName", [this] { return PortfolioName; }, [this](const std::string& v) { PortfolioName = v; }));
    options->Add(OptionEntry::Button("Ads", "ShowBanner", [this] { ShowBanner(); }));
    options->Add(OptionEntry::Button("Ads", "HideBanner", [this] { HideBanner(); }));
    options->Add(OptionEntry::Button("Ads", "ShowInterstitial", [this] { ShowInterstitial(); }));
    options->Add(OptionEntry::Button("Ads", "ShowRewarded", [this] { ShowRewarded(); }));
    options->Add(OptionEntry::Button("Ads", "ShowPortfolio", [this] { ShowPortfolio(); }));
    options->Add(OptionEntry::Button("Ads", "ShowMediationDebugger", [this] { ShowMediationDebugger(); }));
    options->Add(OptionEntry::Button("Halvex", "GetHalvexAccountId", [this] { GetHalvexAccountId(); }));
    return options;
}

std::string VorelFrameworkDebugOptions::IconName() {
    iconName_.clear();
    return {};
}

void VorelFrameworkDebugOptions::SetIcon() {
    // The typed name is kept after the switch, so the button can be pressed again with the same
    // name until the field is next read.
    VorelFramework::SetAlternateIcon(iconName_);
}

void VorelFrameworkDebugOptions::ShowBanner() {
    VorelFramework::ShowBanner();
}

void VorelFrameworkDebugOptions::HideBanner() {
    VorelFramework::HideBanner();
}

void VorelFrameworkDebugOptions::ShowInterstitial() {
    // Takes the forced path, which does not look at IsInterstitialSkipped, so the request still
    // reaches the ad service while that switch is on.
    VorelFramework::ForceToShowInterstitial();
}

void VorelFrameworkDebugOptions::ShowRewarded() {
    // The completion callback is empty; with IsRewardedSkipped on, the press therefore leaves only
    // a log line.
    VorelFramework::ShowRewardedVideo("", {});
}

void VorelFrameworkDebugOptions::ShowPortfolio() {
    // PortfolioName is read at the press, so the last text typed is the placement asked for.
    VorelFramework::ShowPortfolio(PortfolioName);
}

void VorelFrameworkDebugOptions::ShowMediationDebugger() {
    VorelFramework::ShowMediationDebugger();
}

void VorelFrameworkDebugOptions::GetHalvexAccountId() {
    const std::string id = VorelFramework::GetHalvexAccountId();
    Extensions::CopyToClipboard(clipboard_, id);
    engine::Log::Info("Halvex account id copied to clipboard successfully!");
    engine::Log::Info(id);
}

}  // namespace vorel
