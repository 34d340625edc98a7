/*
 * Turns typed questions about the player into reads and writes of single keys in the prefs store.
 * Flags, the name and the piece type go through Get and Set with a default, while counts are read
 * through GetStoredCount. Attempt counters build their keys from a prefix plus a power name and
 * level, or a game mode, and grow by one per call. Saved boards are not interpreted here beyond
 * checking that they hold pieces. The store and the game data are held by reference and must
 * outlive the service.
 */
#include "gameplay/player/DataService.hpp"

#include <algorithm>
#include <string>

#include "core/save/IUserPrefs.hpp"
#include "core/save/SaveKeys.hpp"
#include "core/save/StoredNumbers.hpp"
#include "engine/json/Json.hpp"
#include "gameplay/data/GameDataSO.hpp"
#include "nlohmann/json.hpp"

namespace vorel {

namespace {
// Gives "Vorel.DataService.IsNewUser". The prefix is part of the saved key, so changing it would
// make existing players read as new.
std::string IsNewUserKey() {
    return std::string(DataService::SaveKeyPrefix) + ".IsNewUser";
}
// No separator stands between name and level, so a name should not end in a digit: "Bomb1" at
// level 2 and "Bomb" at level 12 would share a key.
std::string Joined(std::string_view prefix, std::string_view name, int level) {
    return std::string(prefix) + std::string(name) + std::to_string(level);
}
// One counter per mode. The mode's text is part of the key, so changing what ToString returns
// starts that mode's count again.
std::string PlayAttemptKey(GameMode mode) {
    return std::string(SaveKeys::kLevelPlayAttemptPrefix) + ToString(mode);
}
}  // namespace

DataService::DataService(IUserPrefs& saveService, GameDataSO& gameData, ContextService& contextService)
    : saveService_(saveService), gameData_(gameData), contextService_(contextService) {}

bool DataService::IsNewUser() const {
    // True by default, so a player stays new until SetIsNewUser(false) is called; reading does not
    // clear the flag.
    return saveService_.Get(IsNewUserKey(), true);
}
void DataService::SetIsNewUser(bool value) {
    saveService_.Set(IsNewUserKey(), value);
}
bool DataService::DidRunFromAdBreak() const {
    return saveService_.Get(SaveKeys::kAdWatchFlag, false);
}
void DataService::SetDidRunFromAdBreak(bool value) {
    saveService_.Set(SaveKeys::kAdWatchFlag, value);
}
bool DataService::UnlockDailyMode() const {
    return saveService_.Get(SaveKeys::kDailyModeUnlock, false);
}
void DataService::SetUnlockDailyMode(bool value) {
    saveService_.Set(SaveKeys::kDailyModeUnlock, value);
}
bool DataService::DailModeUnlockAnimationShown() const {
    return saveService_.Get(SaveKeys::kDailyModeUnlockAnimationShown, false);
}
void DataService::SetDailModeUnlockAnimationShown(bool value) {
    saveService_.Set(SaveKeys::kDailyModeUnlockAnimationShown, value);
}
bool DataService::HandTutorialCompleted() const {
    return saveService_.Get(SaveKeys::kHandTutorialCompleted, false);
}
void DataService::SetHandTutorialCompleted(bool value) {
    saveService_.Set(SaveKeys::kHandTutorialCompleted, value);
}
bool DataService::InfoTutorialCompleted() const {
    return saveService_.Get(SaveKeys::kInfoTutorialCompleted, false);
}
void DataService::SetInfoTutorialCompleted(bool value) {
    saveService_.Set(SaveKeys::kInfoTutorialCompleted, value);
}
bool DataService::TimeModeInfoTutorialCompleted() const {
    return saveService_.Get(SaveKeys::kTimeModeInfoTutorialCompleted, false);
}
void DataService::SetTimeModeInfoTutorialCompleted(bool value) {
    saveService_.Set(SaveKeys::kTimeModeInfoTutorialCompleted, value);
}
std::string DataService::PlayerName() const {
    return saveService_.Get(SaveKeys::kPlayerName, std::string());
}
void DataService::SetPlayerName(const std::string& value) {
    saveService_.Set(SaveKeys::kPlayerName, value);
}
int DataService::StarEmojiScoreOnDaily() const {
    return GetStoredCount(saveService_, SaveKeys::kStarEmojiScoreOnDaily, 0);
}
// Replaces the stored number and keeps no maximum, as do the other three score setters; a caller
// that counts up or wants a best value must read and compare first.
void DataService::SetStarEmojiScoreOnDaily(int value) {
    saveService_.Set(SaveKeys::kStarEmojiScoreOnDaily, value);
}
int DataService::WatermelonScoreOnDaily() const {
    return GetStoredCount(saveService_, SaveKeys::kWatermelonScoreOnDaily, 0);
}
void DataService::SetWatermelonScoreOnDaily(int value) {
    saveService_.Set(SaveKeys::kWatermelonScoreOnDaily, value);
}
int DataService::StarEmojiScoreOnClassic() const {
    return GetStoredCount(saveService_, SaveKeys::kStarEmojiScoreOnClassic, 0);
}
void DataService::SetStarEmojiScoreOnClassic(int value) {
    saveService_.Set(SaveKeys::kStarEmojiScoreOnClassic, value);
}
int DataService::WatermelonScoreOnClassic() const {
    return GetStoredCount(saveService_, SaveKeys::kWatermelonScoreOnClassic, 0);
}
void DataService::SetWatermelonScoreOnClassic(int value) {
    saveService_.Set(SaveKeys::kWatermelonScoreOnClassic, value);
}
bool DataService::PowerUpTutorialCompleted() const {
    return saveService_.Get(SaveKeys::kPowerUpTutorialPlayed, false);
}
void DataService::SetPowerUpTutorialCompleted(bool value) {
    saveService_.Set(SaveKeys::kPowerUpTutorialPlayed, value);
}

int DataService::FreePowerUpRight() const {
    // The settings' value matters just while the key is missing. Once a number is stored, changing
    // the settings no longer affects that player.
    return GetStoredCount(saveService_, SaveKeys::kFreePowerUpRight, gameData_.GameSettings().Data().freePowerUpRight);
}
void DataService::SetFreePowerUpRight(int value) {
    // Spending more than is left ends at 0: a value of -1 is stored as 0.
    saveService_.Set(SaveKeys::kFreePowerUpRight, std::max(value, 0));
}

GamePieceCollectionType DataService::LastPlayedGamePieceType() const {
    // The default follows the theme at the moment of the first read, not a fixed type.
    return saveService_.Get(SaveKeys::kLastGamePieceType, gameData_.GetThemeSettings().themeData.collectionType);
}
void DataService::SetLastPlayedGamePieceType(GamePieceCollectionType value) {
    saveService_.Set(SaveKeys::kLastGamePieceType, value);
}

int DataService::GetPowerUsedAttempt(std::string_view powerName, int level) const {
    // Must build the key exactly as AddPowerUsedAttempt does, or the count read is not the one
    // raised. The seen counters differ from these by prefix alone, so the two never mix for the
    // same power and level.
    return GetStoredCount(saveService_, Joined(SaveKeys::kPowerUsedAttemptPrefix, powerName, level), 0);
}
void DataService::AddPowerUsedAttempt(std::string_view powerName, int level) {
    AddToStoredCount(saveService_, Joined(SaveKeys::kPowerUsedAttemptPrefix, powerName, level), 1);
}
int DataService::GetPowerSeenAttempt(std::string_view powerName, int level) const {
    return GetStoredCount(saveService_, Joined(SaveKeys::kPowerSeenAttemptPrefix, powerName, level), 0);
}
void DataService::AddPowerSeenAttempt(std::string_view powerName, int level) {
    AddToStoredCount(saveService_, Joined(SaveKeys::kPowerSeenAttemptPrefix, powerName, level), 1);
}
int DataService::GetLevelPlayAttempt(GameMode mode) const {
    return GetStoredCount(saveService_, PlayAttemptKey(mode), 0);
}
void DataService::SetLevelPlayAttempt(GameMode mode) {
    AddToStoredCount(saveService_, PlayAttemptKey(mode), 1);
}

bool DataService::HasProgress(std::string_view key) const {
    // A missing key ends here, before any text is fetched or parsed.
    if (!saveService_.Has(key)) return false;
    // Read as text: a board that does not parse, or has no piece list, is no progress.
    const auto board = engine::json::Parse<nlohmann::json>(saveService_.GetText(key));
    if (!board.is_object()) return false;
    const auto pieces = board.find("GamePieceSaveData");
    // The end test comes first because the iterator may not be dereferenced otherwise. A board of
    // {"GamePieceSaveData": []} gives false, and one entry in the list is enough for true; the
    // entries themselves are not checked.
    return pieces != board.end() && pieces->is_array() && !pieces->empty();
}

bool DataService::HasClassicModeLevelProgress() const {
    return HasProgress(SaveKeys::kLevelContentSaveData);
}
bool DataService::HasDailyModeLevelProgress() const {
    return HasProgress(SaveKeys::kDailyLevelContentSaveData);
}
void DataService::DeleteDailyScore() {
    // Removes the daily timer's key alone. The star and watermelon counts for daily mode and the
    // saved daily board stay.
    saveService_.Delete(SaveKeys::kDailyTimer);
}
void DataService::DeleteDailyModeProgress() {
    // Afterwards HasDailyModeLevelProgress is false, since the key is gone. The timer's key is
    // separate, so a full daily reset needs DeleteDailyScore as well.
    saveService_.Delete(SaveKeys::kDailyLevelContentSaveData);
}

}  // namespace vorel
