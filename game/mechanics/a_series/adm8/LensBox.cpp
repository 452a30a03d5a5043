/*
 * Accepts the lens or lash released over the case in stage 0, glides it into slot 1 and reports
 * the stage as done. Place records the resting position that SceneManagerADM8 holds the item to
 * while the case travels; OpenLenses later frees it for stage 2.
 */
#include "game/mechanics/a_series/adm8/LensBox.h"

#include "game/mechanics/a_series/adm8/SceneManagerADM8.h"
#include "game/mechanics/shared/PoseBlend.h"
#include "platform/physics/Collider.h"

using namespace platform;

void LensBox::OnTriggerStay(Collider& other) {
    if (auto item = other.GetComponent<Moveable_AS>()) {
        item->isInPlace = true;
        over_ = item;
    }
}

void LensBox::OnTriggerExit(Collider& other) {
    if (auto item = other.GetComponent<Moveable_AS>()) {
        item->isInPlace = false;
        if (over_ == item)
            over_ = nullptr;
    }
}

bool LensBox::Drop(Moveable_AS& item) {
    // Only the case's own overlap takes the item: the eye's does not.
    if (isLensPos1Full || over_ != Ref<Moveable_AS>(&item))
        return false;
    item.isDropped = true;
    item.seated = true;
    item.GetComponent<Collider>()->SetEnabled(false);
    item.transform()->SetParent(transform(), true);
    isLensPos1Full = true;
    lens1 = item.gameObject();
    StartCoroutine(Place(Ref<Moveable_AS>(&item)));
    // The 0.5 s matches the glide's duration in Place, so the stage ends about when the item comes
    // to rest.
    Invoke("FinishCollecting", 0.5, [] {
        if (auto manager = SceneManagerADM8::scnm8)
            manager->StageComplete(0);
    });
    GetComponent<Collider>()->SetEnabled(false);
    return true;
}

Routine LensBox::Place(Ref<Moveable_AS> item) {
    // In the case's own space: the case may still be on its way.
    auto glide = PoseBlend::MoveTo(item->transform(), PoseBlend::Of(*lensPos1, PoseBlend::Space::Local),
                                   {.duration = 0.5f, .rate = 5, .space = PoseBlend::Space::Local});
    co_await std::move(glide);
    // The item may have been destroyed while the glide was running.
    if (!item)
        co_return;
    item->myLocalPos = item->transform()->localPosition();
    item->isPlacedAlready = true;
}

void LensBox::OpenLenses() {
    if (!lens1)
        return;
    auto item = lens1->GetComponent<Moveable_AS>();
    // Undoes the locks set by Drop and Place so the item can be dragged again. isLensPos1Full
    // stays true, so Drop refuses to take the item back.
    item->isDropped = false;
    item->isInPlace = false;
    item->isPlacedAlready = false;
    item->seated = false;
    item->GetComponent<Collider>()->SetEnabled(true);
    lens1->SetLayer(0);
}
