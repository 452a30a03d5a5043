/*
 * Limits the pulse rate: Update adds up time in `timeraa`, and an event that finds more than 0.5 s
 * there pulses and resets it.
 */
#include "game/mechanics/e_series/sponge_dip_wring/EAnimEvent.h"

#include "game/services/HapticMngr.h"
#include "platform/base/Time.h"

EAnimEvent::EAnimEvent() {
    AddAnimationEventHandler("Haptic", [this] { Haptic(); });
}

void EAnimEvent::Update() {
    timeraa += static_cast<float>(platform::Time::deltaTime);
}

void EAnimEvent::Haptic() {
    if (timeraa <= 0.5f)
        return;
    timeraa = 0;
    KUVO::HapticMngr::HapticMedium();
}
