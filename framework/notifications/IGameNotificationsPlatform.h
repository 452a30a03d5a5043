/*
 * Separates the service's queue logic from the device: the service creates, schedules and cancels
 * through these calls, and deliveries come back through the event.
 */
#pragma once

#include <memory>

#include "framework/notifications/IGameNotification.h"
#include "platform/events/Event.h"

// The device's local notifications as the service uses them.
class IGameNotificationsPlatform {
public:
    virtual ~IGameNotificationsPlatform() = default;
    virtual std::shared_ptr<IGameNotification> CreateNotification() = 0;
    virtual void ScheduleNotification(const std::shared_ptr<IGameNotification>& notification) = 0;
    virtual void CancelNotification(int id) = 0;
    virtual void DismissNotification(int id) = 0;
    virtual void CancelAllScheduledNotifications() = 0;
    virtual void DismissAllDisplayedNotifications() = 0;
    virtual std::shared_ptr<IGameNotification> GetLastNotification() = 0;
    virtual void OnForeground() = 0;
    virtual void OnBackground() = 0;

    // The service subscribes in Initialize and matches what arrives to its queue by id.
    platform::Event<const std::shared_ptr<IGameNotification>&> NotificationReceived;
};
