#pragma once

#include "platform/anim/AnimationCurve.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/routine/Routine.h"

// A money pickup a level can carry: when taken, its pieces fly to the money counter and the money is credited.
class MoneyTriggerScript : public platform::Behaviour {
public:
    // Depth of the money counter's point in the world, seen from the main camera.
    float zFactor = 5;
    platform::Ref<platform::GameObject> pieceParent;
    platform::Ref<platform::GameObject> Money;
    platform::AnimationCurve curve;
    platform::Ref<platform::GameObject> particle;
    int gainedMoney = 0;
    bool onceCall = true;

    // The pickup (bound in the level); only the first call counts, however many contacts report it.
    void MoneyTaken();
    // Flies one piece to the money counter in `time` seconds; the first to arrive credits the money.
    void SetPos(platform::Transform* movingObject, float time);

private:
    platform::Routine Pickup();
    void Credit();

    bool taken_ = false;
};
