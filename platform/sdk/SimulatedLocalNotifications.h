#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/sdk/Answer.h"
#include "platform/sdk/LocalNotifications.h"
#include "platform/sdk/Mailbox.h"

namespace platform {

// Local notifications on the simulated phone, delivered by the clock (Time::UtcNow) at the start of each frame
// while the app runs. What is registered, scheduled and displayed is kept in the data folder: at the next start,
// notifications that came due while the app was closed are displayed without a received callback, and with
// Sdk::Script().notifications.openedFromLast the latest displayed one is the intent that opened the app.
class SimulatedLocalNotifications : public LocalNotifications {
public:
    struct Script {
        bool openedFromLast = false;
        Answer permissionAnswer;
        bool permission = true;
    };

    static constexpr const char* kFileName = "notifications.json";

    SimulatedLocalNotifications();

    void RegisterChannel(const Channel& channel) override;
    int SendNotification(const Notification& notification, const std::string& channel) override;
    void SendNotificationWithExplicitId(const Notification& notification, const std::string& channel, int id) override;
    void CancelScheduledNotification(int id) override;
    void CancelDisplayedNotification(int id) override;
    void CancelAllScheduledNotifications() override;
    void CancelAllDisplayedNotifications() override;
    std::optional<Intent> GetLastNotificationIntent() override;
    Task<bool> RequestPermission() override;
    // While the app is in the background: what came due is displayed by the device, without a received callback.
    void DisplayDueInBackground();

    const std::vector<Intent>& Scheduled() const { return scheduled_; }
    const std::vector<Intent>& Displayed() const { return displayed_; }

private:
    void Schedule(const Notification& notification, const std::string& channel, int id);
    // Moves what is due to the displayed list, in fire-time order, and answers it.
    std::vector<Intent> TakeDue();
    void DeliverDue();
    bool InUse(int id) const;
    void Load();
    void Save() const;

    std::vector<Channel> channels_;
    std::vector<Intent> scheduled_;
    std::vector<Intent> displayed_;
    std::optional<Intent> lastIntent_;
    int nextId_ = 1;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    Mailbox mail_;
};

} // namespace platform
