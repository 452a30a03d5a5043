/*
 * Judges start-up from the framework handler, the loaded scenes and the unscaled clock. Ready is
 * tested before the clock, so a start-up that completes after the limit still passes. Until 120
 * seconds the answer is Starting; from then on it is Halted, with a reason.
 */
#include "app/StartupMonitor.h"

#include "framework/common/ZorvPopupHandler.h"
#include "framework/core/UpdatePopup.h"
#include "framework/core/ZorvFramework.h"
#include "framework/core/ZorvFrameworkHandler.h"
#include "platform/base/Time.h"
#include "platform/engine/SceneManager.h"

namespace app {

StartupMonitor::State StartupMonitor::Check() {
    auto* handler = ZorvFramework::frameworkHandler.Get();
    if (handler && handler->IsInitialized && !platform::SceneManager::GetSceneByName("ZorvMainScene"))
        return State::Ready;
    if (platform::Time::unscaledTime < kStallLimit)
        return State::Starting;
    bool updateRequired = false;
    if (handler && handler->PopupHandler)
        for (auto& p : handler->PopupHandler->activePopups)
            updateRequired = updateRequired || (p && dynamic_cast<UpdatePopup*>(p.Get()));
    // The most specific cause comes first, and the null test must precede the read of
    // IsInitialized.
    reason_ = updateRequired           ? "start-up halted: an update of the app is required (latestAppVersion is newer)"
              : !handler               ? "start-up halted: the framework handler was never created"
              : handler->IsInitialized ? "start-up halted: the game scene did not load"
                                       : "start-up halted: the framework did not finish starting";
    return State::Halted;
}

} // namespace app
