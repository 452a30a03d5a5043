/*
 * Publishes the panel through its static instance and supplies the camera component found on the
 * level controller's myCamera object.
 */
#include "game/mechanics/a_series/adm1/ADM1TouchLimit.h"

#include "game/mechanics/a_series/adm1/SceneController_A.h"
#include "platform/engine/Engine.h"

platform::Ref<ADM1TouchLimit> ADM1TouchLimit::_instance;

namespace {
const bool resetRegistered = (platform::Engine::OnShutdown([] { ADM1TouchLimit::_instance = nullptr; }), true);
} // namespace

void ADM1TouchLimit::Awake() {
    _instance = this;
}

platform::Camera* ADM1TouchLimit::RayCamera() const {
    // Looked up on every call, so sceneController and myCamera must be set before the first cast.
    return SceneController_A::sceneController->myCamera->gameObject()->GetComponent<platform::Camera>().Get();
}
