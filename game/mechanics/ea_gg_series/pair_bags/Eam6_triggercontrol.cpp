/*
 * Sends an item that touches this object, by trigger or solid collision, back to the pose and
 * layer stored in it. Both callbacks filter for Myobject_ea and end in PutBack, which relies on
 * the item having recorded its pose already.
 */
#include "game/mechanics/ea_gg_series/pair_bags/Eam6_triggercontrol.h"

#include "game/mechanics/ea_gg_series/pair_bags/Eamanager_m6.h"
#include "game/mechanics/ea_gg_series/pair_bags/Myobject_ea.h"
#include "platform/base/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"

using namespace platform;

void Eam6_triggercontrol::OnTriggerEnter(Collider& other) {
    if (!other.gameObject()->GetComponent<Myobject_ea>())
        return;
    Log::Info("ll");
    PutBack(*other.gameObject());
}

void Eam6_triggercontrol::OnCollisionEnter(Collision& collision) {
    GameObject* object = collision.gameObject();
    if (!object || !object->GetComponent<Myobject_ea>())
        return;
    Log::Info("ll2");
    PutBack(*object);
}

void Eam6_triggercontrol::PutBack(GameObject& object) {
    auto item = object.GetComponent<Myobject_ea>();
    // A held item is let go first; otherwise Carry would pull it back toward the pointer.
    if (auto level = Eamanager_m6::Ea; level && level->Target.Get() == object.transform())
        level->Target = nullptr;
    object.SetLayer(item->Firstlayer);
    object.transform()->SetPosition(item->Firstposition);
    object.transform()->SetEulerAngles(item->Firsteular);
}
