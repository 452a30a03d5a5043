#pragma once

#include "framework/consent/iOSAppTrackingPopup.h"

// Creates the tracking-permission bridge, which asks the platform at once.
class AppTrackingPopupFactory {
public:
    void Initialize() { iOSAppTrackingPopup::Create(); }
};
