/*
 * Sets up notification records and translates two of their fields: a number of -1 means no badge,
 * and fire times are shifted between UTC and local time.
 */
#include "framework/notifications/AndroidGameNotification.h"

#include <stdexcept>

#include "platform/base/Time.h"

AndroidGameNotification::AndroidGameNotification() {
    record_.number = -1;
}

AndroidGameNotification::AndroidGameNotification(platform::LocalNotifications::Notification record, int id,
                                                 std::string channel)
    : DeliveredChannel(std::move(channel)), record_(std::move(record)), id_(id) {}

std::optional<int> AndroidGameNotification::BadgeNumber() const {
    if (record_.number == -1)
        return std::nullopt;
    return record_.number;
}

std::optional<IGameNotification::LocalTime> AndroidGameNotification::DeliveryTime() const {
    // With an offset of two hours, a stored 10:00 is answered as 12:00, and SetDeliveryTime turns
    // 12:00 back into 10:00.
    return record_.fireTime + platform::Time::UtcOffset();
}

void AndroidGameNotification::SetDeliveryTime(std::optional<LocalTime> time) {
    if (!time)
        throw std::invalid_argument("value");
    record_.fireTime = *time - platform::Time::UtcOffset();
}
