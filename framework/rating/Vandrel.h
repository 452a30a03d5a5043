#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "framework/rating/IAlertPlatformAdapter.h"
#include "framework/rating/VandrelRecords.h"
#include "platform/tasks/Task.h"

// The rate prompt: its own stored conditions (rated or refused, cooldown, internet), then the store's review
// sheet, or an alert when the review flow fails to launch.
class Vandrel {
public:
    static Vandrel& Instance();
    // The file name of the statistics in the persistent data folder.
    static inline const std::string statisticsPath = "VandrelStatistics.xml";
    // Web host of the Android store's pages.
    static inline const std::string storeWebHost = "play.google.com";

    bool DebugMode = false;
    std::string RateUrl;
    std::optional<VandrelConditions> Conditions;
    std::optional<VandrelSettings> Settings;
    VandrelStatistics Statistics;
    std::optional<VandrelTextSettings> DefaultTextSettings;
    std::shared_ptr<IAlertPlatformAdapter> AlertAdapter;

    // Whole seconds since 1970-01-01 08:00 UTC, rounded down.
    static std::int64_t Time();
    static std::string GetStoreUrl(const std::string& iTunesAppId, const std::string& googlePlayMarketAppBundleId);
    // Empty without a persistent data folder: then nothing is read or written.
    static std::filesystem::path StatisticsFile();

    void Init(const std::string& rateUrl, std::optional<VandrelConditions> conditions,
              std::optional<VandrelTextSettings> textSettings, std::optional<VandrelSettings> settings);
    bool Show();
    bool Show(const VandrelTextSettings& texts);
    void ForceShow();
    void ForceShow(const VandrelTextSettings& texts);
    void IncrementCustomCounter(int value);
    void ClearStatistics();
    void GoToRateUrl();
    bool SaveStatistics();
    bool CheckConditionsAreMet();

private:
    explicit Vandrel(VandrelStatistics statistics) : Statistics(std::move(statistics)) {}
    static std::shared_ptr<Vandrel>& Slot();
    static platform::Task<> ReviewRoutine(std::weak_ptr<Vandrel> self, VandrelTextSettings texts);
    void ShowAlert(const VandrelTextSettings& texts);
    void DebugLog(const std::string& text) const;
};
