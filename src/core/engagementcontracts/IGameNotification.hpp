#pragma once
// IGameNotification: one local notification as the game fills it in; a platform layer derives
// its own. PendingNotification: a notification the service holds until it is delivered.

#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/json/DateTime.hpp"

namespace vorel {

class IGameNotification {
public:
    virtual ~IGameNotification() = default;

    std::optional<int> Id;
    std::string Title;
    std::string Subtitle;
    std::string Body;
    std::string Group;
    // When to deliver it; none for a queued notification.
    std::optional<engine::DateTime> DeliveryTime;
    // How long after the app goes to the background to deliver it; none for a scheduled one.
    std::optional<std::chrono::seconds> AfterTime;
    std::string SmallIcon;
    std::string LargeIcon;
    bool AutoClear = true;
    std::string Tag;
    std::optional<int> BadgeNumber;
};

class PendingNotification {
public:
    // A missing notification is a programming error.
    explicit PendingNotification(std::shared_ptr<IGameNotification> notification)
        : Notification(std::move(notification)) {
        if (!Notification) throw std::invalid_argument("PendingNotification: notification");
    }

    std::shared_ptr<IGameNotification> Notification;
};

}  // namespace vorel
