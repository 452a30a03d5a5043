#pragma once

#include "platform/anim/AnimationEventReceiver.h"
#include "platform/engine/Behaviour.h"

// Turns the sponge clips' "Haptic" events into medium pulses at least 0.5 s apart.
class EAnimEvent : public platform::Behaviour, public platform::AnimationEventReceiver {
public:
    float timeraa = 0;

    EAnimEvent();
    void Update() override;
    void Haptic();
};
