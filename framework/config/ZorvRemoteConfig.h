#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/di/DiContainer.h"
#include "platform/tasks/Task.h"

class ZorvFrameworkSettings;
class ZorvAnalytics;

// Fetches the remote configuration once per start, activates it and writes it into the settings.
class ZorvRemoteConfig : public platform::Injectable {
public:
    static inline const std::string TAG = "ZorvRemoteConfig";
    static inline const std::string FirstOpenTimeSaveKey = "ZorvGames.Framework.Config.FirstOpenTime";
    static constexpr double FetchLimitSeconds = 8;
    static constexpr double CacheExpirationSeconds = 3 * 3600;

    // Set once the values are being applied; guards against a second application.
    bool isInitialized = false;
    // True only once the activated values were written into the settings.
    bool isFetched = false;

    void Construct(platform::DiContainer& container) override;
    // Fetch, activate and write. Ends quietly when the app platform is unusable. A caller that stops waiting
    // does not stop the service: the values are still applied when they arrive. Fails with the error of a failed
    // fetch, activation or write.
    virtual platform::Task<> Init();
    // Every remote value whose key contains "ABTestKey" and whose text is not empty.
    virtual std::vector<std::pair<std::string, std::string>> GetABList();

    static std::string FirstOpenTime();
    static void SetFirstOpenTime(const std::string& value);

private:
    void SendUserProperties(bool isNewUser);
    platform::Task<> FetchDataAsync();
    platform::Task<> FetchComplete();
    // Reports a failed step: progress status 2, a crash report "{what} Exception: {error}" and an error line.
    void ReportFailure(const std::string& step, const std::string& what, const std::string& error);
    void DebugLog(const std::string& message) const;

    // Lets the steps that resume after an await tell whether the service still exists.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);

protected:
    std::shared_ptr<ZorvFrameworkSettings> _settings;
    std::shared_ptr<ZorvAnalytics> _analytics;
};
