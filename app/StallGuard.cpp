/*
 * Adds up game time without progress, frame by frame, for the play loop to test against the limit.
 */
#include "app/StallGuard.h"

#include "framework/common/ZorvPopupHandler.h"
#include "framework/core/ZorvFramework.h"
#include "framework/core/ZorvFrameworkHandler.h"
#include "platform/base/Time.h"
#include "platform/input/Input.h"

namespace app {

void StallGuard::Frame(long progress) {
    // Progress clears the count, whereas an ad or popup only pauses it: 100 s idle, a 60 s ad and
    // 20 s more idle reach the limit of 120.
    if (progress != progress_) {
        progress_ = progress;
        idle_ = 0;
        return;
    }
    if (!SomethingOnScreen())
        idle_ += platform::Time::deltaTime;
}

bool StallGuard::SomethingOnScreen() {
    // A full-screen ad on screen owns the touch screen.
    if (platform::Input::ScreenTaken())
        return true;
    auto* handler = ZorvFramework::frameworkHandler.Get();
    if (!handler || !handler->PopupHandler)
        return false;
    for (auto& popup : handler->PopupHandler->activePopups)
        if (popup)
            return true;
    return false;
}

} // namespace app
