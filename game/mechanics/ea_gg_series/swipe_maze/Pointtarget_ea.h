#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Transform.h"

// A waypoint of the swipe maze: its neighbours in the four swipe directions (each carrying a waypoint, or none).
class Pointtarget_ea : public platform::Behaviour {
public:
    platform::Ref<platform::Transform> Up;
    platform::Ref<platform::Transform> Back;
    platform::Ref<platform::Transform> Left;
    platform::Ref<platform::Transform> Right;
    bool IsFinish = false;
};
