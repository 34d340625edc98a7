#pragma once
// HalvexPlayerCommService: player messages: feeds, direct messages, rewards and surveys.
// Before initialisation the message lists are none.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/backendcontracts/HalvexRecords.hpp"
#include "engine/task/Task.hpp"

namespace vorel {

class HalvexPlayerCommService {
public:
    static constexpr int kMessagesPerFetch = 50;

    virtual ~HalvexPlayerCommService() = default;
    // Waits until the session is ready, then opens player messages.
    virtual engine::Task<> Init() = 0;
    virtual bool IsReady() const = 0;
    virtual engine::Task<> FetchFeeds() = 0;
    virtual engine::Task<> SyncFeeds() = 0;
    virtual engine::Task<> Sync() = 0;
    virtual std::optional<std::vector<std::string>> GetFeedNames() const = 0;
    virtual std::shared_ptr<Feed> GetFeed(const std::string& name) const = 0;
    virtual std::optional<std::vector<PlayerMessage>> GetFeedMessages(const std::string& name) const = 0;
    virtual std::optional<std::vector<PlayerMessage>> GetDirectMessages() const = 0;
    virtual bool HasNewMessage() const = 0;
    virtual engine::Task<bool> MarkMessageAsRead(PlayerMessage message) = 0;
    virtual engine::Task<bool> ClaimMessageReward(PlayerMessage message) = 0;
    virtual engine::Task<bool> ReportViewEvent(PlayerMessage message) = 0;
    // Whether the survey opened.
    virtual bool ShowSurvey(const PlayerMessage& message, std::function<void()> onOpen, std::function<void()> onClose,
                            std::function<void()> onComplete) = 0;
    virtual bool HasContainsSurvey(const PlayerMessage& message) const = 0;
};

}  // namespace vorel
