/*
 * Fills, shuts, runs and reopens the mixer in two phases. The trigger callbacks gather dropped
 * items in objectsInside, and the item that reaches the authored count starts CloseLid, which
 * reports stage 0. Once the controller raises isMixStage, Update passes each frame to Mix, where
 * holding raises mixinRatio and the full ratio starts OpenLid, which reports stage 1. Both
 * routines report only after the lid has finished moving, so the next stage's set-up does not cut
 * into it.
 */
#include "game/mechanics/a_series/amech2/Mixer.h"

#include <algorithm>

#include "game/mechanics/a_series/amech2/SceneControllerAMech2.h"
#include "game/mechanics/shared/FillBarMCH2A.h"
#include "game/mechanics/shared/FingerClip.h"
#include "game/mechanics/shared/Movable.h"
#include "game/mechanics/shared/PoseBlend.h"
#include "game/services/HapticMngr.h"
#include "platform/base/Time.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"

using namespace platform;

Ref<Mixer> Mixer::mixer;

namespace {

const bool resetRegistered = (Engine::OnShutdown([] { Mixer::mixer = nullptr; }), true);

void Place(Transform& t, const GameObject& pose) {
    t.SetRotation(pose.transform()->rotation());
    t.SetPosition(pose.transform()->position());
}

} // namespace

void Mixer::Awake() {
    mixer = this;
}

void Mixer::Start() {
    initialPos = transform()->position();
}

void Mixer::Update() {
    auto level = SceneControllerAMech2::sceneController;
    if (level && level->isMixStage && !mixFinished)
        Mix();
}

void Mixer::Mix() {
    if (!Input::GetMouseButton(0)) {
        Rest();
        return;
    }
    if (FingerClip::PulseFrame(4))
        KUVO::HapticMngr::HapticMedium();
    // Letting go leaves mixinRatio as it is, so the next hold carries on from the same amount.
    mixinRatio = FingerClip::FillLinear(mixinRatio, 1, 1.2f);
    FillBarMCH2A::fillScr->FillImage(mixinRatio);
    buttonMesh->SetMaterial(buttonAcikMat);
    Place(*button, *buttonAcikPos);
    parlama->SetActive(true);
    // The offset is added to initialPos, not to the current position, so the shake cannot drift: x
    // and z stay within 0.005 either side and y rises by at most 0.01.
    transform()->SetPosition(initialPos + Vector3(Random::Range(-1.0f, 1.0f) * 0.005f,
                                                  Random::Range(0.0f, 1.0f) * 0.01f,
                                                  Random::Range(-1.0f, 1.0f) * 0.005f));
    if (mixinRatio < 1)
        return;
    mixinRatio = 1;
    // Set before OpenLid starts, so Update stops calling Mix and the routine starts once. Rest
    // must follow here, because no later Mix call would release the button.
    mixFinished = true;
    Rest();
    StartCoroutine(OpenLid());
}

void Mixer::Rest() {
    buttonMesh->SetMaterial(buttonKapaliMat);
    Place(*button, *buttonKapaliPos);
    transform()->SetPosition(initialPos);
    parlama->SetActive(false);
}

void Mixer::OnTriggerEnter(Collider& other) {
    if (auto item = other.GetComponent<Movable>())
        item->isInPlace = true;
}

void Mixer::OnTriggerExit(Collider& other) {
    if (auto item = other.GetComponent<Movable>())
        item->isInPlace = false;
}

void Mixer::OnTriggerStay(Collider& other) {
    auto item = other.GetComponent<Movable>();
    // An item still being carried through the trigger does not count. The test sits in the stay
    // callback because the drop can come after the item has entered.
    if (!item || !item->isDropped)
        return;
    Ref<Transform> t = item->transform();
    if (std::find(objectsInside.begin(), objectsInside.end(), t) != objectsInside.end())
        return;
    objectsInside.push_back(t);
    // The mixer owns it now: it is not sent back.
    item->seated = true;
    // The list only grows: the item that makes the count closes the lid.
    if (static_cast<int>(objectsInside.size()) == numberOfObjectsToPut)
        StartCoroutine(CloseLid());
}

Routine Mixer::CloseLid() {
    float a = 0;
    double timer = 0;
    while (timer <= 0.3) {
        timer += Time::deltaTime;
        // Each frame covers a share of the remaining angle, so the lid may stop short of -90; the
        // exact angle is set after the loop.
        a += (-90 - a) * PoseBlend::FrameFactor(5);
        kapak->SetLocalEulerAngles({a, 0, 0});
        co_await NextFrame{};
    }
    kapak->SetLocalEulerAngles({-90, 0, 0});
    co_await WaitForSeconds{0.2};
    for (auto& inside : objectsInside)
        if (inside)
            inside->gameObject()->SetActive(false);
    if (auto level = SceneControllerAMech2::sceneController)
        level->StageComplete(0);
}

Routine Mixer::OpenLid() {
    co_await WaitForSeconds{0.2};
    float a = -90;
    double timer = 0;
    while (timer <= 0.3) {
        timer += Time::deltaTime;
        a += (0 - a) * PoseBlend::FrameFactor(5);
        kapak->SetLocalEulerAngles({a, 0, 0});
        // The smoke starts about halfway through the 0.3 s opening, and the active check keeps it
        // to one start.
        if (timer >= 0.15 && !openingSmoke->activeSelf())
            openingSmoke->SetActive(true);
        co_await NextFrame{};
    }
    kapak->SetLocalEulerAngles({0, 0, 0});
    co_await WaitForSeconds{1};
    if (auto level = SceneControllerAMech2::sceneController)
        level->StageComplete(1);
}
