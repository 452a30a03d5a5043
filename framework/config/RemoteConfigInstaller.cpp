/*
 * Binds the remote configuration service to itself as one instance per container.
 */
#include "framework/config/RemoteConfigInstaller.h"

#include "framework/config/ZorvRemoteConfig.h"

void RemoteConfigInstaller::InstallBindings(platform::DiContainer& container) {
    container.Bind<ZorvRemoteConfig>().To<ZorvRemoteConfig>().AsSingle();
}
