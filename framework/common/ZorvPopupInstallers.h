#pragma once

#include <memory>

#include "framework/common/ZorvPopupHandler.h"
#include "platform/di/MonoInstaller.h"

// Declares the close signal (unless the container has it) and binds the popup factory.
class ZorvPopupInstaller : public platform::Installer {
public:
    void InstallBindings(platform::DiContainer& container) override;
};

// Binds the popup handler with its authored settings.
class ZorvPopupHandlerInstaller : public platform::MonoInstaller {
public:
    ZorvPopupHandler::Settings popupHandlerSettings;
    void InstallBindings(platform::DiContainer& container) override;
};
