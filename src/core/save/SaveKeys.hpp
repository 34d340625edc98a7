#pragma once
// SaveKeys: every key of the player's store, whoever writes it. "JSON" keys go
// through IUserPrefs; "direct" keys are plain PlayerPrefs ints or texts. A
// key ending in "Prefix" is completed at run time as its comment shows.
// Each comment names the value's type and the default a read yields.

#include <string_view>

namespace vorel::SaveKeys {

// ---- Core services ----
inline constexpr std::string_view kIsSoundEnabled = "Vorel.SoundService.IsSoundEnabled";  // JSON bool, true
inline constexpr std::string_view kIsHapticEnabled = "Vorel.HapticService.IsEnabled";     // JSON bool, true
inline constexpr std::string_view kIsMusicEnabled = "Vorel.MusicService.IsMusicEnabled";  // JSON bool, true
// Two dots: mending the key would orphan the value players already have.
inline constexpr std::string_view kActiveLogType = "Vorel.ApplicationService..ActiveLogType";  // direct int, 3

// ---- Framework ----
inline constexpr std::string_view kFrameworkIsNewUser = "VorelFramework.IsNewUser";  // direct int: 0 new, 1 known; 0
inline constexpr std::string_view kSessionCount = "VorelFramework.SessionCountKey";  // direct int, launches; 0

// ---- Gameplay: DataService ----
inline constexpr std::string_view kDataServiceIsNewUser = "Vorel.DataService.IsNewUser";  // JSON bool, true
inline constexpr std::string_view kAdWatchFlag = "__AdWatchFlagPrefsKey__";               // JSON bool, false
inline constexpr std::string_view kDailyModeUnlock = "Vorel.Daily.Mode.Unlock.Key";       // JSON bool, false
inline constexpr std::string_view kDailyModeUnlockAnimationShown =
    "Vorel.Daily.Mode.Unlock.Animation.Shown.Key";                                           // JSON bool, false
inline constexpr std::string_view kHandTutorialCompleted = "Vorel.Tutorial.First.Complete";  // JSON bool, false
inline constexpr std::string_view kInfoTutorialCompleted = "Vorel.Tutorial.Info.Complete";   // JSON bool, false
inline constexpr std::string_view kTimeModeInfoTutorialCompleted =
    "Vorel.Tutorial.Time.Mode.Info.Complete";                                           // JSON bool, false
inline constexpr std::string_view kPlayerName = "Vorel.Profile.Player.Name";            // JSON text, empty text
inline constexpr std::string_view kStarEmojiScoreOnDaily = "StarEmojiScore_OnDaily";    // JSON int, 0
inline constexpr std::string_view kWatermelonScoreOnDaily = "WatermelonScore_OnDaily";  // JSON int, 0
// With the trailing underscore.
inline constexpr std::string_view kStarEmojiScoreOnClassic = "StarEmojiScore_OnClassic_";   // JSON int, 0
inline constexpr std::string_view kWatermelonScoreOnClassic = "WatermelonScore_OnClassic";  // JSON int, 0
inline constexpr std::string_view kPowerUpTutorialPlayed = "PowerUpTutorialPlayed__";       // JSON bool, false
// JSON int, never written below 0; default: the game settings' free power-up right.
inline constexpr std::string_view kFreePowerUpRight = "FreePowerUpRightKey__";
// JSON GamePieceCollectionType as its number; default: the current theme settings' collection type.
inline constexpr std::string_view kLastGamePieceType = "_Last_Game_Piece_Type_";
// + "{power name}{level}": JSON int, 0.
inline constexpr std::string_view kPowerUsedAttemptPrefix = "Power.Used.Attempt.";
// + "{power name}{level}": JSON int, 0.
inline constexpr std::string_view kPowerSeenAttemptPrefix = "Power.Seen.Attempt.";
// + "{mode name}" (Classic, DailyChallenge or Pvp): JSON int, 0.
inline constexpr std::string_view kLevelPlayAttemptPrefix = "Level.Play.Game.Mode.Attempt.";

// ---- Gameplay: board, flow, levels, scores ----
inline constexpr std::string_view kLevelContentSaveData =
    "level_content_save_data";  // JSON LevelContentSaveData, empty board
inline constexpr std::string_view kDailyLevelContentSaveData =
    "daily_level_content_save_data";  // JSON LevelContentSaveData, empty board
inline constexpr std::string_view kIsFirstTimePlayer = "is_first_time_player";                    // JSON bool, true
inline constexpr std::string_view kTotalGamePlayCount = "total_game_play_count";                  // JSON int, 0
inline constexpr std::string_view kCurrentLevelNumber = "Vorel.LevelService.CurrentLevelNumber";  // JSON int, 0
inline constexpr std::string_view kClassicGameModeDuration = "ClassicGameMode.Duration";        // JSON float seconds, 0
inline constexpr std::string_view kClassicHighScore = "high-score-score-manager";               // JSON int, 0
inline constexpr std::string_view kReachedWatermelonClassic = "_ReachedWatermelonClassicKey_";  // JSON bool, false
// + "{collection name}_{type index}": JSON GamePieceValidation, hasFound false.
inline constexpr std::string_view kGamePieceValidationPrefix = "_GamePiece__";
// + "{level}": JSON int, 0.
inline constexpr std::string_view kReachWatermelonTotalAttemptPrefix = "Vorel.Reach.Watermelon.Total.Attempt.";
// + "{power-up name}": JSON PowerUpRight, powerUpName the name and lastRight 2.
inline constexpr std::string_view kPowerUpRightPrefix = "_PowerUpRight_Key_";

// ---- Game modes and features ----
// + "{power-up type's full name}": JSON int, 1. Its four keys follow.
inline constexpr std::string_view kBoosterRemainingPrefix = "Vorel.Booster.Remaining.";
inline constexpr std::string_view kBoosterRemainingPopByCount =
    "Vorel.Booster.Remaining._GameAssets.Scripts.PowerUp.PopByCountPowerUp";  // JSON int, 1
inline constexpr std::string_view kBoosterRemainingShake =
    "Vorel.Booster.Remaining._GameAssets.Scripts.PowerUp.ShakePowerUp";  // JSON int, 1
inline constexpr std::string_view kBoosterRemainingUpgrade =
    "Vorel.Booster.Remaining._GameAssets.Scripts.PowerUp.UpgradePowerUp";  // JSON int, 1
inline constexpr std::string_view kBoosterRemainingRainbow =
    "Vorel.Booster.Remaining._GameAssets.Scripts.PowerUp.Powers.RainbowPowerUp";  // JSON int, 1
// + "{currency id name}" (only GoldID): JSON double, never written below 0; 0.
inline constexpr std::string_view kCurrencyPrefix = "currency_key_";
inline constexpr std::string_view kCurrencyGold = "currency_key_GoldID";   // JSON double, 0
inline constexpr std::string_view kLastOpenGame = "Vorel.Last.Open.Game";  // JSON date and time, the minimum one
inline constexpr std::string_view kDailyRewardIndex = "Vorel.Daily.Reward.Index";  // JSON int, 0
// + "{index}": JSON bool, false.
inline constexpr std::string_view kDailyRewardClaimedPrefix = "Vorel.Daily.Reward.Claimed.";
inline constexpr std::string_view kDailyGameModDateTime =
    "Vorel.Daily.Game.Mod.Date.Time";  // JSON date and time, the minimum one
inline constexpr std::string_view kDailyGameModLife = "Vorel.Daily.Game.Mod.Life";  // JSON int, 1
inline constexpr std::string_view kDailyTimer = "__Daily_Timer_Save_Key__";         // JSON float seconds, 0
inline constexpr std::string_view kDailyHighScore = "__DailyHighScore__Key";        // JSON int, 2147483647
inline constexpr std::string_view kPvpHighScore = "__PvP__HighScore__Key";          // JSON int, 2147483647
inline constexpr std::string_view kAdAttemptPlayDaily = "custom_ad_impression.attempt.play.daily";  // JSON int, 0
inline constexpr std::string_view kAdAttemptPlayAgainDaily =
    "custom_ad_impression.attempt.play.again.daily";  // JSON int, 0
inline constexpr std::string_view kAdAttemptPlayAgainPvp =
    "custom_ad_impression.attempt.play.again.pvp_";  // JSON int, 0
inline constexpr std::string_view kLastPlayedDate =
    "last_played_date";  // JSON int, day of the year of the last PvP start; 0
inline constexpr std::string_view kNextThemeToPurchase =
    "__Next__Theme_To__Purchase";  // JSON GameTheme as its number, 1 (Pizza)
inline constexpr std::string_view kAllThemesArePurchased = "_All_Themes_Are_Purchased_";  // JSON bool, false
// + "{theme name}" (Fruit, Pizza, Emoji, MilkyWay): JSON ThemePieceStatus,
// inUse false, isLocked true, numberOfAdsToWatch 0.
inline constexpr std::string_view kThemeStatusPrefix = "_Theme_Status_";
inline constexpr std::string_view kExperienceSaveData = "experience_save_data";  // JSON ExperienceData, none (null)
inline constexpr std::string_view kFakeAiName =
    "FakeAINameKey__";  // direct text, the simulated opponent's name; empty text

// ---- Ads, analytics and engagement ----
inline constexpr std::string_view kIsFirstInterstitialDisplayed =
    "VorelGames.Framework.AdDisplaymentConditions.IsFirstInterstitialDisplayed";  // direct int 0 or 1, 0
inline constexpr std::string_view kFirstOpenTime =
    "VorelGames.Framework.Config.FirstOpenTime";  // direct text, Unix seconds of the first open; "0"
// Also "{day index}-{event id}" (no constant: both parts are run-time): direct
// int, 1 once the reach-day event was sent; absent before.
inline constexpr std::string_view kAppTrackingResult = "VorelGames.Framework.AppTrackingResult";  // direct int, 0
inline constexpr std::string_view kDidShowAppTracking = "didShownAppTracking";     // direct int 0 or 1, 0
inline constexpr std::string_view kRatingCheckCount = "RatingService.CheckCount";  // direct int, 0
inline constexpr std::string_view kRatingShowCount = "RatingService.ShowCount";    // direct int, 0

// ---- Backend services ----
// direct text, JSON object of profile fields; empty text, read as {}.
inline constexpr std::string_view kProfileFields = "Halvex.Profile.Fields.Save";
// direct text, the last configuration fetched; empty text.
inline constexpr std::string_view kAppConfigurationCache = "HalvexAppConfiguration.Cache.save";
// direct text; empty text.
inline constexpr std::string_view kAssetCatalogVersion = "halvex_asset_service_cached_catalog_version";
// direct text, JSON object of asset records; JSON of an empty object.
inline constexpr std::string_view kAssetsCache = "HalvexAssets.Cache.save";
// direct text, JSON object of calendars; JSON of an empty object.
inline constexpr std::string_view kLiveOpsCalendarCache = "HalvexLiveOpsCalendar.Cache.save";
// direct text; a missing value reads as "Local-" and a new unique identifier.
inline constexpr std::string_view kLastUserId = "LastUserId";
inline constexpr std::string_view kLastCustomerId = "LastCustomerId";                            // direct text, none
inline constexpr std::string_view kPreviousCustomerId = "PreviousCustomerId";                    // direct text, none
inline constexpr std::string_view kSessionCountBackend = "HalvexSessionCount";                   // direct int, 0
inline constexpr std::string_view kAccountId = "VorelGames.Framework.Halvex.Session.AccountId";  // direct text, none
// direct text, Base64 of the backend SDK client's value registry; none.
inline constexpr std::string_view kBackendRegistry = "HalvexRegistry";

}  // namespace vorel::SaveKeys
