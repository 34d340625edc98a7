#pragma once
// VorelFrameworkSettings: the framework's settings asset: ad pacing and
// placements, the game's tuning as JSON texts, analytics and backend
// credentials, notification and rating rules, the minimum app version and the
// log level. One working copy per run is made from the built-in resource;
// remote configuration overwrites its fields in place
// (VorelFrameworkSettingsRemoteConfigExtension).
//
// Index: fields (declaration order) | properties | loading | authoring (sound
// record, reach events, key-sheet import, validation).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/VorelLog.hpp"
#include "core/common/VorelPlatformSpecific.hpp"
#include "core/sound/SoundSettingsData.hpp"
#include "engine/core/Math.hpp"
#include "framework/settings/SettingsRecords.hpp"
#include "framework/validation/GameKeysData.hpp"

namespace vorel {

// The framework's settings; see the file comment.
struct VorelFrameworkSettings {
    // ---- Fields --------------------------------------------------------------------------------
    // Lower-case fields have a read-only property with a capital first letter below.
    int timeScoreThresholdForSecurity = 30;
    bool activeBottomBooster = false;
    float swipeSpeedFactor = 1.0f;
    float tapSpeedFactor = 1.0f;
    bool isOffsetMovement = true;
    bool positionDirectSet = true;
    float itemDropSpeed = 1.0f;
    float itemMergeDistance = 1.0f;
    bool dropLineIndicator = true;
    // The game's tuning as JSON texts (parsed by GameSOInstaller into GameDataSO).
    std::string themeSettings;
    std::string dailyChallengeCondition;
    std::string RigidbodySettingJson;
    std::string ShakeSettingsJson;
    std::string GameSettingsJson;
    std::string jointSettingsJson;
    std::string PvpSettingsJson;
    std::string SpecialSettingsJson;
    std::string ExperienceSettingsJson;
    std::string HeadStartSettingsJson;
    std::string soundSettings;  // JSON of SoundSettingsData; read through SoundSettings()
    bool activeNoInternetPopup = true;
    int dailyGameRefillIntervalMinutes = 300;
    int volumeThresholdPlayOn = 10;
    std::string activeGameSetup = "default";
    int adBreakSecond = 60;
    bool hasAdOnGameSceneReload = true;
    bool hasAdInFirstLevel = false;
    bool hasAdOnLevelComplete = false;
    bool hasAdOnMiniGameComplete = false;
    bool hasAdOnApplicationPause = false;
    int applicationPauseAdWaitDuration = 90;
    bool enableGarbageCollection = true;
    bool enableUnloadUnusedAsset = true;
    std::string mediationSdkKey;  // credential: never logged
    AdUnitDetails mediationAdUnits;
    bool mediationAutoShowBanner = true;
    float timeBeforeFirstInterstitial = 10.0f;
    float interstitialFrequency = 20.0f;
    int maxGameCountForInterstitial = 2;
    float delayBetweenRewardedVideoAndInterstitial = 5.0f;
    int levelsBeforeFirstInterstitial = 0;
    bool isAdsEnabled = true;
    int mediationType = 0;
    vorel::ProgressionAnalyticsKeys ProgressionAnalyticsKeys;  // credentials: never logged
    std::vector<UserPropertyData> DefaultUserProperties;
    bool shouldShowTracking = true;
    std::vector<std::string> alternateIconPaths;
    std::vector<std::string> alternateIconNames;
    std::string clientId;      // credential: never logged
    std::string clientSecret;  // credential: never logged
    std::string serverSecret;  // credential: never logged; read by nothing in the app
    std::vector<VorelPlatformSpecificString> portfolioAdUnits;
    bool hasHalvexConfiguration = true;
    bool hasHalvexLiveOpsCalendar = false;
    std::string AppleStoreId;
    VorelPlatformSpecificString AdNetworkApplicationIdentifier;
    std::string latestAppVersion = "0.0.0";
    std::string gradleVersion;
    VorelLogLevel LogLevel = VorelLogLevel::DEBUG;
    std::vector<ReachLevelEvent> ReachLevelEvents;
    std::vector<ReachDayEvent> ReachDayEvents;
    AuthorizationTypeEnum authorizationType = AuthorizationTypeEnum::AutoWithSession;
    int sessionCountToAuthorize = 2;
    bool registerForRemoteNotifications = false;
    int firstRatingThreshold = 1;
    int appRaterPostponeCooldownInSeconds = 300;
    int appRaterMinimumNumberOfGamesPlayed = 5;
    bool isAppRaterEnabled = true;
    std::vector<ConfigDetails> DebugOverrideValues;
    bool isAudioResetEnabled = false;

