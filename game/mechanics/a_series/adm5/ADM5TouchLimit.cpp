/*
 * Gives the shared touch panel the level manager's camera for its casts and publishes the panel
 * through a static reference that engine shutdown clears.
 */
#include "game/mechanics/a_series/adm5/ADM5TouchLimit.h"

#include "game/mechanics/a_series/adm5/SceneManagerADM5.h"
#include "platform/engine/Engine.h"

platform::Ref<ADM5TouchLimit> ADM5TouchLimit::_instance;

namespace {
const bool resetRegistered = (platform::Engine::OnShutdown([] { ADM5TouchLimit::_instance = nullptr; }), true);
} // namespace

void ADM5TouchLimit::Awake() {
    _instance = this;
}

platform::Camera* ADM5TouchLimit::RayCamera() const {
    return SceneManagerADM5::sceneManager5->myCamera->gameObject()->GetComponent<platform::Camera>().Get();
}
