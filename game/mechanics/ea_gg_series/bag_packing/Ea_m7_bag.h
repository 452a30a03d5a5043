#pragma once

#include "platform/engine/Behaviour.h"

class Eaobject_m7;

// The bag packing bag: a wanted item that reaches it is ticked and stored at the next bag point; an unwanted one
// is thrown back with a camera jolt.
class Ea_m7_bag : public platform::Behaviour {
public:
    // Run time: the entry's tick has not yet been punched through the trigger path.
    bool Sp1 = true;
    bool Sp2 = true;
    bool Sp3 = true;

    void Start() override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnCollisionEnter(platform::Collision& collision) override;

private:
    void Take(Eaobject_m7& item, bool throughTrigger);
    void Tick(int index, bool throughTrigger);
    void Pack(Eaobject_m7& item, bool throughTrigger);
    void ThrowBack(Eaobject_m7& item);
};
