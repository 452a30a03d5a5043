/*
 * Polls two bound callbacks each frame to aim the eye, and starts a single delayed close when the
 * work is finished.
 */
#include "game/mechanics/shared/GozTakip.h"

#include "platform/engine/GameObject.h"
#include "platform/render/Renderer.h"

using namespace platform;

void GozTakip::Update() {
    if (toolOnEye && toolOnEye())
        transform()->LookAt(*target);
    else
        transform()->SetForward(Vec3::back);
    if (!finished || !finished() || once)
        return;
    // Set before the delay starts, because `finished` can stay true for many frames and each would
    // queue another close.
    once = true;
    Invoke("CloseGoz", 0.2, [this] { CloseGoz(); });
}

void GozTakip::CloseGoz() {
    transform()->SetForward(Vec3::back);
    if (Transform* parent = transform()->parent())
        if (auto renderer = parent->gameObject()->GetComponent<Renderer>(); renderer && !renderer->enabled())
            renderer->SetEnabled(true);
    gameObject()->SetActive(false);
}
