#pragma once

#include "game/mechanics/shared/TouchLimitCore.h"
#include "platform/ui/EventTrigger.h"

// The E re-armable drag panel whose handlers the level binds to the panel's event trigger (BindTo), beside the
// level's own handlers; Basla opens it, Durdur closes it, and the object's viewport x stays within 0.1 to 0.9.
// E10Touch, YoltTouch7 and EMech8Touch are this class under their own static `instance`.
class ETriggerTouch : public TouchLimitCore {
public:
    ETriggerTouch();

    void Basla() { opeened = true; }
    void Durdur() { opeened = false; }
    // Adds the press, release and drag entries; a switched-off component ignores them.
    void BindTo(platform::EventTrigger& trigger);
};
