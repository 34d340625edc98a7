/*
 * Answers each request on the spot: the coroutines finish without awaiting anything, and
 * notifications are only wrapped, not kept.
 */
#include "engagement/notifications/StandInNotificationService.hpp"

#include <utility>

namespace vorel {

engine::Task<> StandInNotificationService::Initialize() {
    initialized_ = true;
    co_return;
}

std::shared_ptr<PendingNotification> StandInNotificationService::ScheduleNotification(
    std::shared_ptr<IGameNotification> notification) {
    // CreateNotification returns null, so the wrapped pointer may be null; the returned one never
    // is.
    return std::make_shared<PendingNotification>(std::move(notification));
}

std::shared_ptr<PendingNotification> StandInNotificationService::RegisterQueueNotification(
    std::shared_ptr<IGameNotification> notification) {
    return std::make_shared<PendingNotification>(std::move(notification));
}

engine::Task<bool> StandInNotificationService::RequestAuthorization() {
    co_return true;
}

}  // namespace vorel
