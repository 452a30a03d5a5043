/*
 * Publishes the level's finger delta through touchA, where Spatula_A reads it. Each frame
 * FingerDelta updates first; then, while the cleaning flag is set, the ADM1TouchLimit on the same
 * object is switched on if needed.
 */
#include "game/mechanics/a_series/adm1/TouchController_A.h"

#include "game/mechanics/a_series/adm1/ADM1TouchLimit.h"
#include "game/mechanics/a_series/adm1/SceneController_A.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

platform::Ref<TouchController_A> TouchController_A::touchA;

namespace {
const bool resetRegistered = (platform::Engine::OnShutdown([] { TouchController_A::touchA = nullptr; }), true);
} // namespace

void TouchController_A::Awake() {
    touchA = this;
}

void TouchController_A::Update() {
    FingerDelta::Update();
    if (!SceneController_A::sceneController->isCleaning)
        return;
    auto limit = GetComponent<ADM1TouchLimit>();
    if (!limit->enabled())
        limit->SetEnabled(true);
}
