/*
 * Binds the two consent services: the GDPR service under its own type as a single instance, the
 * tracking service also under its interface, so callers can depend on the interface alone.
 */
#pragma once

#include "framework/consent/AppTrackingService.h"
#include "framework/consent/ZorvGDPRService.h"
#include "platform/di/Installer.h"

class GDPRInstaller : public platform::Installer {
public:
    void InstallBindings(platform::DiContainer& container) override {
        container.Bind<ZorvGDPRService>().To<ZorvGDPRService>().AsSingle();
    }
};

class AppTrackingInstaller : public platform::Installer {
public:
    void InstallBindings(platform::DiContainer& container) override {
        container.BindInterfacesAndSelfTo<AppTrackingService, IAppTrackingService>();
    }
};
