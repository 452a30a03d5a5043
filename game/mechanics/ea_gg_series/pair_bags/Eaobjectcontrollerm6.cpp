/*
 * Seats items that enter the tray and decides whether two seated ones match. OnTriggerEnter
 * chooses a slot from IsLeft and IsRight, Seat takes the item out of the player's hand, and the
 * second item's move ends in Controll, which bags the pair or sends the second item home. Input is
 * closed meanwhile through Ea->IsRay and reopened by PairBagged or by the end of the return move.
 */
#include "game/mechanics/ea_gg_series/pair_bags/Eaobjectcontrollerm6.h"

#include "game/mechanics/ea_gg_series/pair_bags/Eamanager_m6.h"
#include "game/mechanics/ea_gg_series/pair_bags/Myobject_ea.h"
#include "game/services/HapticMngr.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/tween/TransformTweens.h"

using namespace platform;

void Eaobjectcontrollerm6::OnTriggerEnter(Collider& other) {
    auto item = other.gameObject()->GetComponent<Myobject_ea>();
    if (!item)
        return;
    if (!IsLeft && !IsRight) {
        bool left = Vec3::Distance(item->transform()->position(), LeftPosition->position()) <
                    Vec3::Distance(item->transform()->position(), RightPosition->position());
        Log::Info(left ? "SOL" : "SAG");
        Seat(*item, left, false);
    } else if (IsLeft != IsRight) {
        Ea->IsRay = false;
        // The second item gets whichever slot is free: with the left taken, !IsLeft is false and
        // it goes right.
        Seat(*item, !IsLeft, true);
    } else if (!item->Isleft && !item->Isright) {
        // A full tray: the item goes home and picking goes on once it is there.
        SendBack(*item, Ea->IsRay);
    }
}

void Eaobjectcontrollerm6::Seat(Myobject_ea& item, bool left, bool second) {
    // Once Target is cleared, Carry stops moving the item and a release no longer hands it to
    // physics.
    if (Ea->Target.Get() == item.transform())
        Ea->Target = nullptr;
    Ea->IsClick = false;
    Transform* slot = left ? LeftPosition.Get() : RightPosition.Get();
    DORotate(item.transform(), item.ROT, 0.15f);
    Tween move = DOMove(item.transform(), slot->position(), 0.2f);
    if (second)
        move.OnComplete([this] { Controll(); });
    item.Isleft = left;
    item.Isright = !left;
    (second ? Obje2 : Obje1) = &item;
    (left ? IsLeft : IsRight) = true;
}

void Eaobjectcontrollerm6::Free(Myobject_ea& item) {
    if (item.Isleft)
        IsLeft = false;
    if (item.Isright)
        IsRight = false;
    item.Isleft = item.Isright = false;
}

// The caller reads IsRay for resume before it is cleared here, so an item returned while a pair is
// being judged does not reopen input early.
void Eaobjectcontrollerm6::SendBack(Myobject_ea& item, bool resume) {
    if (Ea->Target.Get() == item.transform())
        Ea->Target = nullptr;
    Ea->IsClick = false;
    Ea->IsRay = false;
    Ref<Eamanager_m6> level = Ea;
    DOMove(item.transform(), item.Firstposition, 0.15f).OnComplete([level, resume] {
        if (level && resume)
            level->IsRay = true;
    });
    DORotate(item.transform(), item.Firsteular, 0.15f);
}

void Eaobjectcontrollerm6::Controll() {
    if (!IsLeft || !IsRight || !Obje1 || !Obje2)
        return;
    Ref<Myobject_ea> first = Obje1, second = Obje2;
    if (first->Index != second->Index) {
        // Only the second item leaves; the first keeps its slot and is compared with the next one
        // seated.
        Free(*second);
        SendBack(*second, true);
        KUVO::HapticMngr::HapticMedium();
        return;
    }
    for (const auto& item : {first, second}) {
        item->transform()->SetParent(item->Isleft ? Ea->Leftbag.Get() : Ea->Rightbag.Get(), true);
        // The scale is read after reparenting, because it is now relative to the bag half: 1
        // becomes 0.5.
        DOScale(item->transform(), item->transform()->localScale().x / 2, 0.2f);
    }
    DOLocalRotate(Ea->Rightbag.Get(), {0, 0, -90}, 0.2f);
    DOLocalRotate(Ea->Leftbag.Get(), {0, 0, -90}, 0.2f).OnComplete([this, first, second] {
        Ea->PairBagged();
        for (const auto& item : {first, second})
            if (item)
                Destroy(item->gameObject());
        IsLeft = IsRight = false;
        Ea->IsClick = false;
    });
}
