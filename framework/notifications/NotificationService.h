#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/notifications/IGameNotificationsPlatform.h"
#include "framework/notifications/PendingNotification.h"
#include "platform/di/DiContainer.h"
#include "platform/events/Event.h"
#include "platform/tasks/Task.h"

class ZorvFrameworkSettings;

// Local notifications of the device: one channel, a queue of what the game asked for, scheduled (badges in
// delivery order) when the app leaves the foreground and cancelled when it comes back.
class NotificationService : public platform::Injectable, public platform::Tickable {
public:
    enum class OperatingMode {
        NoQueue = 0,
        Queue = 1,
        ClearOnForegrounding = 2,
        QueueAndClear = 3,
        RescheduleAfterClearing = 4,
        QueueClearAndReschedule = 7
    };
    static inline const std::string TAG = "ZorvGames.Framework.NotificationService";
    static constexpr double MinimumNotificationTime = 2; // seconds

    NotificationService();
    ~NotificationService() override;

    platform::Event<const std::shared_ptr<PendingNotification>&> LocalNotificationDelivered;
    platform::Event<const std::shared_ptr<PendingNotification>&> LocalNotificationExpired;
    std::shared_ptr<IGameNotificationsPlatform> Platform;
    std::vector<std::shared_ptr<PendingNotification>> PendingNotifications;
    bool inForeground = true;
    bool isInitialized = false;
    std::shared_ptr<ZorvFrameworkSettings> _zorvFrameworkSettings;

    OperatingMode Mode() const { return mode; }
    bool AutoBadging() const { return true; }

    void Construct(platform::DiContainer& container) override;
    virtual platform::Task<> Initialize();
    void Tick() override;
    virtual void OnApplicationFocus(bool hasFocus);
    // Empty without a platform.
    virtual std::shared_ptr<IGameNotification> CreateNotification();
    virtual std::shared_ptr<PendingNotification> ScheduleNotification(std::shared_ptr<IGameNotification> notification);
    virtual void CancelNotification(int notificationId);
    virtual void CancelAllNotifications();
    void DismissNotification(int notificationId);
    void DismissAllNotifications();
    std::shared_ptr<IGameNotification> GetLastNotification();
    virtual platform::Task<bool> RequestAuthorization();
    void OnNotificationReceived(const std::shared_ptr<IGameNotification>& delivered);

protected:
    OperatingMode mode = OperatingMode::QueueClearAndReschedule;

private:
    bool Has(OperatingMode flag) const { return (static_cast<int>(mode) & static_cast<int>(flag)) != 0; }
    void OnForegrounding();
    void OnBackgrounding();
    // An id no queued entry has: the hash of the local time's text, moved on past the ids in use.
    int NewId() const;
    bool InQueue(int id) const;

    long tickHook_ = 0;
    long lastTickFrame_ = -1;
};
