/*
 * Publishes the finger-delta instance in Awake and drops the static reference at shutdown, so it
 * does not outlive the engine.
 */
#include "game/mechanics/shared/ADM7TouchController.h"

#include "platform/engine/Engine.h"

platform::Ref<ADM7TouchController> ADM7TouchController::touchADM7;

namespace {
const bool resetRegistered = (platform::Engine::OnShutdown([] { ADM7TouchController::touchADM7 = nullptr; }), true);
} // namespace

void ADM7TouchController::Awake() {
    touchADM7 = this;
}
