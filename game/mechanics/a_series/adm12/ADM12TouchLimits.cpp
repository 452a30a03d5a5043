/*
 * Publishes the ADM12 drag panel as a static instance, dropped at engine shutdown, and takes its
 * ray camera from the level manager, whose own instance must be set by then.
 */
#include "game/mechanics/a_series/adm12/ADM12TouchLimits.h"

#include "game/mechanics/a_series/adm12/SceneManagerADM12.h"
#include "platform/engine/Engine.h"

platform::Ref<ADM12TouchLimits> ADM12TouchLimits::_instance;

namespace {
const bool resetRegistered = (platform::Engine::OnShutdown([] { ADM12TouchLimits::_instance = nullptr; }), true);
} // namespace

void ADM12TouchLimits::Awake() {
    _instance = this;
}

platform::Camera* ADM12TouchLimits::RayCamera() const {
    return SceneManagerADM12::scmn12->myCamera->GetComponent<platform::Camera>().Get();
}
