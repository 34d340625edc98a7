#pragma once
// MusicSwitch: the player's stored music on/off flag, shared by the music services of
// every scope, so that switching through one scope reaches the tracks of all of them.

#include <memory>

#include "engine/app/Event.hpp"

namespace vorel {

class IUserPrefs;
class MusicService;

class MusicSwitch final {
public:
    explicit MusicSwitch(std::shared_ptr<IUserPrefs> saveService);
    MusicSwitch(const MusicSwitch&) = delete;
    MusicSwitch& operator=(const MusicSwitch&) = delete;

    // The stored flag, default true (a missing key is written as true on the first read).
    bool IsMusicEnabled() const;
    // Stores the flag, then tells every live service, in the order they were made.
    void SetIsMusicEnabled(bool value);

private:
    friend class MusicService;

    std::shared_ptr<IUserPrefs> saveService_;
    // Each service listens for its own life; one made or dropped while the change is
    // heard is first told, or no longer told, at the next change.
    engine::Event<bool> switched_;
};

}  // namespace vorel
