/*
 * Fills the tray one carry at a time: Step asks Begin for a new carry when none is running, then
 * advances it once a frame. Begin reads the tray and the items afresh, so only the carry lasts
 * between frames.
 */
#include "autoplay/PairBagsPlayer.h"

#include "autoplay/Sight.h"
#include "game/mechanics/ea_gg_series/pair_bags/Eamanager_m6.h"
#include "game/mechanics/ea_gg_series/pair_bags/Eaobjectcontrollerm6.h"
#include "game/mechanics/ea_gg_series/pair_bags/Myobject_ea.h"
#include "platform/physics/Rigidbody.h"

using namespace platform;

namespace autoplay {

namespace {

// On the table at rest: not in a slot, not in a bag and not moving.
bool Waiting(const Myobject_ea& item, const Eamanager_m6& level) {
    auto body = item.GetComponent<Rigidbody>();
    return !item.Isleft && !item.Isright && item.transform()->parent() == level.transform() && body &&
           !body->isKinematic && glm::length(body->velocity()) < 0.01f && Sight::OnScreen(item.transform()->position());
}

} // namespace

bool PairBagsPlayer::Begin() {
    auto level = Eamanager_m6::Ea;
    auto tray = level->Objcontroller;
    auto items = level->gameObject()->GetComponentsInChildren<Myobject_ea>();
    // The one on the tray decides which item comes next.
    Ref<Myobject_ea> seated = tray->IsLeft != tray->IsRight ? tray->Obje1 : nullptr;
    for (auto& item : items) {
        // With one slot filled, only an item with the seated one's Index will do; with an empty
        // tray the first waiting item is taken.
        if (!Waiting(*item, *level) || (seated && item->Index != seated->Index))
            continue;
        Ref<Transform> moved = item->transform();
        Ref<Transform> slot = !seated ? tray->LeftPosition : (tray->IsLeft ? tray->RightPosition : tray->LeftPosition);
        carry_ = DragTo::OverGround(moved, slot, 10);
        return true;
    }
    // Nothing suitable is at rest yet; Step asks again next frame.
    return false;
}

void PairBagsPlayer::Step(Finger& finger) {
    auto level = Eamanager_m6::Ea;
    if (!level || !level->isActiveAndEnabled() || !level->Isplay)
        return;
    if (!carry_.Running()) {
        // These conditions hold back only a new carry; one already running goes on without them.
        if (!level->IsRay || (level->Objcontroller->IsLeft && level->Objcontroller->IsRight) || !Begin())
            return;
    }
    carry_.Step(finger);
}

} // namespace autoplay
