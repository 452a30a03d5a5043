/*
 * Abstract view of one local notification, so that the service can queue, copy and number
 * notifications without knowing the device's own type. Objects come from the platform's
 * CreateNotification and are filled through the setters.
 */
#pragma once

#include <chrono>
#include <optional>
#include <string>

// One local notification. Delivery times are local wall-clock times (Time::LocalNow).
class IGameNotification {
public:
    using LocalTime = std::chrono::system_clock::time_point;

    virtual ~IGameNotification() = default;
    // Empty until set; the service assigns one when it queues a timed notification without an id.
    virtual std::optional<int> Id() const = 0;
    virtual void SetId(std::optional<int> id) = 0;
    virtual std::string Title() const = 0;
    virtual void SetTitle(const std::string& title) = 0;
    virtual std::string Body() const = 0;
    virtual void SetBody(const std::string& body) = 0;
    virtual std::string Subtitle() const = 0;
    virtual void SetSubtitle(const std::string& subtitle) = 0;
    virtual std::string Data() const = 0;
    virtual void SetData(const std::string& data) = 0;
    virtual std::string Group() const = 0;
    virtual void SetGroup(const std::string& group) = 0;
    virtual std::optional<int> BadgeNumber() const = 0;
    virtual void SetBadgeNumber(std::optional<int> badge) = 0;
    virtual bool ShouldAutoCancel() const = 0;
    virtual void SetShouldAutoCancel(bool autoCancel) = 0;
    // When empty, the service passes the notification straight to the platform instead of holding
    // it.
    virtual std::optional<LocalTime> DeliveryTime() const = 0;
    virtual void SetDeliveryTime(std::optional<LocalTime> time) = 0;
    // There is no setter, so rescheduling works on a new copy.
    virtual bool Scheduled() const = 0;
    virtual std::string SmallIcon() const = 0;
    virtual void SetSmallIcon(const std::string& icon) = 0;
    virtual std::string LargeIcon() const = 0;
    virtual void SetLargeIcon(const std::string& icon) = 0;
};
