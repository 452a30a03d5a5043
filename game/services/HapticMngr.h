#pragma once

#include "game/services/MyStaticMB.h"
#include "platform/engine/Object.h"
#include "platform/routine/Routine.h"

namespace KUVO {

// Impacts behind the game's haptics switch, and one repeating medium pulse at a time.
class HapticMngr {
public:
    static platform::Ref<MyStaticMB> _myStaticObjectForHaptic;
    static platform::RoutineHandle hptcrtn;

    static void HapticLight();
    static void HapticMedium();
    static void HapticHeavy();
    // A medium impact now and one every `time` seconds until stopped; replaces a running pulse.
    static void RegularHaptic(float time);
    static void StopRegularHaptic();

private:
    static platform::Routine Pulse(float time);
};

} // namespace KUVO
