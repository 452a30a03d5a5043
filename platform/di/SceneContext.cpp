/*
 * Ties a container to a scene object: waking binds the context itself, then may run the
 * installers, and updates tick the container once that run has begun.
 */
#include "platform/di/SceneContext.h"

#include "platform/engine/GameObject.h"

namespace platform {

void SceneContext::Awake() {
    container_->BindExisting<SceneContext>(this);
    if (autoRun)
        Run();
}

std::vector<Installer*> SceneContext::InstallerList() const {
    if (explicitSet_)
        return explicit_;
    std::vector<Installer*> out;
    for (auto& r : installers)
        if (auto* i = dynamic_cast<Installer*>(r.Get()))
            out.push_back(i);
    return out;
}

void SceneContext::SetInstallers(const std::vector<Installer*>& list) {
    explicit_ = list;
    explicitSet_ = true;
}

void SceneContext::Run() {
    if (ran_)
        return;
    // Set before installing, so that a nested Run from an installer returns at once.
    ran_ = true;
    RunInstallers(*container_, InstallerList());
}

void SceneContext::Update() {
    if (ran_)
        container_->Tick();
}

} // namespace platform
