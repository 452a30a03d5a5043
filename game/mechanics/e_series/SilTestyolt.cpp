/*
 * Gives a drag panel the shared E options and publishes it through a static reference that engine
 * shutdown empties.
 */
#include "game/mechanics/e_series/SilTestyolt.h"

#include "game/mechanics/e_series/ETouchOptions.h"
#include "platform/engine/Engine.h"

platform::Ref<SilTestyolt> SilTestyolt::_instance;

namespace {
const bool resetRegistered = (platform::Engine::OnShutdown([] { SilTestyolt::_instance = nullptr; }), true);
} // namespace

SilTestyolt::SilTestyolt() {
    // Set at construction, so the options are in place before Awake.
    options = ETouchOptions();
}

void SilTestyolt::Awake() {
    _instance = this;
}
