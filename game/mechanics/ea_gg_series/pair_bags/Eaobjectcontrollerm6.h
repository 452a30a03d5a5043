#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Transform.h"

class Eamanager_m6;
class Myobject_ea;

// The pair bags tray: its trigger takes the items dropped on it into its two slots and judges the pair once
// both are taken.
class Eaobjectcontrollerm6 : public platform::Behaviour {
public:
    // Authored.
    platform::Ref<Eamanager_m6> Ea;
    platform::Ref<platform::Transform> LeftPosition;
    platform::Ref<platform::Transform> RightPosition;

    // Run time.
    bool IsLeft = false;
    bool IsRight = false;
    platform::Ref<Myobject_ea> Obje1;
    platform::Ref<Myobject_ea> Obje2;

    void OnTriggerEnter(platform::Collider& other) override;
    // The pair test once both slots are taken.
    void Controll();
    // The item is picked out of its slot.
    void Free(Myobject_ea& item);

private:
    void Seat(Myobject_ea& item, bool left, bool second);
    void SendBack(Myobject_ea& item, bool resume);
};
