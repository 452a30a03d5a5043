#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"

// A garbage item: over a container (a trigger on layer 2) it opens that lid and shows whether it is the right
// one; let go, it drops into the right container or flies back to where it stood.
class ObjectHolder : public platform::Behaviour {
public:
    // Authored.
    platform::Ref<platform::GameObject> targetObject;

    // Run time.
    bool triggered = false;
    bool RightObject = false;
    platform::Vector3 MyInitialPos{0, 0, 0};
    bool active = false;

    void OnEnable() override;
    void OnTriggerStay(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;

    void CheckMySituation();
    void DropMe();
    void ReturnMyInitialPos();
};
