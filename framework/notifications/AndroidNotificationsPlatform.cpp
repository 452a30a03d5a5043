/*
 * Connects the notification interface to the device's notification service. Construction
 * subscribes to received notifications and passes each on through NotificationReceived, until
 * Dispose removes the subscription. Outgoing ones are made by CreateNotification and sent by
 * ScheduleNotification, which leaves the id on the object for later cancel or dismiss calls.
 */
#include "framework/notifications/AndroidNotificationsPlatform.h"

#include <stdexcept>

#include "framework/notifications/AndroidGameNotification.h"
#include "platform/sdk/Sdk.h"

AndroidNotificationsPlatform::AndroidNotificationsPlatform() {
    // The handler captures a plain this, which does not keep the object alive. Once alive_ is
    // released the weak pointer has expired, and the handler returns before touching any member.
    std::weak_ptr<int> alive = alive_;
    received_ = platform::Sdk::Notifications().OnNotificationReceived.Add(
        [this, alive](const platform::LocalNotifications::Intent& intent) {
            if (alive.expired())
                return;
            std::shared_ptr<IGameNotification> delivered =
                std::make_shared<AndroidGameNotification>(intent.notification, intent.id, intent.channel);
            NotificationReceived.Invoke(delivered);
        });
    subscribed_ = true;
}

std::shared_ptr<IGameNotification> AndroidNotificationsPlatform::CreateNotification() {
    auto notification = std::make_shared<AndroidGameNotification>();
    // ScheduleNotification reads the channel from the notification, so changing it before
    // scheduling sends to another channel.
    notification->DeliveredChannel = DefaultChannelId;
    return notification;
}

void AndroidNotificationsPlatform::ScheduleNotification(const std::shared_ptr<IGameNotification>& notification) {
    if (!notification)
        throw std::invalid_argument("gameNotification");
    // The device calls need the Android record, so another implementation of the interface is
    // refused with logic_error.
    auto* android = dynamic_cast<AndroidGameNotification*>(notification.get());
    if (!android)
        throw std::logic_error("Notification provided to ScheduleNotification isn't an AndroidGameNotification.");
    auto& device = platform::Sdk::Notifications();
    // An id that is already set is sent as it is; otherwise the one the device assigns is stored.
    // Scheduling the same object again therefore reuses its id.
    if (auto id = android->Id())
        device.SendNotificationWithExplicitId(android->Record(), android->DeliveredChannel, *id);
    else
        android->SetId(device.SendNotification(android->Record(), android->DeliveredChannel));
    // Comes after the send, so an exception from the device leaves the notification unscheduled.
    android->OnScheduled();
}

void AndroidNotificationsPlatform::CancelNotification(int id) {
    platform::Sdk::Notifications().CancelScheduledNotification(id);
}

void AndroidNotificationsPlatform::DismissNotification(int id) {
    platform::Sdk::Notifications().CancelDisplayedNotification(id);
}

void AndroidNotificationsPlatform::CancelAllScheduledNotifications() {
    platform::Sdk::Notifications().CancelAllScheduledNotifications();
}

void AndroidNotificationsPlatform::DismissAllDisplayedNotifications() {
    platform::Sdk::Notifications().CancelAllDisplayedNotifications();
}

std::shared_ptr<IGameNotification> AndroidNotificationsPlatform::GetLastNotification() {
    auto intent = platform::Sdk::Notifications().GetLastNotificationIntent();
    // Null tells the caller that the device has no last notification.
    if (!intent)
        return nullptr;
    return std::make_shared<AndroidGameNotification>(intent->notification, intent->id, intent->channel);
}

void AndroidNotificationsPlatform::Dispose() {
    // A second call returns here, so received_ is removed just once.
    if (!subscribed_)
        return;
    subscribed_ = false;
    platform::Sdk::Notifications().OnNotificationReceived.Remove(received_);
}
