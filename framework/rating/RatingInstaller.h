/*
 * Registers RatingService with the container as a single shared instance, bound to its own type.
 */
#pragma once

#include "framework/rating/RatingService.h"
#include "platform/di/Installer.h"

class RatingInstaller : public platform::Installer {
public:
    void InstallBindings(platform::DiContainer& container) override {
        container.Bind<RatingService>().To<RatingService>().AsSingle();
    }
};
