/*
 * Declares the installer that makes the remote configuration service available for injection.
 */
#pragma once

#include "platform/di/Installer.h"

class RemoteConfigInstaller : public platform::Installer {
public:
    void InstallBindings(platform::DiContainer& container) override;
};
