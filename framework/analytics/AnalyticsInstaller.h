/*
 * Declares the container installer that registers the bindings of the analytics types.
 */
#pragma once

#include "platform/di/Installer.h"

class AnalyticsInstaller : public platform::Installer {
public:
    void InstallBindings(platform::DiContainer& container) override;
};
