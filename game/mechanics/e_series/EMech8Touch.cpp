/*
 * Publishes the panel that awoke last through a static reference, which engine shutdown empties.
 */
#include "game/mechanics/e_series/EMech8Touch.h"

#include "platform/engine/Engine.h"

platform::Ref<EMech8Touch> EMech8Touch::instance;

namespace {
const bool resetRegistered = (platform::Engine::OnShutdown([] { EMech8Touch::instance = nullptr; }), true);
} // namespace

void EMech8Touch::Awake() {
    instance = this;
}
