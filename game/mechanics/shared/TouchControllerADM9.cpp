/*
 * Publishes the instance that woke last through a static reference, and clears that reference at
 * engine shutdown.
 */
#include "game/mechanics/shared/TouchControllerADM9.h"

#include "platform/engine/Engine.h"

platform::Ref<TouchControllerADM9> TouchControllerADM9::touchADM9;

namespace {
const bool resetRegistered = (platform::Engine::OnShutdown([] { TouchControllerADM9::touchADM9 = nullptr; }), true);
} // namespace

void TouchControllerADM9::Awake() {
    touchADM9 = this;
}
