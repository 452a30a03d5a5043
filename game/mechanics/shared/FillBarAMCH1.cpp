/*
 * Publishes this bar for static access and hides it in Awake, so a level must open it to show it.
 */
#include "game/mechanics/shared/FillBarAMCH1.h"

#include "platform/engine/Engine.h"

platform::Ref<FillBarAMCH1> FillBarAMCH1::fillScr;

namespace {
const bool resetRegistered = (platform::Engine::OnShutdown([] { FillBarAMCH1::fillScr = nullptr; }), true);
} // namespace

void FillBarAMCH1::Awake() {
    fillScr = this;
    CloseFillImage();
}
