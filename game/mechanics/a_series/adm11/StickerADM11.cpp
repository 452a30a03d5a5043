/*
 * Plays a sticker's peel clip by finger movement: the mouse events set canPull, and Update
 * combines it with pointer motion into the clip's speed. At 95% of the clip the sticker flies off,
 * then reports to the level manager and deactivates itself.
 */
#include "game/mechanics/a_series/adm11/StickerADM11.h"

#include "game/mechanics/a_series/adm11/SceneManagerADM11.h"
#include "game/mechanics/shared/FingerClip.h"
#include "platform/base/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"

using namespace platform;

void StickerADM11::Start() {
    FingerClip::State(*animObje).speed = 0;
}

void StickerADM11::OnMouseDrag() {
    canPull = true;
}

void StickerADM11::OnMouseUp() {
    canPull = false;
}

void StickerADM11::Update() {
    if (!SceneManagerADM11::scmn11->isGameStarted)
        return;
    Vector3 pointer = Input::mousePosition();
    // Compared with the last position read, so a finger resting on the sticker pauses the peel.
    isDragging = pointer != oldPos;
    oldPos = pointer;
    if (isFinPulling) {
        Vector3 flight = transform()->forward() + Vec3::up * 0.5f;
        transform()->SetPosition(transform()->position() + flight * static_cast<float>(Time::deltaTime) * 5.0f);
        return;
    }
    auto& clip = FingerClip::State(*animObje);
    clip.speed = isDragging && canPull ? 2.0f : 0.0f;
    if (clip.normalizedTime() < 0.95)
        return;
    // From the next frame Update returns in the flight branch, so the report is scheduled once;
    // the flight lasts the 0.3 s until it fires.
    isFinPulling = true;
    Invoke("Pulled", 0.3, [this] {
        SceneManagerADM11::scmn11->StickerPulled();
        gameObject()->SetActive(false);
    });
}