    // ---- Properties ----------------------------------------------------------------------------
    int TimeScoreThresholdForSecurity() const { return timeScoreThresholdForSecurity; }
    bool ActiveBottomBooster() const { return activeBottomBooster; }
    float SwipeSpeedFactor() const { return swipeSpeedFactor; }
    float TapSpeedFactor() const { return tapSpeedFactor; }
    bool IsOffsetMovement() const { return isOffsetMovement; }
    bool PositionDirectSet() const { return positionDirectSet; }
    float ItemDropSpeed() const { return itemDropSpeed; }
    float ItemMergeDistance() const { return itemMergeDistance; }
    bool DropLineIndicator() const { return dropLineIndicator; }
    const std::string& DailyChallengeCondition() const { return dailyChallengeCondition; }
    // A fresh record on every read (not cached, so a remote override reaches the next
    // reader); an empty or unreadable text gives the defaults, an unreadable one logged.
    SoundSettingsData SoundSettings() const;
    bool ActiveNoInternetPopup() const { return activeNoInternetPopup; }
    int DailyGameRefillIntervalMinutes() const { return dailyGameRefillIntervalMinutes; }
    int VolumeThresholdPlayOn() const { return volumeThresholdPlayOn; }
    const std::string& ActiveGameSetup() const { return activeGameSetup; }
    int AdBreakSecond() const { return adBreakSecond; }
    bool HasAdOnGameSceneReload() const { return hasAdOnGameSceneReload; }
    bool HasAdInFirstLevel() const { return hasAdInFirstLevel; }
    bool HasAdOnLevelComplete() const { return hasAdOnLevelComplete; }
    bool HasAdOnMiniGameComplete() const { return hasAdOnMiniGameComplete; }
    bool HasAdOnApplicationPause() const { return hasAdOnApplicationPause; }
    int ApplicationPauseAdWaitDuration() const { return applicationPauseAdWaitDuration; }
    bool EnableGarbageCollection() const { return enableGarbageCollection; }
    bool EnableUnloadUnusedAsset() const { return enableUnloadUnusedAsset; }
    const std::string& MediationSdkKey() const { return mediationSdkKey; }
    const AdUnitDetails& MediationAdUnits() const { return mediationAdUnits; }
    bool MediationAutoShowBanner() const { return mediationAutoShowBanner; }
    bool AutoShowBanner() const { return mediationAutoShowBanner; }
    float TimeBeforeFirstInterstitial() const { return timeBeforeFirstInterstitial; }
    float InterstitialFrequency() const { return interstitialFrequency; }
    int MaxGameCountForInterstitial() const { return maxGameCountForInterstitial; }
    float DelayBetweenRewardedVideoAndInterstitial() const { return delayBetweenRewardedVideoAndInterstitial; }
    int LevelsBeforeFirstInterstitial() const { return levelsBeforeFirstInterstitial; }
    bool IsAdsEnabled() const { return isAdsEnabled; }
    int MediationType() const { return mediationType; }
    bool ShouldShowTracking() const { return shouldShowTracking; }
    const std::vector<std::string>& AlternateIconPaths() const { return alternateIconPaths; }
    const std::vector<std::string>& AlternateIcons() const { return alternateIconNames; }
    const std::string& ClientId() const { return clientId; }
    const std::string& ClientSecret() const { return clientSecret; }
    const std::string& ServerSecret() const { return serverSecret; }
    const std::vector<VorelPlatformSpecificString>& PortfolioAdUnits() const { return portfolioAdUnits; }
    bool HasHalvexConfiguration() const { return hasHalvexConfiguration; }
    bool HasHalvexLiveOpsCalendar() const { return hasHalvexLiveOpsCalendar; }
    const std::string& LatestAppVersion() const { return latestAppVersion; }
    // Trimmed of white space.
    std::string GradleVersion() const;
    AuthorizationTypeEnum AuthorizationType() const { return authorizationType; }
    int SessionCountToAuthorize() const { return sessionCountToAuthorize; }
    bool RegisterForRemoteNotifications() const { return registerForRemoteNotifications; }
    int FirstRatingThreshold() const { return firstRatingThreshold; }
    int AppRaterPostponeCooldownInSeconds() const { return appRaterPostponeCooldownInSeconds; }
    int AppRaterMinimumNumberOfGamesPlayed() const { return appRaterMinimumNumberOfGamesPlayed; }
    bool IsAppRaterEnabled() const { return isAppRaterEnabled; }
    bool IsAudioResetEnabled() const { return isAudioResetEnabled; }
    // Fixed, not stored.
    static engine::Color LoadingScreenBackground() { return engine::Color{0.14f, 0.13f, 0.13f, 1.0f}; }

