/*
 * Picks the first item that is wanted, unticked, at rest and on screen, and carries it to the bag
 * point. When a carry ends, the next frame searches again, so a missed item gets another turn.
 */
#include "autoplay/BagPackingPlayer.h"

#include "autoplay/Sight.h"
#include "game/mechanics/ea_gg_series/bag_packing/Ea_m7.h"
#include "game/mechanics/ea_gg_series/bag_packing/Eaobject_m7.h"
#include "platform/physics/Rigidbody.h"

using namespace platform;

namespace autoplay {

bool BagPackingPlayer::Begin() {
    auto level = Ea_m7::Ea;
    for (auto& object : level->Clears) {
        if (!object || !object->activeInHierarchy())
            continue;
        auto item = object->GetComponent<Eaobject_m7>();
        auto body = object->GetComponent<Rigidbody>();
        // The third child of the item's checklist entry is its tick.
        bool ticked = level->Entry(item->SelectedIndex)->GetChild(2)->gameObject()->activeSelf();
        // Kinematic bodies and those faster than 0.01 are passed over, so an item still falling is
        // left until it settles.
        if (!item->Selected || ticked || object->transform()->parent() == level->Bag.Get() || body->isKinematic ||
            glm::length(body->velocity()) > 0.01f || !Sight::OnScreen(object->transform()->position()))
            continue;
        Ref<Transform> moved = object->transform();
        Ref<Transform> bag = level->Bagpoints;
        carry_ = DragTo::OverGround(moved, bag, 10);
        return true;
    }
    return false;
}

void BagPackingPlayer::Step(Finger& finger) {
    auto level = Ea_m7::Ea;
    if (!level || !level->isActiveAndEnabled() || !level->Isplay)
        return;
    if (!carry_.Running() && !Begin())
        return;
    carry_.Step(finger);
}

} // namespace autoplay
