#pragma once

#include "platform/anim/AnimationEventReceiver.h"
#include "platform/engine/Behaviour.h"

// Receives the clip events "animend" and "controlstop" of a GG clip and passes them to the controllers its flags
// name. The clip waits at speed 0 until its controller plays it. An event reaches a controller only while this
// clip is its running stage's clip, so a repeated event of an ended stage never ends the next one.
class AnimEventControl_GG : public platform::Behaviour, public platform::AnimationEventReceiver {
public:
    AnimEventControl_GG();

    // Authored.
    bool lipstickmelting = false;
    bool kart = false;
    bool lipstickmix = false;

    void OnEnable() override;

    void animend();
    void controlstop();
};
