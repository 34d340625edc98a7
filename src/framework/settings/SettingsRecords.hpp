#pragma once
// The plain records the framework settings hold: ad units, analytics keys,
// user properties, reach events, debug overrides, notification authorisation.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/common/VorelPlatformSpecific.hpp"

namespace vorel {

// When the notification permission is asked: by the game, or after a number of sessions.
enum class AuthorizationTypeEnum : std::int32_t { Manual = 0, AutoWithSession = 1 };

// The mediation ad units, one pair per kind.
struct AdUnitDetails {
    VorelPlatformSpecificString BannerAdUnit;
    VorelPlatformSpecificString InterstitialAdUnit;
    VorelPlatformSpecificString RewardedVideoAdUnit;
};

// The progression analytics service's key pair.
struct ProgressionAnalyticsKeys {
    VorelPlatformSpecificString GameKey;
    VorelPlatformSpecificString SecretKey;
};

// A user property the backend analytics sets at start.
struct UserPropertyData {
    std::string UserPropertyKey;
};

// The attribution event sent when the player reaches a level.
struct ReachLevelEvent {
    int levelIndex = 0;
    VorelPlatformSpecificString eventId;
    int LevelIndex() const { return levelIndex; }
    const VorelPlatformSpecificString& EventId() const { return eventId; }
};

// The attribution event sent on the given day since install.
struct ReachDayEvent {
    int dayIndex = 0;
    VorelPlatformSpecificString eventId;
    int DayIndex() const { return dayIndex; }
    const VorelPlatformSpecificString& EventId() const { return eventId; }
};

// One reach-level event in its JSON container form.
struct ReachLevelEventData {
    int levelIndex = 0;
    std::string ios;
    std::string android;
};

// The JSON container form of a reach-level list; an absent list converts to none.
struct ReachLevelEventsData {
    std::optional<std::vector<ReachLevelEventData>> reachLevelEventData;
};

// One debug override of a remote key.
struct ConfigDetails {
    std::string Key;
    std::string Value;
};

}  // namespace vorel
