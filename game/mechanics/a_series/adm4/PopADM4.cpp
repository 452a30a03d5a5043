/*
 * Pops one cell on a tap: the content is released to physics, the cell takes its popped pose and
 * material, and the manager counts it.
 */
#include "game/mechanics/a_series/adm4/PopADM4.h"

#include "game/mechanics/a_series/adm4/SceneManagerADM4.h"
#include "game/services/HapticMngr.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Renderer.h"

using namespace platform;

void PopADM4::OnMouseDown() {
    auto manager = SceneManagerADM4::scmngradm4;
    // isPopped keeps the count at one per cell, and also stops a second tap from taking another
    // first child once the content has left.
    if (!manager->isGameStarted || manager->isPopEnded || isPopped)
        return;
    Transform* content = transform()->GetChild(0);
    content->gameObject()->GetComponent<Collider>()->SetEnabled(true);
    content->gameObject()->AddComponent<Rigidbody>();
    content->SetPosition(content->position() + Vec3::up * 0.03f);
    transform()->SetLocalPosition(referancePop->localPosition());
    transform()->SetLocalRotation(referancePop->localRotation());
    // Done after the cell's pose change, so the content follows the cell into that pose before it
    // is detached.
    content->SetParent(manager->parentTarget.Get(), true);
    GetComponent<Renderer>()->SetMaterial(manager->poppedMaterial);
    isPopped = true;
    manager->CellPopped();
    KUVO::HapticMngr::HapticMedium();
}
