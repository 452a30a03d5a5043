/*
 * Wraps a notification for the service's queue, together with the flag that decides whether it
 * outlives a return to the foreground.
 */
#pragma once

#include <memory>
#include <stdexcept>

#include "framework/notifications/IGameNotification.h"

// A queued notification.
class PendingNotification {
public:
    // Throws std::invalid_argument naming "notification" for none.
    explicit PendingNotification(std::shared_ptr<IGameNotification> notification)
        : Notification(std::move(notification)) {
        // Tests the member because the parameter has already been moved from.
        if (!Notification)
            throw std::invalid_argument("notification");
    }

    std::shared_ptr<IGameNotification> Notification;
    bool Reschedule = false;
};
