#pragma once
// The backend SDK's records as the game sees them: session and player, downloadable-asset
// information, player-message feeds and messages, live-ops calendars.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/DateTime.hpp"

namespace vorel {

struct Player {
    std::string Id;
    std::string Name;
};

struct Session {
    std::string AccountId;
    std::shared_ptr<vorel::Player> CurrentPlayer;
};

// One downloadable asset of the asset list.
struct AssetInfo {
    std::string Name;
    std::string Version;
    std::int64_t Size = 0;  // bytes
};

// One player message: in a feed or sent to the player directly.
struct PlayerMessage {
    std::string Id;
    std::string Title;
    std::string Body;
    bool IsRead = false;
    bool HasReward = false;
    bool HasSurvey = false;
};

// One feed of player messages.
struct Feed {
    std::string Name;
    std::vector<PlayerMessage> Messages;
};

// One live-ops calendar with its events.
struct CalendarEvent {
    std::string Id;
    engine::DateTime Start;
    engine::DateTime End;
};
struct CalendarData {
    std::string Id;
    std::vector<CalendarEvent> Events;
};

}  // namespace vorel
