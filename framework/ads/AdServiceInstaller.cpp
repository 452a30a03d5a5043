/*
 * Binds AdService to StandInAdService, with one instance for the container.
 */
#include "framework/ads/AdServiceInstaller.h"

#include "framework/ads/StandInAdService.h"

void AdServiceInstaller::InstallBindings(platform::DiContainer& container) {
    container.Bind<AdService>().To<StandInAdService>().AsSingle();
}
