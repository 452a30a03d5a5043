/*
 * Publishes this bar in Awake without touching its images, and clears the reference at engine
 * shutdown.
 */
#include "game/mechanics/shared/FillBarMCH2A.h"

#include "platform/engine/Engine.h"

platform::Ref<FillBarMCH2A> FillBarMCH2A::fillScr;

namespace {
const bool resetRegistered = (platform::Engine::OnShutdown([] { FillBarMCH2A::fillScr = nullptr; }), true);
} // namespace

void FillBarMCH2A::Awake() {
    fillScr = this;
}
