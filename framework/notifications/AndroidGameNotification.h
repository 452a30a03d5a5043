/*
 * Wraps one device notification record, with most accessors reading and writing it directly; the
 * id, channel and scheduled flag live beside it. To schedule, AndroidNotificationsPlatform passes
 * Record() and DeliveredChannel to the device, then calls OnScheduled.
 */
#pragma once

#include "framework/notifications/IGameNotification.h"
#include "platform/sdk/LocalNotifications.h"

// A notification over the device's Android record. The record keeps its fire time in UTC; the notification
// answers and takes local times.
class AndroidGameNotification : public IGameNotification {
public:
    // A new notification: an empty record without a badge.
    AndroidGameNotification();
    // One the device delivered.
    AndroidGameNotification(platform::LocalNotifications::Notification record, int id, std::string channel);

    std::optional<int> Id() const override { return id_; }
    void SetId(std::optional<int> id) override { id_ = id; }
    std::string Title() const override { return record_.title; }
    void SetTitle(const std::string& title) override { record_.title = title; }
    std::string Body() const override { return record_.text; }
    void SetBody(const std::string& body) override { record_.text = body; }
    // A subtitle is not kept: the setter drops the text and the getter answers an empty one.
    std::string Subtitle() const override { return {}; }
    void SetSubtitle(const std::string&) override {}
    std::string Data() const override { return record_.intentData; }
    void SetData(const std::string& data) override { record_.intentData = data; }
    std::string Group() const override { return record_.group; }
    void SetGroup(const std::string& group) override { record_.group = group; }
    std::optional<int> BadgeNumber() const override;
    // Since -1 marks no badge in the record, setting a badge of -1 reads back as none.
    void SetBadgeNumber(std::optional<int> badge) override { record_.number = badge ? *badge : -1; }
    bool ShouldAutoCancel() const override { return record_.shouldAutoCancel; }
    void SetShouldAutoCancel(bool autoCancel) override { record_.shouldAutoCancel = autoCancel; }
    std::optional<LocalTime> DeliveryTime() const override;
    // Throws std::invalid_argument naming "value" for no time.
    void SetDeliveryTime(std::optional<LocalTime> time) override;
    bool Scheduled() const override { return scheduled_; }
    std::string SmallIcon() const override { return record_.smallIcon; }
    void SetSmallIcon(const std::string& icon) override { record_.smallIcon = icon; }
    std::string LargeIcon() const override { return record_.largeIcon; }
    void SetLargeIcon(const std::string& icon) override { record_.largeIcon = icon; }

    // A reference into this object, valid only while the notification lives.
    const platform::LocalNotifications::Notification& Record() const { return record_; }
    // Also the channel used for sending: CreateNotification fills it with the default one.
    std::string DeliveredChannel;
    void OnScheduled() { scheduled_ = true; }

private:
    platform::LocalNotifications::Notification record_;
    // Empty on a new notification until a caller or the first scheduling sets it.
    std::optional<int> id_;
    // Starts false for a delivered notification too; OnScheduled is what raises it.
    bool scheduled_ = false;
};
