// The garbage-sorting type of GlobalMechanicManager_GG: each item carried to its own container.
#include "game/mechanics/ea_gg_series/gg/BoxesGarbage.h"
#include "game/mechanics/ea_gg_series/gg/GlobalMechanicManager_GG.h"
#include "game/mechanics/ea_gg_series/gg/ObjectHolder.h"
#include "platform/base/Time.h"
#include "platform/input/Input.h"

using namespace platform;

// While the button is held, GarbageFrame casts one pointer ray twice: against the background mask
// to place the held item, then against the objects mask to pick one up when nothing is held.
// Release hands the item to its ObjectHolder, and CheckFinis counts items until the count equals
// AllObjects. GarbageStageStart raises isGarbageStageStarted, without which GarbageFrame does
// nothing.
void GlobalMechanicManager_GG::GarbageStageStart() {
    if (garbageStageIndex != 0)
        return;
    tutorialManagerGarbage->ShowTutorial();
    CamStep(camforGarbage, camposesGarbage, 0, 0.3f);
    isGarbageStageStarted = true;
}

void GlobalMechanicManager_GG::GarbageFrame() {
    if (!isGarbageStageStarted)
        return;
    Vector3 pointer = Input::mousePosition();
    if (Input::GetMouseButton(0)) {
        rayBG = myCamforGarbage->ScreenPointToRay(pointer);
        if (Physics::Raycast(rayBG, hitBG, Physics::Infinity, maskforGarbageBG))
            hittedBGPos = hitBG.point;
        if (currentHoldedObject) {
            Transform* item = currentHoldedObject->transform();
            // The height comes from the pose saved at pick-up, so the item rides one unit above
            // where it lay. If the background ray misses, the last hit point still serves as
            // target.
            Vector3 target{hittedBGPos.x, initialObjectTransform.y + 1, hittedBGPos.z};
            // With a fixed step of 0.02 the factor is 50 * 0.02 = 1 and the item lands on the
            // target at once; shorter steps make it ease.
            float k = Mathf::Clamp01(50 * static_cast<float>(Time::fixedDeltaTime));
            Vector3 at = Vec3::Lerp(item->position(), target, k);
            if (at.x <= leftedge->position().x)
                at.x = leftedge->position().x;
            if (at.x >= rightedge->position().x)
                at.x = rightedge->position().x;
            if (at.z >= topedge->position().z)
                at.z = topedge->position().z;
            if (at.z <= downedge->position().z)
                at.z = downedge->position().z;
            item->SetPosition(at);
        }
        ray = rayBG;
        // Picking up comes after the move, so a new item first follows the pointer on the next
        // frame.
        if (Physics::Raycast(ray, hit, Physics::Infinity, maskforGarbageObjects) && !currentHoldedObject) {
            if (auto holder = hit.collider->gameObject()->GetComponent<ObjectHolder>()) {
                currentHoldedObject = holder->gameObject();
                holder->active = true;
                initialObjectTransform = holder->transform()->position();
            }
        }
    }
    if (Input::GetMouseButtonUp(0) && currentHoldedObject)
        currentHoldedObject->GetComponent<ObjectHolder>()->CheckMySituation();
}

void GlobalMechanicManager_GG::CheckFinis() {
    puttedcount += 1;
    if (puttedcount == static_cast<int>(AllObjects.size())) {
        EndStage(0);
        isGarbageStageStarted = false;
    }
    // Runs after each counted item, not just the last.
    CloseAllBoxes();
}

void GlobalMechanicManager_GG::CloseAllBoxes() {
    for (const auto& container : {cop, kutu}) {
        auto box = container->GetComponent<BoxesGarbage>();
        box->CloseMyHightLights();
        box->KapakKapat();
    }
}
