/*
 * Drives the cloth through its rigidbody and turns trigger contacts into a wiped count, which
 * fills the shared bar and finally fires `cleaned`. Start settles the total before Update divides
 * by it.
 */
#include "game/mechanics/shared/Ortu.h"

#include "game/mechanics/shared/CleanObjects.h"
#include "game/mechanics/shared/FillBarAMCH1.h"
#include "game/mechanics/shared/FingerClip.h"
#include "game/services/HapticMngr.h"
#include "platform/base/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

using namespace platform;

void Ortu::Start() {
    if (noToBeCleaned == 0)
        noToBeCleaned = DefaultToBeCleaned;
    if (isADM11)
        firstPos = transform()->position();
}

void Ortu::Update() {
    // The cloth covers at most 20 units per second, so 0.4 units in a 0.02 s frame.
    Vector3 next = Vec3::MoveTowards(transform()->position(), ortuTakipTarget->position(),
                                     20 * static_cast<float>(Time::deltaTime));
    // An ADM11 cloth slides on a horizontal plane.
    if (isADM11)
        next.y = firstPos.y;
    GetComponent<Rigidbody>()->MovePosition(next);
    float n = static_cast<float>(noToBeCleaned);
    // With N = 75 and 30 spots wiped this is 1 − 45/75 = 0.4 of the bar.
    FillBarAMCH1::fillScr->FillImage(1 - (n - static_cast<float>(cleanedNo)) / n);
    if (Input::GetMouseButton(0) && FingerClip::PulseFrame(10))
        KUVO::HapticMngr::HapticMedium();
}

void Ortu::OnTriggerEnter(Collider& other) {
    if (!other.gameObject()->GetComponent<CleanObjects>())
        return;
    // A spot counts once.
    other.SetEnabled(false);
    ++cleanedNo;
    // Testing for equality keeps spots wiped beyond N from ending the level again.
    if (cleanedNo != noToBeCleaned)
        return;
    FillBarAMCH1::fillScr->CloseFillImage();
    cleaned.Invoke();
}
