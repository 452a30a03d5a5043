#pragma once

#include <memory>

#include "framework/core/ZorvFrameworkHandler.h"
#include "platform/di/MonoInstaller.h"
#include "platform/di/PrefabFactory.h"
#include "platform/engine/Prefab.h"

// Creates the persistent framework handler through the container, then the SDK objects under it.
class ZorvFrameworkInjectorInstaller : public platform::MonoInstaller {
public:
    platform::Prefab zorvFrameworkPrefab;
    platform::Prefab gameStatsPrefab;
    platform::Prefab attributionPrefab;

    using Factory = platform::PrefabFactory<ZorvFrameworkHandler>;
    // Creates an object from a template given at the call, injected.
    class PlaceholderFactory {
    public:
        explicit PlaceholderFactory(platform::DiContainer& c) : container_(c) {}
        platform::GameObject* Create(const platform::Prefab& prefab, platform::Transform* parent);

    private:
        platform::DiContainer& container_;
    };

    void InstallBindings(platform::DiContainer& container) override;
};
