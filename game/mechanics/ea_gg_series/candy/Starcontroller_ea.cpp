/*
 * Carries the star with the finger and acts on what lies below it at release. OnMouseDown raises
 * Isray, Update moves the star and switches its fake shadow while that flag is up, and OnMouseUp
 * lowers it again. The home pose, the camera and the stage flag come from Eamanager_squid, which
 * stores the home position before enabling this component.
 */
#include "game/mechanics/ea_gg_series/candy/Starcontroller_ea.h"

#include "game/mechanics/ea_gg_series/candy/Eamanager_squid.h"
#include "game/services/HapticMngr.h"
#include "platform/base/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/tween/TransformTweens.h"

using namespace platform;

namespace {
Eamanager_squid& Level() {
    return *Eamanager_squid::ea_squid;
}
} // namespace

Starcontroller_ea::Starcontroller_ea() {
    hint.period = 2;
    // Looks the level up when called, so construction needs no live ea_squid; OnEnable does.
    hint.running = [] { return Level().Stage2; };
    hint.fingerDown = [this] { return Isray; };
}

void Starcontroller_ea::OnEnable() {
    hint.hint = Level().Tutorial2;
    hint.Begin(2);
}

// The ray runs 5 units along the star's own down axis, so its rotation matters. `hit` is left
// untouched on a miss.
bool Starcontroller_ea::Below(GameObject*& hit) const {
    RaycastHit below;
    if (!Physics::Raycast(transform()->position(), -transform()->up(), below, 5))
        return false;
    hit = below.gameObject();
    return true;
}

void Starcontroller_ea::OnMouseDown() {
    // Off while carried, so that the finger's ray meets what is behind the star and not the star
    // itself; OnMouseUp switches it back on.
    GetComponent<Collider>()->SetEnabled(false);
    Isray = true;
    IsTutorial = hint.Istutorial;
    hint.Pressed();
}

void Starcontroller_ea::Update() {
    if (!Isray)
        return;
    GameObject* under = nullptr;
    if (Below(under))
        Level().Starobj_fakeShadow->gameObject()->SetActive(under->name() == "Star_trigger");
    RaycastHit hit;
    if (Physics::Raycast(Level().Cam->ScreenPointToRay(Input::mousePosition()), hit, 10))
        transform()->SetPosition(Vec3::MoveTowards(transform()->position(), hit.point + Vector3(0, 0.5f, 0),
                                                   8 * static_cast<float>(Time::fixedDeltaTime)));
}

void Starcontroller_ea::OnMouseUp() {
    GameObject* under = nullptr;
    if (Below(under)) {
        if (under->name() == "Star_trigger") {
            // Stage2 is false before the second stage starts and again once its finish has begun;
            // a release over the tin then does nothing.
            if (Level().Stage2) {
                KUVO::HapticMngr::HapticMedium();
                Level().Stage2_FINISH();
            }
        } else {
            DOMove(transform(), Level().Startobj_firstposition, 0.3f);
            DORotate(transform(), Level().Startobj_firsteular, 0.3f);
        }
    }
    GetComponent<Collider>()->SetEnabled(true);
    Isray = false;
}
