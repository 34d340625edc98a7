#pragma once
// SettingsValidator: checks that the settings asset's required keys are filled in.

#include "core/common/GamePlatform.hpp"
#include "engine/os/RuntimePlatform.hpp"
#include "framework/validation/ValidationResult.hpp"
#include "framework/validation/VorelValidationAttribute.hpp"

namespace vorel {

struct VorelFrameworkSettings;

class SettingsValidator {
public:
    // Required: mediationSdkKey, ProgressionAnalyticsKeys (GameKey, SecretKey, reported
    // under "ProgressionAnalyticsKeys"), clientId, clientSecret, AdNetworkApplicationIdentifier
    // (for `platform`); AppleStoreId matters only on iOS and is not checked.
    static ValidationResult Validate(const VorelFrameworkSettings& settings,
                                     engine::RuntimePlatform platform = GamePlatform());
    // The settings as the validation walk sees them.
    static ValidationObject Describe(const VorelFrameworkSettings& settings);
};

}  // namespace vorel
