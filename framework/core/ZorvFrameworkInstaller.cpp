/*
 * Fills a container by binding ExpBackoff directly and handing the same container to one installer
 * for each framework service in turn.
 */
#include "framework/core/ZorvFrameworkInstaller.h"

#include "framework/analytics/AnalyticsInstaller.h"
#include "framework/common/ExpBackoff.h"
#include "framework/config/RemoteConfigInstaller.h"
#include "framework/consent/ConsentInstallers.h"
#include "framework/notifications/NotificationInstaller.h"
#include "framework/rating/RatingInstaller.h"

void ZorvFrameworkInstaller::InstallBindings(platform::DiContainer& container) {
    // Transient, so each resolve gives a new ExpBackoff and two users do not share one.
    container.Bind<ExpBackoff>().To<ExpBackoff>().AsTransient();
    GDPRInstaller().InstallBindings(container);
    RatingInstaller().InstallBindings(container);
    NotificationInstaller().InstallBindings(container);
    RemoteConfigInstaller().InstallBindings(container);
    AppTrackingInstaller().InstallBindings(container);
    AnalyticsInstaller().InstallBindings(container);
}
