#pragma once

#include "platform/di/MonoInstaller.h"

// Binds the common services and the framework services, each as one shared instance.
class ZorvFrameworkInstaller : public platform::MonoInstaller {
public:
    void InstallBindings(platform::DiContainer& container) override;
};