    // ---- Loading -------------------------------------------------------------------------------
    // The resource name the settings are loaded under, and its file.
    static constexpr std::string_view kResourceName = "VorelFrameworkSettings";
    static std::filesystem::path BuiltInPath();

    // Reads a settings file: keys are the field names. A JSON-text field may be
    // written as a JSON string or, for easier authoring, as the JSON object itself
    // (kept as its compact text); a platform pair is {"iOS": .., "android": ..}.
    // Missing fields keep their defaults; a field of the wrong kind keeps its
    // default and is logged by name (never by value). A file that is missing,
    // cannot be read (no regular file, larger than engine::kMaxTextFileBytes)
    // or does not parse gives nothing (logged).
    static std::optional<VorelFrameworkSettings> LoadFile(const std::filesystem::path& path);
    static std::optional<VorelFrameworkSettings> FromJsonText(std::string_view text);
    // The run's working copy: the built-in file, or defaults (logged) when it cannot be read.
    static VorelFrameworkSettings LoadBuiltIn();

    // ---- Authoring -----------------------------------------------------------------------------
    // Stores the record's JSON text in soundSettings.
    void SetSoundSettings(const SoundSettingsData& data);
    // Replaces ReachLevelEvents when the container holds a list; otherwise does nothing.
    void SetReachLevelEvents(const std::optional<ReachLevelEventsData>& data);
    static std::vector<ReachLevelEvent> ToReachLevelEvents(const ReachLevelEventsData& data);

    // The provider words the key sheet's Type column must contain.
    static constexpr std::string_view kMediationCompanyName = "Corallo";
    static constexpr std::string_view kMediationProductName = "Corallo Max";
    static constexpr std::string_view kProgressionAnalyticsName = "Ledgerline";
    static constexpr std::string_view kAttributionName = "Tracewell";
    static constexpr std::string_view kAdNetworkName = "Adwise";

    // Imports credentials, ad units and attribution events from a key sheet
    // (header, then Type, Data, Platform, Value). Every problem is logged by line.
    // A sheet that cannot be read, or gives no rows, changes nothing; a key whose
    // cell is empty or whose platform row is missing keeps its current value.
    // True when rows were applied.
    bool ParseFromCsv(std::string_view csv);
    bool ParseFromCsvFile(const std::filesystem::path& path);

    // Runs the settings validator and logs the report (engine log). True when valid.
    bool Validate() const;

private:
    bool ApplyKeySheet(const std::vector<GameKeysData>& rows);
    void ParseMediationKeys(const std::vector<GameKeysData>& rows);
    void ParseAnalytics(const std::vector<GameKeysData>& rows);
    void ParseAdNetworkIdentifier(const std::vector<GameKeysData>& rows);
};

}  // namespace vorel
