/*
 * Publishes the panel through a static reference set on Awake and cleared at engine shutdown.
 */
#include "game/mechanics/e_series/E10Touch.h"

#include "platform/engine/Engine.h"

platform::Ref<E10Touch> E10Touch::instance;

namespace {
const bool resetRegistered = (platform::Engine::OnShutdown([] { E10Touch::instance = nullptr; }), true);
} // namespace

void E10Touch::Awake() {
    instance = this;
}
