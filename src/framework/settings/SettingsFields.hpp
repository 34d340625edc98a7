#pragma once
// SettingsFields: the fields of VorelFrameworkSettings, listed once in
// declaration order with what each one is beside its name. The file loader
// walks the listing for every key; the remote binder takes its scalar fields,
// with the remote key each one is bound to, as a table.

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/json/Record.hpp"
#include "framework/settings/VorelFrameworkSettings.hpp"

namespace vorel {

// Options of a listed field. A scalar field is bound to the remote key of its own
// name unless RemoteAs names another or LocalOnly says it has none.
struct RemoteAs {
    std::string_view Key;
};
struct LocalOnly {};
// A text that must hold a JSON object (the game tuning, the sound record, the daily goal);
// a file may give the object itself.
struct JsonObjectText {};
// A member of a nested record that must be present.
struct Required {};

// The settings file's form of each field; see the options above.
ENGINE_JSON_RECORD(
    VorelFrameworkSettings, timeScoreThresholdForSecurity, activeBottomBooster,
    (swipeSpeedFactor, RemoteAs{"swipeSpeed"}), (tapSpeedFactor, RemoteAs{"tapSpeed"}), isOffsetMovement,
    positionDirectSet, itemDropSpeed, itemMergeDistance, dropLineIndicator,
    (themeSettings, RemoteAs{"themeSettingsJson"}, JsonObjectText{}),
    (dailyChallengeCondition, RemoteAs{"dailyChallengeSettings"}, JsonObjectText{}),
    (RigidbodySettingJson, RemoteAs{"rigidbodySettingJson"}, JsonObjectText{}),
    (ShakeSettingsJson, RemoteAs{"shakeSettingJson"}, JsonObjectText{}),
    (GameSettingsJson, RemoteAs{"gameSettingsJson"}, JsonObjectText{}), (jointSettingsJson, JsonObjectText{}),
    (PvpSettingsJson, RemoteAs{"pvpSettingsJson"}, JsonObjectText{}),
    (SpecialSettingsJson, RemoteAs{"specialSettingsJson"}, JsonObjectText{}),
    (ExperienceSettingsJson, RemoteAs{"experienceSettingsJson"}, JsonObjectText{}),
    (HeadStartSettingsJson, RemoteAs{"headStartSettingsJson"}, JsonObjectText{}),
    (soundSettings, RemoteAs{"SoundSettings"}, JsonObjectText{}), activeNoInternetPopup, dailyGameRefillIntervalMinutes,
    volumeThresholdPlayOn, activeGameSetup, adBreakSecond, (hasAdOnGameSceneReload, RemoteAs{"HasAdOnGameSceneReload"}),
    (hasAdInFirstLevel, RemoteAs{"HasAdInFirstLevel"}), (hasAdOnLevelComplete, RemoteAs{"HasAdOnLevelComplete"}),
    (hasAdOnMiniGameComplete, RemoteAs{"HasAdOnMiniGameComplete"}),
    (hasAdOnApplicationPause, RemoteAs{"HasAdOnApplicationPause"}),
    (applicationPauseAdWaitDuration, RemoteAs{"ApplicationPauseAdWaitDuration"}),
    (enableGarbageCollection, RemoteAs{"EnableGarbageCollection"}),
    (enableUnloadUnusedAsset, RemoteAs{"EnableUnloadUnusedAsset"}), (mediationSdkKey, LocalOnly{}), mediationAdUnits,
    (mediationAutoShowBanner, RemoteAs{"autoShowBanner"}), timeBeforeFirstInterstitial, interstitialFrequency,
    maxGameCountForInterstitial, delayBetweenRewardedVideoAndInterstitial, levelsBeforeFirstInterstitial, isAdsEnabled,
    mediationType, ProgressionAnalyticsKeys, DefaultUserProperties, shouldShowTracking, alternateIconPaths,
    alternateIconNames, (clientId, LocalOnly{}), (clientSecret, LocalOnly{}), (serverSecret, LocalOnly{}),
    portfolioAdUnits, hasHalvexConfiguration, hasHalvexLiveOpsCalendar, (AppleStoreId, LocalOnly{}),
    AdNetworkApplicationIdentifier, latestAppVersion, (gradleVersion, LocalOnly{}), LogLevel, ReachLevelEvents,
    ReachDayEvents, (authorizationType, RemoteAs{"AuthorizationType"}),
    (sessionCountToAuthorize, RemoteAs{"SessionCountToAuthorize"}), (registerForRemoteNotifications, LocalOnly{}),
    (firstRatingThreshold, RemoteAs{"FirstRatingThreshold"}),
    (appRaterPostponeCooldownInSeconds, RemoteAs{"AppRaterPostponeCooldownInSeconds"}),
    (appRaterMinimumNumberOfGamesPlayed, RemoteAs{"AppRaterMinimumNumberOfGamesPlayed"}),
    (isAppRaterEnabled, RemoteAs{"IsAppRaterEnabled"}), DebugOverrideValues,
    (isAudioResetEnabled, RemoteAs{"IsAudioResetEnabled"}))

// The nested records of the file, each member optional unless Required.
ENGINE_JSON_RECORD(AdUnitDetails, BannerAdUnit, InterstitialAdUnit, RewardedVideoAdUnit)
ENGINE_JSON_RECORD(ProgressionAnalyticsKeys, GameKey, SecretKey)
ENGINE_JSON_RECORD(UserPropertyData, (UserPropertyKey, Required{}))
ENGINE_JSON_RECORD(ReachLevelEvent, levelIndex, eventId)
ENGINE_JSON_RECORD(ReachDayEvent, dayIndex, eventId)
ENGINE_JSON_RECORD(ConfigDetails, (Key, Required{}), (Value, Required{}))

// What a bound field holds, and so how a remote text converts into it.
enum class ConfigType { Bool, Int, Float, Text, JsonText, AuthorizationType };

// One scalar field: its name (the file's key), where it is, and its remote key
// (empty when the field is not remote).
struct SettingsField {
    using Ref =
        std::variant<bool VorelFrameworkSettings::*, int VorelFrameworkSettings::*, float VorelFrameworkSettings::*,
                     std::string VorelFrameworkSettings::*, AuthorizationTypeEnum VorelFrameworkSettings::*>;
    std::string_view Name;
    Ref Field;
    std::string_view RemoteKey;
    bool IsJsonText = false;

    ConfigType Type() const;
};

// The scalar fields of the listing, in its order.
const std::vector<SettingsField>& ScalarSettingsFields();

}  // namespace vorel
