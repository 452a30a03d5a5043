/*
 * Hands a pressed item to the level as its Target, and on a repeating check gives items that are
 * not the Target a solid collider and a dynamic body.
 */
#include "game/mechanics/ea_gg_series/bag_packing/Eaobject_m7.h"

#include "game/mechanics/ea_gg_series/bag_packing/Ea_m7.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"

using namespace platform;

void Eaobject_m7::Start() {
    // The pose is read at 0.3 s, before MyControl first runs at 0.5 s and may let the body move.
    Invoke("Temp", 0.3, [this] {
        Firstpos = transform()->position();
        Firseular = transform()->eulerAngles();
    });
    InvokeRepeating("MyControl", 0.5, 0.3, [this] { MyControl(); });
}

void Eaobject_m7::MyControl() {
    auto level = Ea_m7::Ea;
    if (!level || !level->Target || level->Target.Get() == transform())
        return;
    auto collider = GetComponent<BoxCollider>();
    collider->SetEnabled(true);
    collider->isTrigger = false;
    GetComponent<Rigidbody>()->isKinematic = false;
}

void Eaobject_m7::OnMouseDown() {
    auto level = Ea_m7::Ea;
    if (!level || !level->Isplay || !Islife || packed)
        return;
    level->Target = transform();
    GetComponent<Rigidbody>()->isKinematic = true;
}
