#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/settings/SettingsRecords.h"
#include "platform/di/DiContainer.h"

class ZorvFrameworkSettings;

// Picks the reach-day milestones due today, counting days from the stored first-open time; each is sent once.
class DayIndexTracker : public platform::Injectable {
public:
    static inline const std::string FirstOpenDateKey = "ZorvGames.Framework.Config.FirstOpenTime";

    void Construct(platform::DiContainer& container) override;
    // The entries due now and not sent before; each is marked as sent.
    std::vector<ReachDayEvent> Initialize();

    static bool HasEventSent(const std::string& key);
    static void SetEventSend(const std::string& key);

private:
    std::shared_ptr<ZorvFrameworkSettings> settings_;
};
