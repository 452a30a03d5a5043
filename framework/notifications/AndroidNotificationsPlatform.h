#pragma once

#include <memory>
#include <string>

#include "framework/notifications/IGameNotificationsPlatform.h"
#include "platform/events/Event.h"

// The service's platform over the device's Android local notifications.
class AndroidNotificationsPlatform : public IGameNotificationsPlatform {
public:
    AndroidNotificationsPlatform();

    std::string DefaultChannelId;

    std::shared_ptr<IGameNotification> CreateNotification() override;
    // Throws std::invalid_argument naming "gameNotification" for none, std::logic_error for another kind.
    void ScheduleNotification(const std::shared_ptr<IGameNotification>& notification) override;
    void CancelNotification(int id) override;
    void DismissNotification(int id) override;
    void CancelAllScheduledNotifications() override;
    void DismissAllDisplayedNotifications() override;
    std::shared_ptr<IGameNotification> GetLastNotification() override;
    void OnForeground() override {}
    void OnBackground() override {}
    void Dispose();

private:
    platform::EventHandle received_ = 0;
    bool subscribed_ = false;
    // The device's callback reaches the platform only while it lives.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
