#pragma once
// StandInNotificationService: local notifications without a platform layer (the notifications
// issue brings the desktop one): it creates no notification, schedules and cancels nothing, and
// its permission is granted at once.

#include <memory>

#include "core/engagementcontracts/NotificationService.hpp"

namespace vorel {

class StandInNotificationService final : public NotificationService {
public:
    engine::Task<> Initialize() override;
    void OnApplicationFocus(bool hasFocus) override { hasFocus_ = hasFocus; }
    std::shared_ptr<IGameNotification> CreateNotification() override { return nullptr; }
    std::shared_ptr<PendingNotification> ScheduleNotification(std::shared_ptr<IGameNotification> notification) override;
    std::shared_ptr<PendingNotification> RegisterQueueNotification(
        std::shared_ptr<IGameNotification> notification) override;
    void CancelNotification(int) override {}
    void CancelAllNotifications() override {}
    engine::Task<bool> RequestAuthorization() override;

    bool IsInitialized() const { return initialized_; }
    bool HasFocus() const { return hasFocus_; }

private:
    bool initialized_ = false;
    bool hasFocus_ = true;
};

}  // namespace vorel
