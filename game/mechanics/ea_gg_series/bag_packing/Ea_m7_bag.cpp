/*
 * Sorts the items that touch the bag into packed and thrown back. Take first frees the hand, then
 * Pack ticks the checklist at once but counts the item only when its 0.5 s flight ends; the third
 * counted item calls Ea_m7::Stage1_FINISH. The throughTrigger flag travels along the whole path
 * and decides whether the tick is limited to once and whether the item is hidden on arrival.
 */
#include "game/mechanics/ea_gg_series/bag_packing/Ea_m7_bag.h"

#include "game/mechanics/ea_gg_series/bag_packing/Ea_m7.h"
#include "game/mechanics/ea_gg_series/bag_packing/Eaobject_m7.h"
#include "game/services/HapticMngr.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/TransformTweens.h"

using namespace platform;

namespace {
Ea_m7& Level() {
    return *Ea_m7::Ea;
}
} // namespace

void Ea_m7_bag::Start() {
    Sp1 = Sp2 = Sp3 = true;
}

void Ea_m7_bag::OnTriggerEnter(Collider& other) {
    if (auto item = other.gameObject()->GetComponent<Eaobject_m7>())
        Take(*item, true);
}

void Ea_m7_bag::OnCollisionEnter(Collision& collision) {
    GameObject* object = collision.gameObject();
    if (auto item = object ? object->GetComponent<Eaobject_m7>() : nullptr)
        Take(*item, false);
}

void Ea_m7_bag::Take(Eaobject_m7& item, bool throughTrigger) {
    // The bag takes the item out of the hand, so the finger no longer pulls against its flight.
    if (Level().Target.Get() == item.transform())
        Level().Target = nullptr;
    if (item.Selected)
        Pack(item, throughTrigger);
    else
        ThrowBack(item);
}

void Ea_m7_bag::Tick(int index, bool throughTrigger) {
    bool* once = index == 1 ? &Sp1 : index == 2 ? &Sp2 : &Sp3;
    // A second trigger contact for the same entry stops here, so its punch does not restart. The
    // collision path neither tests nor clears the flag.
    if (throughTrigger && !*once)
        return;
    Transform* entry = Level().Entry(index);
    DOPunchScale(entry, {0.5f, 0.5f, 0.5f}, 0.25f, 5, 0.45f);
    entry->GetChild(2)->gameObject()->SetActive(true);
    if (!throughTrigger)
        return;
    *once = false;
    // Runs 0.05 s after the 0.25 s punch has ended and puts the three entries back at a scale of
    // exactly one.
    Invoke("SpriteDefaultScale", 0.3, [] {
        for (int i = 1; i <= 3; ++i)
            Level().Entry(i)->SetLocalScale(Vec3::one);
    });
}

void Ea_m7_bag::Pack(Eaobject_m7& item, bool throughTrigger) {
    // Raised before the flight, so MyControl cannot make the item physical and a press cannot pick
    // it up on the way.
    item.packed = true;
    item.transform()->SetParent(Level().Bag.Get(), true);
    Tick(item.SelectedIndex, throughTrigger);
    item.GetComponent<Rigidbody>()->isKinematic = true;
    Transform* point = Level().Bagpoints->GetChild(Level().PointIndex);
    Ref<Eaobject_m7> packed = &item;
    DOMove(item.transform(), point->position(), 0.5f).OnComplete([packed, throughTrigger] {
        if (!packed)
            return;
        Ea_m7& level = Level();
        // An item may touch the bag more than once; Islife falls on the first arrival, so
        // Finishvalue counts it once.
        if (packed->Islife) {
            packed->Islife = false;
            level.Finishvalue += 1;
            if (throughTrigger)
                packed->gameObject()->SetActive(false);
        }
        packed->GetComponent<Rigidbody>()->isKinematic = true;
        packed->GetComponent<BoxCollider>()->SetEnabled(false);
        // Isplay is already false if UIControl's poll saw the third tick first and ended the
        // stage.
        if (level.Finishvalue > 2 && level.Isplay) {
            level.Tutorial->SetActive(false);
            level.Isplay = false;
            level.Stage1_FINISH();
        }
    });
    // The three wanted items use points 0, 1 and 2, and the index stays in that range, so
    // Bagpoints needs at least three children.
    if (Level().PointIndex > 1)
        Level().PointIndex = 0;
    Level().PointIndex += 1;
}

void Ea_m7_bag::ThrowBack(Eaobject_m7& item) {
    DOPunchRotation(Level().Cam->transform(), {0, 0, 2}, 0.25f, 25, 0.251f);
    KUVO::HapticMngr::HapticMedium();
    DORotate(item.transform(), item.Firseular, 0.3f);
    Ref<Eaobject_m7> thrown = &item;
    DOMove(item.transform(), item.Firstpos, 0.5f).OnComplete([thrown] {
        if (!thrown)
            return;
        // An item taken from the hand flies home as a kinematic trigger; here it becomes solid and
        // physical again.
        thrown->GetComponent<BoxCollider>()->isTrigger = false;
        thrown->GetComponent<Rigidbody>()->isKinematic = false;
    });
}
