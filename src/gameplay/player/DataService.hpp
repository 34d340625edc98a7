#pragma once
// DataService: the game's typed view of the player's stored flags, counters and
// names. It caches nothing: every read goes to the store (a missing key stores
// and yields its default), every write goes straight to it. It also owns the
// in-memory direct-start request, so the request survives a game scene reload.

#include <string>
#include <string_view>

#include "core/save/SaveKeys.hpp"
#include "gameplay/contracts/GameMode.hpp"
#include "gameplay/player/OpenDirectGameData.hpp"

namespace vorel {

class ContextService;
class GameDataSO;
enum class GamePieceCollectionType;
class IUserPrefs;

class DataService final {
public:
    static constexpr std::string_view SaveKeyPrefix = "Vorel.DataService";

    DataService(IUserPrefs& saveService, GameDataSO& gameData, ContextService& contextService);

    // The stored keys that other screens name directly.
    static constexpr std::string_view HandTutorialKey() { return SaveKeys::kHandTutorialCompleted; }
    static constexpr std::string_view InfoTutorialKey() { return SaveKeys::kInfoTutorialCompleted; }
    static constexpr std::string_view TimeModeInfoTutorialKey() { return SaveKeys::kTimeModeInfoTutorialCompleted; }
    static constexpr std::string_view PlayerNameKey() { return SaveKeys::kPlayerName; }
    static constexpr std::string_view DailModeUnlockKey() { return SaveKeys::kDailyModeUnlock; }
    static constexpr std::string_view DailModeUnlockAnimationShownKey() {
        return SaveKeys::kDailyModeUnlockAnimationShown;
    }

    bool IsNewUser() const;
    void SetIsNewUser(bool value);
    bool DidRunFromAdBreak() const;
    void SetDidRunFromAdBreak(bool value);
    bool UnlockDailyMode() const;
    void SetUnlockDailyMode(bool value);
    bool DailModeUnlockAnimationShown() const;
    void SetDailModeUnlockAnimationShown(bool value);
    bool HandTutorialCompleted() const;
    void SetHandTutorialCompleted(bool value);
    bool InfoTutorialCompleted() const;
    void SetInfoTutorialCompleted(bool value);
    bool TimeModeInfoTutorialCompleted() const;
    void SetTimeModeInfoTutorialCompleted(bool value);
    std::string PlayerName() const;
    void SetPlayerName(const std::string& value);
    int StarEmojiScoreOnDaily() const;
    void SetStarEmojiScoreOnDaily(int value);
    int WatermelonScoreOnDaily() const;
    void SetWatermelonScoreOnDaily(int value);
    int StarEmojiScoreOnClassic() const;
    void SetStarEmojiScoreOnClassic(int value);
    int WatermelonScoreOnClassic() const;
    void SetWatermelonScoreOnClassic(int value);
    bool PowerUpTutorialCompleted() const;
    void SetPowerUpTutorialCompleted(bool value);

    // Default: the game settings' free power-up right. Written raised to 0 when negative.
    int FreePowerUpRight() const;
    void SetFreePowerUpRight(int value);
    // Default: the theme in play, so a fresh installation's first read stores it.
    GamePieceCollectionType LastPlayedGamePieceType() const;
    void SetLastPlayedGamePieceType(GamePieceCollectionType value);

    int GetPowerUsedAttempt(std::string_view powerName, int level) const;
    void AddPowerUsedAttempt(std::string_view powerName, int level);
    int GetPowerSeenAttempt(std::string_view powerName, int level) const;
    void AddPowerSeenAttempt(std::string_view powerName, int level);
    int GetLevelPlayAttempt(GameMode mode) const;
    // Adds 1 to the mode's play-attempt counter (the name is kept for its callers).
    void SetLevelPlayAttempt(GameMode mode);

    // A stored board that reads and holds at least one piece.
    bool HasClassicModeLevelProgress() const;
    bool HasDailyModeLevelProgress() const;
    void DeleteDailyScore();
    void DeleteDailyModeProgress();

    vorel::OpenDirectGameData& OpenDirectGameData() { return openDirectGameData_; }

private:
    bool HasProgress(std::string_view key) const;

    IUserPrefs& saveService_;
    GameDataSO& gameData_;
    ContextService& contextService_;
    vorel::OpenDirectGameData openDirectGameData_;
};

}  // namespace vorel
