#pragma once

#include <memory>

#include "framework/notifications/GameNotification.h"
#include "platform/tasks/Task.h"

// Local notifications of the device.
class NotificationService {
public:
    virtual ~NotificationService() = default;
    virtual platform::Task<> Initialize() { return platform::Task<>::FromResult(); }
    virtual void OnApplicationFocus(bool) {}
    // Empty when no platform adapter exists.
    virtual std::shared_ptr<GameNotification> CreateNotification() { return nullptr; }
    virtual std::shared_ptr<PendingNotification> ScheduleNotification(std::shared_ptr<GameNotification>) {
        return nullptr;
    }
    virtual void CancelNotification(int) {}
    virtual void CancelAllNotifications() {}
    virtual platform::Task<bool> RequestAuthorization() { return platform::Task<bool>::FromResult(true); }
};
