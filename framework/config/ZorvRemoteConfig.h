#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/di/DiContainer.h"
#include "platform/tasks/Task.h"

class ZorvFrameworkSettings;
class ZorvAnalytics;

// Fetches the remote configuration once per start and writes it into the settings.
class ZorvRemoteConfig : public platform::Injectable {
public:
    static inline const std::string TAG = "ZorvFramework.RemoteConfig";

    bool isFetched = false;
    bool isInitialized = false;

    void Construct(platform::DiContainer& container) override;
    virtual platform::Task<> Init();
    virtual std::vector<std::pair<std::string, std::string>> GetABList();

protected:
    std::shared_ptr<ZorvFrameworkSettings> _settings;
    std::shared_ptr<ZorvAnalytics> _analytics;
};
