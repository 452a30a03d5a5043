/*
 * Plain data for one notification and for a queue entry that shares it by pointer, with no
 * behaviour beyond the default values.
 */
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

// One local notification.
struct GameNotification {
    std::optional<int> Id;
    std::string Title;
    std::string Body;
    std::string Subtitle;
    std::string Data;
    std::string Group;
    std::optional<int> BadgeNumber;
    bool ShouldAutoCancel = false;
    // Empty means no delivery time was set, which differs from a time already past.
    std::optional<std::chrono::system_clock::time_point> DeliveryTime;
    bool Scheduled = false;
    std::string SmallIcon;
    std::string LargeIcon;
};

// A queued notification.
struct PendingNotification {
    std::shared_ptr<GameNotification> Notification;
    bool Reschedule = false;
};
