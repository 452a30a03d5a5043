/*
 * Drags the new pane and snaps it into the frame. A press that hits the pane sets Ismove, held
 * frames then ease it toward the surface under the pointer, and coming within SnapDistance hands
 * over to Toplace, whose move tween ends the stage. Nothing here clears placing_, so Update
 * ignores input from the snap onwards.
 */
#include "game/mechanics/ea_gg_series/glass_repair/Newglass_ea.h"

#include <algorithm>

#include "game/mechanics/ea_gg_series/glass_repair/Eamanager.h"
#include "game/services/HapticMngr.h"
#include "platform/base/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/tween/TransformTweens.h"

using namespace platform;

Newglass_ea::Newglass_ea() {
    hint.running = [] { return Eamanager::ea && Eamanager::ea->Stage4; };
    hint.fingerDown = [this] { return click; };
}

void Newglass_ea::OnEnable() {
    if (started_)
        return;
    started_ = true;
    if (auto manager = Eamanager::ea) {
        hint.hint = manager->Tutorial4;
        hint.period = manager->TutorialTime;
    }
    hint.Begin(3);
}

void Newglass_ea::Update() {
    auto manager = Eamanager::ea;
    if (!manager || !manager->Cam || placing_)
        return;
    Ray ray = manager->Cam->ScreenPointToRay(Input::mousePosition());
    auto own = gameObject()->GetComponent<BoxCollider>();
    if (Input::GetMouseButtonDown(0) && own && own->enabled()) {
        RaycastHit hit;
        if (Physics::Raycast(ray, hit) && hit.gameObject() == gameObject()) {
            Ismove = true;
            // With its own collider off, the pane cannot block the drag ray. Ismove survives a
            // release, so a later hold resumes the drag without hitting the pane again.
            own->SetEnabled(false);
        }
    }
    if (!Input::GetMouseButton(0)) {
        click = false;
        return;
    }
    click = true;
    hint.Pressed();
    if (!Ismove)
        return;
    RaycastHit hit;
    if (Physics::Raycast(ray, hit, 10, Stage3Mask.value)) {
        Vector3 to{hit.point.x, hit.point.y + 0.3f, hit.point.z};
        // Each frame covers a fixed share of the remaining gap, 0.14 at a 0.02 s step, so the pane
        // slows as it nears the point; the clamp prevents overshoot.
        float t = std::clamp(7 * static_cast<float>(Time::fixedDeltaTime), 0.0f, 1.0f);
        transform()->SetPosition(Vec3::Lerp(transform()->position(), to, t));
    }
    if (Vec3::Distance(transform()->position(), manager->Glass->position()) < SnapDistance) {
        Ismove = false;
        // Set before the delayed call, so Update cannot queue Toplace again during the 0.1 s wait.
        placing_ = true;
        Ref<Newglass_ea> self(this);
        Invoke("Toplace", 0.1, [self] { self->Toplace(); });
    }
}

void Newglass_ea::Toplace() {
    auto manager = Eamanager::ea;
    if (!manager)
        return;
    KUVO::HapticMngr::HapticMedium();
    if (manager->Trailobj)
        manager->Trailobj->SetActive(false);
    Transform* pane = transform();
    // Parenting comes first because the tweens below aim at a zero local pose, which then means
    // the frame's own pose.
    pane->SetParent(manager->Glass.Get());
    DOLocalRotate(pane, Vec3::zero, 0.4f);
    DOScale(pane, Vector3{0.99f, 3.1f, 0.99f}, 0.11f);
    Ref<Newglass_ea> self(this);
    DOLocalMove(pane, Vec3::zero, 0.4f).OnComplete([self] {
        if (!self)
            return;
        DOPunchRotation(self->transform(), {5, 0, 0}, 0.5f, 16, 19);
        self->hint.Stop();
        if (auto level = Eamanager::ea)
            level->Stage4_FINISH();
    });
}
