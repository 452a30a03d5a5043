#pragma once

#include <memory>
#include <vector>

#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"
#include "platform/engine/Behaviour.h"

namespace platform {

// The container object of a scene: runs its installers when it wakes (unless its automatic run is
// switched off) and ticks the container's tickables every frame.
class SceneContext : public Behaviour {
public:
    bool autoRun = true;
    std::vector<Ref<Behaviour>> installers; // components implementing Installer, in authored order

    int ExecutionOrder() const override { return -9999; }
    void Awake() override;
    void Update() override;

    // Installs the given installers, in order and without duplicates, then resolves the non-lazy bindings.
    void Run();
    bool HasRun() const { return ran_; }
    DiContainer& Container() { return *container_; }
    std::vector<Installer*> InstallerList() const;
    void SetInstallers(const std::vector<Installer*>& list);

private:
    std::shared_ptr<DiContainer> container_ = std::make_shared<DiContainer>();
    std::vector<Installer*> explicit_;
    bool explicitSet_ = false;
    bool ran_ = false;
};

} // namespace platform
