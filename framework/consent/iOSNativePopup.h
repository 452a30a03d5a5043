#pragma once

#include <string>

#include "framework/common/FrameworkTypes.h"
#include "platform/engine/Behaviour.h"
#include "platform/events/Event.h"

// The bridge object of a native two-button dialog; its answer is the pressed button's index as a text.
class iOSNativePopup : public platform::Behaviour {
public:
    static platform::Event<AppTrackingResult> OnCompletedEvent;

    std::string title, message, granted, denied;

    static platform::Ref<iOSNativePopup> Create(const std::string& title, const std::string& message,
                                                const std::string& granted, const std::string& denied);
    void Initialize() {}
    // Button 0 grants (Authorized); any other answer denies.
    void OnNativePopupCallback(const std::string& buttonIndex);
    static void RaiseOnDialogPopupCompleted(AppTrackingResult result);
};
