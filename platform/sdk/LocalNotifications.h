#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/events/Event.h"
#include "platform/tasks/Task.h"

namespace platform {

// The device's local notifications: channels, sending at a fire time, cancelling, the intent that opened the
// app, and the received callback for notifications that arrive while the app runs.
class LocalNotifications {
public:
    enum class Importance { None = 0, Min = 1, Low = 2, Default = 3, High = 4 };
    enum class LockScreenVisibility { Secret = -1, Private = 0, Public = 1 };

    struct Channel {
        std::string id;
        std::string name;
        std::string description;
        Importance importance = Importance::Default;
        bool canBypassDnd = false;
        bool canShowBadge = true;
        bool enableLights = false;
        bool enableVibration = true;
        LockScreenVisibility lockScreenVisibility = LockScreenVisibility::Public;
        std::vector<std::int64_t> vibrationPattern;
    };
    struct Notification {
        std::string title;
        std::string text;
        std::string intentData;
        std::string group;
        bool shouldAutoCancel = false;
        std::string smallIcon;
        std::string largeIcon;
        int number = 0; // badge number, -1 for none
        std::chrono::system_clock::time_point fireTime;
    };
    struct Intent {
        Notification notification;
        int id = 0;
        std::string channel;
    };

    virtual ~LocalNotifications() = default;

    virtual void RegisterChannel(const Channel& channel) = 0;
    // Schedules the notification; answers its new id.
    virtual int SendNotification(const Notification& notification, const std::string& channel) = 0;
    // Schedules it under this id, replacing one scheduled or displayed with the same id.
    virtual void SendNotificationWithExplicitId(const Notification& notification, const std::string& channel,
                                                int id) = 0;
    virtual void CancelScheduledNotification(int id) = 0;
    virtual void CancelDisplayedNotification(int id) = 0;
    virtual void CancelAllScheduledNotifications() = 0;
    virtual void CancelAllDisplayedNotifications() = 0;
    // The notification whose tap opened the app, if one did.
    virtual std::optional<Intent> GetLastNotificationIntent() = 0;
    // Asks the person to allow notifications; answers whether they are allowed.
    virtual Task<bool> RequestPermission() = 0;

    Event<const Intent&> OnNotificationReceived;
};

} // namespace platform
