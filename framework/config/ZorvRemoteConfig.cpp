#include "framework/config/ZorvRemoteConfig.h"

#include "framework/analytics/ZorvAnalytics.h"
#include "framework/settings/ZorvFrameworkSettings.h"

void ZorvRemoteConfig::Construct(platform::DiContainer& container) {
    _settings = container.Resolve<ZorvFrameworkSettings>();
    _analytics = container.Resolve<ZorvAnalytics>();
}

platform::Task<> ZorvRemoteConfig::Init() { return platform::Task<>::FromResult(); }

std::vector<std::pair<std::string, std::string>> ZorvRemoteConfig::GetABList() { return {}; }
