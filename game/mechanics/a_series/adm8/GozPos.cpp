/*
 * Tracks which item overlaps the eye and, when SceneManagerADM8 passes it a released one, locks
 * that item and glides it to lensPos. The trigger callbacks keep over_ current, Drop checks
 * against it, and Place reports the end of the glide through LensPlaced.
 */
#include "game/mechanics/a_series/adm8/GozPos.h"

#include "game/mechanics/a_series/adm8/SceneManagerADM8.h"
#include "game/mechanics/shared/PoseBlend.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

using namespace platform;

void GozPos::OnTriggerStay(Collider& other) {
    if (auto item = other.GetComponent<Moveable_AS>()) {
        item->isInPlace = true;
        item->gozPosObject = gameObject();
        over_ = item;
    }
}

void GozPos::OnTriggerExit(Collider& other) {
    if (auto item = other.GetComponent<Moveable_AS>()) {
        item->isInPlace = false;
        // Another item leaving must not clear the one still recorded over the eye.
        if (over_ == item)
            over_ = nullptr;
    }
}

bool GozPos::Drop(Moveable_AS& item) {
    if (over_ != Ref<Moveable_AS>(&item))
        return false;
    item.isDropped = true;
    item.seated = true;
    item.GetComponent<Collider>()->SetEnabled(false);
    StartCoroutine(Place(Ref<Moveable_AS>(&item)));
    item.transform()->SetParent(transform()->parent(), true);
    GetComponent<Collider>()->SetEnabled(false);
    return true;
}

Routine GozPos::Place(Ref<Moveable_AS> item) {
    // Without its rigidbody the item is moved by the glide alone, with no physics pulling against
    // it.
    if (auto body = item->GetComponent<Rigidbody>())
        DestroyImmediate(body.Get());
    auto glide = PoseBlend::MoveTo(item->transform(), PoseBlend::Of(*lensPos), {.duration = 0.5f, .rate = 5});
    co_await std::move(glide);
    if (auto manager = SceneManagerADM8::scnm8)
        manager->LensPlaced();
}
