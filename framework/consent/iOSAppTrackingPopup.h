#pragma once

#include <string>

#include "framework/common/FrameworkTypes.h"
#include "platform/engine/Behaviour.h"
#include "platform/events/Event.h"

// The bridge object of the tracking-permission dialog: asks the platform and hands its answer, the status
// number as a text, to OnAppTrackingCallback.
class iOSAppTrackingPopup : public platform::Behaviour {
public:
    static platform::Event<AppTrackingResult> OnAppTrackingCompleted;

    static platform::Ref<iOSAppTrackingPopup> Create();
    void Initialize();
    // 0 not determined, 1 restricted, 2 denied, 3 authorized; any other text counts as not determined.
    void OnAppTrackingCallback(const std::string& result);
    static void RaiseOnAppTrackingCompleted(AppTrackingResult result);
};
