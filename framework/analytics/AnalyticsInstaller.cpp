#include "framework/analytics/AnalyticsInstaller.h"

#include "framework/analytics/ZorvAnalytics.h"

void AnalyticsInstaller::InstallBindings(platform::DiContainer& container) {
    container.Bind<ZorvAnalytics>().To<ZorvAnalytics>().AsSingle();
}
