#include "framework/settings/SettingsFields.hpp"

namespace vorel {

ConfigType SettingsField::Type() const {
    switch (Field.index()) {
        case 0:
            return ConfigType::Bool;
        case 1:
            return ConfigType::Int;
        case 2:
            return ConfigType::Float;
        case 3:
            return IsJsonText ? ConfigType::JsonText : ConfigType::Text;
        default:
            return ConfigType::AuthorizationType;
    }
}

const std::vector<SettingsField>& ScalarSettingsFields() {
    using S = VorelFrameworkSettings;
    static const std::vector<SettingsField> kFields = {
        {"timeScoreThresholdForSecurity", &S::timeScoreThresholdForSecurity, "timeScoreThresholdForSecurity"},
        {"activeBottomBooster", &S::activeBottomBooster, "activeBottomBooster"},
        {"swipeSpeedFactor", &S::swipeSpeedFactor, "swipeSpeed"},
        {"tapSpeedFactor", &S::tapSpeedFactor, "tapSpeed"},
        {"isOffsetMovement", &S::isOffsetMovement, "isOffsetMovement"},
        {"positionDirectSet", &S::positionDirectSet, "positionDirectSet"},
        {"itemDropSpeed", &S::itemDropSpeed, "itemDropSpeed"},
        {"itemMergeDistance", &S::itemMergeDistance, "itemMergeDistance"},
        {"dropLineIndicator", &S::dropLineIndicator, "dropLineIndicator"},
        {"themeSettings", &S::themeSettings, "themeSettingsJson", true},
        {"dailyChallengeCondition", &S::dailyChallengeCondition, "dailyChallengeSettings", true},
        {"RigidbodySettingJson", &S::RigidbodySettingJson, "rigidbodySettingJson", true},
        {"ShakeSettingsJson", &S::ShakeSettingsJson, "shakeSettingJson", true},
        {"GameSettingsJson", &S::GameSettingsJson, "gameSettingsJson", true},
        {"jointSettingsJson", &S::jointSettingsJson, "jointSettingsJson", true},
        {"PvpSettingsJson", &S::PvpSettingsJson, "pvpSettingsJson", true},
        {"SpecialSettingsJson", &S::SpecialSettingsJson, "specialSettingsJson", true},
        {"ExperienceSettingsJson", &S::ExperienceSettingsJson, "experienceSettingsJson", true},
        {"HeadStartSettingsJson", &S::HeadStartSettingsJson, "headStartSettingsJson", true},
        {"soundSettings", &S::soundSettings, "SoundSettings", true},
        {"activeNoInternetPopup", &S::activeNoInternetPopup, "activeNoInternetPopup"},
        {"dailyGameRefillIntervalMinutes", &S::dailyGameRefillIntervalMinutes, "dailyGameRefillIntervalMinutes"},
        {"volumeThresholdPlayOn", &S::volumeThresholdPlayOn, "volumeThresholdPlayOn"},
        {"activeGameSetup", &S::activeGameSetup, "activeGameSetup"},
        {"adBreakSecond", &S::adBreakSecond, "adBreakSecond"},
        {"hasAdOnGameSceneReload", &S::hasAdOnGameSceneReload, "HasAdOnGameSceneReload"},
        {"hasAdInFirstLevel", &S::hasAdInFirstLevel, "HasAdInFirstLevel"},
        {"hasAdOnLevelComplete", &S::hasAdOnLevelComplete, "HasAdOnLevelComplete"},
        {"hasAdOnMiniGameComplete", &S::hasAdOnMiniGameComplete, "HasAdOnMiniGameComplete"},
        {"hasAdOnApplicationPause", &S::hasAdOnApplicationPause, "HasAdOnApplicationPause"},
        {"applicationPauseAdWaitDuration", &S::applicationPauseAdWaitDuration, "ApplicationPauseAdWaitDuration"},
        {"enableGarbageCollection", &S::enableGarbageCollection, "EnableGarbageCollection"},
        {"enableUnloadUnusedAsset", &S::enableUnloadUnusedAsset, "EnableUnloadUnusedAsset"},
        {"mediationSdkKey", &S::mediationSdkKey, ""},
        {"mediationAutoShowBanner", &S::mediationAutoShowBanner, "autoShowBanner"},
        {"timeBeforeFirstInterstitial", &S::timeBeforeFirstInterstitial, "timeBeforeFirstInterstitial"},
        {"interstitialFrequency", &S::interstitialFrequency, "interstitialFrequency"},
        {"maxGameCountForInterstitial", &S::maxGameCountForInterstitial, "maxGameCountForInterstitial"},
        {"delayBetweenRewardedVideoAndInterstitial", &S::delayBetweenRewardedVideoAndInterstitial,
         "delayBetweenRewardedVideoAndInterstitial"},
        {"levelsBeforeFirstInterstitial", &S::levelsBeforeFirstInterstitial, "levelsBeforeFirstInterstitial"},
        {"isAdsEnabled", &S::isAdsEnabled, "isAdsEnabled"},
        {"mediationType", &S::mediationType, "mediationType"},
        {"shouldShowTracking", &S::shouldShowTracking, "shouldShowTracking"},
        {"clientId", &S::clientId, ""},
        {"clientSecret", &S::clientSecret, ""},
        {"serverSecret", &S::serverSecret, ""},
        {"hasHalvexConfiguration", &S::hasHalvexConfiguration, "hasHalvexConfiguration"},
        {"hasHalvexLiveOpsCalendar", &S::hasHalvexLiveOpsCalendar, "hasHalvexLiveOpsCalendar"},
        {"AppleStoreId", &S::AppleStoreId, ""},
        {"latestAppVersion", &S::latestAppVersion, "latestAppVersion"},
        {"gradleVersion", &S::gradleVersion, ""},
        {"authorizationType", &S::authorizationType, "AuthorizationType"},
        {"sessionCountToAuthorize", &S::sessionCountToAuthorize, "SessionCountToAuthorize"},
        {"registerForRemoteNotifications", &S::registerForRemoteNotifications, ""},
        {"firstRatingThreshold", &S::firstRatingThreshold, "FirstRatingThreshold"},
        {"appRaterPostponeCooldownInSeconds", &S::appRaterPostponeCooldownInSeconds,
         "AppRaterPostponeCooldownInSeconds"},
        {"appRaterMinimumNumberOfGamesPlayed", &S::appRaterMinimumNumberOfGamesPlayed,
         "AppRaterMinimumNumberOfGamesPlayed"},
        {"isAppRaterEnabled", &S::isAppRaterEnabled, "IsAppRaterEnabled"},
        {"isAudioResetEnabled", &S::isAudioResetEnabled, "IsAudioResetEnabled"},
    };
    return kFields;
}

}  // namespace vorel
