#pragma once
// HalvexSessionService: the backend session: login, erasure, bans. When the backend reports
// the player deleted, every stored preference is erased and the store forced to disk.

#include <memory>
#include <string>

#include "core/backendcontracts/HalvexRecords.hpp"
#include "engine/json/DateTime.hpp"
#include "engine/task/Task.hpp"

namespace vorel {

class HalvexSessionService {
public:
    virtual ~HalvexSessionService() = default;
    // Completes when a login restored or registered a session, or failed; it does not log in.
    virtual engine::Task<> Init() = 0;
    // Starts the login, not awaited.
    virtual void StartLogin() = 0;
    // A restore or register succeeded.
    virtual bool IsReady() const = 0;
    // For a player who is not new, the backend's erasure dialog until it is dismissed or fails.
    virtual engine::Task<> CheckErasure() = 0;
    // None before a login.
    virtual std::shared_ptr<vorel::Session> Session() const = 0;
    // The session's account id, else the stored one.
    virtual std::string GetHalvexAccountId() const = 0;
    // With a ready session: the privacy page at erasure, then the restart action; else an error line.
    virtual void EraseUser() = 0;
    virtual bool IsPlayerBanned() const = 0;
    virtual engine::DateTime GetBannedUntil() const = 0;
};

}  // namespace vorel
