/*
 * Checks that the required settings are filled in by describing them as a tree of named values
 * with rules and letting the generic validation walk judge it. Describe builds the tree,
 * SettingsValidator::Validate runs the walk for a platform, and VorelFrameworkSettings::Validate
 * turns the outcome into log lines and a boolean.
 */
#include "framework/settings/SettingsValidator.hpp"

#include <memory>

#include "engine/core/Log.hpp"
#include "framework/settings/VorelFrameworkSettings.hpp"
#include "framework/validation/VorelRequiredAttributes.hpp"
#include "framework/validation/VorelValidationExtension.hpp"

namespace vorel {

namespace {

ValidationMember RequiredText(std::string name, ValidationValue value, bool iOSOnly = false) {
    // The rule object is made once and shared by every member built here.
    static const auto kRule = std::make_shared<VorelRequiredStringAttribute>();
    return ValidationMember{std::move(name), std::move(value), {kRule}, iOSOnly};
}

}  // namespace

ValidationObject SettingsValidator::Describe(const VorelFrameworkSettings& s) {
    static const auto kPresent = std::make_shared<VorelRequiredAttribute>();
    // The key pair is a nested object of its own, so each half has its own rule while the outer
    // member only has to be present.
    auto keys = std::make_shared<ValidationObject>(
        ValidationObject{"ProgressionAnalyticsKeys",
                         {RequiredText("GameKey", s.ProgressionAnalyticsKeys.GameKey),
                          RequiredText("SecretKey", s.ProgressionAnalyticsKeys.SecretKey)}});
    // The credentials are checked too: an empty one would only show when the SDK
    // or the backend refuses the app at start.
    return ValidationObject{
        std::string(VorelFrameworkSettings::kResourceName),
        {RequiredText("mediationSdkKey", s.mediationSdkKey),
         ValidationMember{
             "ProgressionAnalyticsKeys", std::shared_ptr<const ValidationObject>(std::move(keys)), {kPresent}, false},
         RequiredText("clientId", s.clientId), RequiredText("clientSecret", s.clientSecret),
         RequiredText("AppleStoreId", s.AppleStoreId, /*iOSOnly=*/true),
         RequiredText("AdNetworkApplicationIdentifier", s.AdNetworkApplicationIdentifier)}};
}

// The walk gets a pointer to the local description, which lives until the call has returned.
// SkipIOSOnly works with the iOSOnly mark that Describe puts on AppleStoreId and leaves that field
// out.
ValidationResult SettingsValidator::Validate(const VorelFrameworkSettings& settings, engine::RuntimePlatform platform) {
    const auto described = Describe(settings);
    return VorelValidationExtension::VorelValidate(&described,
                                                   VorelValidationExtension::Options{/*SkipIOSOnly=*/true, platform});
}

}  // namespace vorel

namespace vorel {

bool VorelFrameworkSettings::Validate() const {
    // No platform is passed, so the check runs for the one GamePlatform() gives.
    const auto result = SettingsValidator::Validate(*this);
    const std::string name(kResourceName);
    if (result.IsValid()) {
        engine::Log::Info(name + " is valid for use.");
        return true;
    }
    // Names of members only: the report never carries a value.
    std::string report = name + " is invalid! Please check\n";
    // Errors are grouped by owner: a "--" line names the owner and a "----" line follows for each
    // of its messages. The whole report goes out as one log entry.
    for (const auto& [owner, messages] : result.Errors()) {
        report += "--" + owner + "\n";
        for (const auto& message : messages) report += "----" + message + "\n";
    }
    engine::Log::Error(report);
    return false;
}

}  // namespace vorel
