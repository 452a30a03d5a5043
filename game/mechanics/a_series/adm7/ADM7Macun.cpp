/*
 * Turns the finger's upward drag into playback speed for the tube's squeeze clip and, near its
 * end, asks SceneManagerADM7 to move on to the cap. The trigger callbacks then serve as a drop
 * zone: a held cap is marked as in place, and once the finger is up it is locked and KapakKapat
 * starts the seating.
 */
#include "game/mechanics/a_series/adm7/ADM7Macun.h"

#include "game/mechanics/a_series/adm7/SceneManagerADM7.h"
#include "game/mechanics/shared/ADM7Movable.h"
#include "game/mechanics/shared/ADM7TouchController.h"
#include "game/mechanics/shared/FingerClip.h"
#include "game/services/HapticMngr.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"

using namespace platform;

void ADM7Macun::OnEnable() {
    anim = GetComponent<Animation>();
    FingerClip::State(*anim).speed = 0;
    speed_ = 0;
    isMacunAtLast = false;
}

void ADM7Macun::Update() {
    if (!SceneManagerADM7::scnManager->isGameStarted)
        return;
    auto& clip = FingerClip::State(*anim);
    // isMacunAtLast is set before the call is queued, so the hand-over is scheduled once per
    // enable. The 0.2 s lets the speeded-up rest of the clip run before the tube slides off.
    if (clip.normalizedTime() >= 0.68 && !isMacunAtLast) {
        isMacunAtLast = true;
        Invoke("FinLevelGecis", 0.2, [] { SceneManagerADM7::scnManager->FinLevelGecis(); });
    }
    // Past the end of the squeeze the rest of the clip plays out quickly, whatever the finger does.
    if (isMacunAtLast) {
        clip.speed = 5;
        return;
    }
    speed_ = FingerClip::ADM7Squeeze(speed_, Input::GetMouseButton(0), ADM7TouchController::touchADM7->diff.y);
    clip.speed = speed_;
    if (speed_ > 0 && FingerClip::PulseFrame(3))
        KUVO::HapticMngr::HapticMedium();
}

void ADM7Macun::OnTriggerEnter(Collider& other) {
    OnTriggerStay(other);
}

void ADM7Macun::OnTriggerStay(Collider& other) {
    auto cap = other.GetComponent<ADM7Movable>();
    if (!cap || cap->isDropped)
        return;
    auto manager = SceneManagerADM7::scnManager;
    if (Input::GetMouseButton(0)) {
        if (manager->Holds(*cap))
            cap->isInPlace = true;
        return;
    }
    // Only the cap the player carried in and let go here drops; one gliding back through the mouth passes.
    if (!cap->isInPlace || !(manager->Holds(*cap) || manager->letGo == cap))
        return;
    // From here later Stay calls return early, and OnTriggerExit no longer clears isInPlace while
    // the cap slides onto the mouth.
    cap->isDropped = true;
    cap->seated = true;
    manager->KapakKapat();
    GetComponent<Collider>()->SetEnabled(false);
}

void ADM7Macun::OnTriggerExit(Collider& other) {
    if (auto cap = other.GetComponent<ADM7Movable>(); cap && !cap->isDropped)
        cap->isInPlace = false;
}
