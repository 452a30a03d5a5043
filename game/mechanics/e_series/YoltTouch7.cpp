/*
 * Publishes the scraper and tweezers panel on Awake and drops the reference at engine shutdown.
 */
#include "game/mechanics/e_series/YoltTouch7.h"

#include "platform/engine/Engine.h"

platform::Ref<YoltTouch7> YoltTouch7::instance;

namespace {
const bool resetRegistered = (platform::Engine::OnShutdown([] { YoltTouch7::instance = nullptr; }), true);
} // namespace

void YoltTouch7::Awake() {
    instance = this;
}
