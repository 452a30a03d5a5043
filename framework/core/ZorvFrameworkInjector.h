#pragma once

#include "platform/di/SceneContext.h"
#include "platform/engine/Behaviour.h"

// The framework's entry object: builds the start scene's container before every other behaviour runs.
class ZorvFrameworkInjector : public platform::Behaviour {
public:
    int ExecutionOrder() const override { return -2147483647 - 1; }
    void Awake() override;

    // The start scene's container object, found lazily; its automatic run is switched off when taken.
    platform::SceneContext* Context();

private:
    platform::Ref<platform::SceneContext> _context;
};
