/*
 * Registers the day tracker and the analytics router as single bindings, so that
 * ZorvAnalytics::Construct can resolve the tracker it needs.
 */
#include "framework/analytics/AnalyticsInstaller.h"

#include "framework/analytics/DayIndexTracker.h"
#include "framework/analytics/ZorvAnalytics.h"

void AnalyticsInstaller::InstallBindings(platform::DiContainer& container) {
    container.Bind<DayIndexTracker>().To<DayIndexTracker>().AsSingle();
    container.Bind<ZorvAnalytics>().To<ZorvAnalytics>().AsSingle();
}
