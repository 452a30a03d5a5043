#pragma once

#include "platform/di/Installer.h"

// Binds the ad service; installed into the live container by the start-up sequence.
class AdServiceInstaller : public platform::Installer {
public:
    void InstallBindings(platform::DiContainer& container) override;
};
