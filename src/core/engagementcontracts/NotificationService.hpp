#pragma once
// NotificationService: local notifications: the default channel, permission, scheduling now or
// queueing until the app goes to the background. Without a platform layer it creates no
// notification and its cancels do nothing.

#include <memory>

#include "core/engagementcontracts/IGameNotification.hpp"
#include "engine/task/Task.hpp"

namespace vorel {

class NotificationService {
public:
    virtual ~NotificationService() = default;

    // Registers the channel, creates the platform layer and asks for permission by the settings'
    // authorisation type and session count. Start-up does not await it.
    virtual engine::Task<> Initialize() = 0;
    // Losing focus schedules the queued notifications; gaining it clears the delivered ones.
    virtual void OnApplicationFocus(bool hasFocus) = 0;

    // A new empty notification, or none without a platform layer.
    virtual std::shared_ptr<IGameNotification> CreateNotification() = 0;
    virtual std::shared_ptr<PendingNotification> ScheduleNotification(
        std::shared_ptr<IGameNotification> notification) = 0;
    // Delivered AfterTime after the app goes to the background.
    virtual std::shared_ptr<PendingNotification> RegisterQueueNotification(
        std::shared_ptr<IGameNotification> notification) = 0;
    virtual void CancelNotification(int id) = 0;
    virtual void CancelAllNotifications() = 0;
    virtual engine::Task<bool> RequestAuthorization() = 0;
};

}  // namespace vorel
