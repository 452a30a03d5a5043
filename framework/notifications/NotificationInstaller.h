/*
 * Binds NotificationService to itself as a single instance, so those who resolve it share one
 * queue.
 */
#pragma once

#include "framework/notifications/NotificationService.h"
#include "platform/di/Installer.h"

class NotificationInstaller : public platform::Installer {
public:
    void InstallBindings(platform::DiContainer& container) override {
        container.Bind<NotificationService>().To<NotificationService>().AsSingle();
    }
};
