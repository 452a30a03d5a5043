/*
 * Trigger and collision contacts both end in PutBack, which ignores objects without an Eaobject_m7
 * and gives the others the pose that component stored.
 */
#include "game/mechanics/ea_gg_series/bag_packing/Ea_ClampTrig.h"

#include "game/mechanics/ea_gg_series/bag_packing/Ea_m7.h"
#include "game/mechanics/ea_gg_series/bag_packing/Eaobject_m7.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"

using namespace platform;

void Ea_ClampTrig::OnTriggerEnter(Collider& other) {
    PutBack(*other.gameObject());
}

void Ea_ClampTrig::OnCollisionEnter(Collision& collision) {
    if (GameObject* object = collision.gameObject())
        PutBack(*object);
}

void Ea_ClampTrig::PutBack(GameObject& object) {
    auto item = object.GetComponent<Eaobject_m7>();
    if (!item)
        return;
    // An item still in the hand is let go first; otherwise Ea_m7::Carry would pull it away from
    // the restored pose on the next frame.
    if (auto level = Ea_m7::Ea; level && level->Target.Get() == object.transform())
        level->Target = nullptr;
    object.GetComponent<Rigidbody>()->SetVelocity(Vec3::zero);
    object.transform()->SetPosition(item->Firstpos);
    object.transform()->SetEulerAngles(item->Firseular);
    object.GetComponent<BoxCollider>()->isTrigger = false;
}
