/*
 * Plays the brushing clip and dust while the finger is down, and counts the dirt pieces the
 * brush's trigger meets. Update turns that count into the fill bar's level; the last needed piece
 * ends the cleaning through SceneManagerADM5.
 */
#include "game/mechanics/a_series/adm5/FircaADM5.h"

#include "game/mechanics/a_series/adm5/SceneManagerADM5.h"
#include "game/mechanics/shared/ADM5FillBar.h"
#include "game/mechanics/shared/FingerClip.h"
#include "game/services/HapticMngr.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"

using namespace platform;

void FircaADM5::Start() {
    cleanedNo = 0;
}

void FircaADM5::FircaSec(GameObject& tool) {
    myAnim = tool.GetComponent<Animation>();
    // Stands still until Update sees the finger down.
    FingerClip::State(*myAnim).speed = 0;
}

// Met pieces are deactivated, not removed, so the total stays constant: 45 children give 40 to
// clean.
int FircaADM5::PiecesToClean() const {
    return cleanChecker->childCount() - 5;
}

void FircaADM5::SetDust(bool on) {
    particleToz->GetComponent<ParticleSystem>()->emission.enabled = on;
}

void FircaADM5::Update() {
    if (!SceneManagerADM5::sceneManager5->isGameStarted)
        return;
    bool held = Input::GetMouseButton(0);
    if (held && FingerClip::PulseFrame(4))
        KUVO::HapticMngr::HapticMedium();
    FingerClip::State(*myAnim).speed = held ? 3.0f : 0.0f;
    SetDust(held);
    // The factor 1.1 lets the target pass full a little early: with 40 pieces, at the 37th.
    float progress = static_cast<float>(cleanedNo) / static_cast<float>(PiecesToClean()) * 1.1f;
    ratio = FingerClip::Fill(ratio, progress, 10);
    ADM5FillBar::fillBarScr->Fill(ratio);
}

void FircaADM5::OnDisable() {
    KUVO::HapticMngr::StopRegularHaptic();
}

void FircaADM5::OnTriggerEnter(Collider& other) {
    if (other.transform()->parent() != cleanChecker.Get())
        return;
    other.gameObject()->SetActive(false);
    cleanedNo += 1;
    // Equality: pieces met in the same physics step after the last one end nothing again.
    if (cleanedNo != PiecesToClean())
        return;
    SetDust(false);
    ADM5FillBar::fillBarScr->CloseFillBar();
    SceneManagerADM5::sceneManager5->CleanFinish();
    gameObject()->SetActive(false);
    // Update stops with the object, so the bar is filled here directly.
    ADM5FillBar::fillBarScr->Fill(1);
}
