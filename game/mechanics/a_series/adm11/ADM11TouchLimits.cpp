/*
 * Publishes the ADM11 drag panel as a static instance, dropped at engine shutdown, and takes its
 * ray camera from the level manager, whose own instance must be set by then.
 */
#include "game/mechanics/a_series/adm11/ADM11TouchLimits.h"

#include "game/mechanics/a_series/adm11/SceneManagerADM11.h"
#include "platform/engine/Engine.h"

platform::Ref<ADM11TouchLimits> ADM11TouchLimits::_instance;

namespace {
const bool resetRegistered = (platform::Engine::OnShutdown([] { ADM11TouchLimits::_instance = nullptr; }), true);
} // namespace

void ADM11TouchLimits::Awake() {
    _instance = this;
}

platform::Camera* ADM11TouchLimits::RayCamera() const {
    return SceneManagerADM11::scmn11->myCamera->gameObject()->GetComponent<platform::Camera>().Get();
}
