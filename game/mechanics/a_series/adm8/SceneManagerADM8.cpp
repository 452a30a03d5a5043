/*
 * Drives a three-stage level in which an item goes from the eye into the case, gets cleaned, and
 * returns to the eye; isKirpikLevel switches between the lens and the lash variant. StageStart
 * moves camera and props with delayed calls, whose arrivals set the flags that Update, the drag
 * gate and the hints read. Released items pass through drag->drop to LensBox or GozPos, which
 * report back through scnm8 with StageComplete(0) or LensPlaced. Stage 1 has no dragging:
 * dokumRatio grows from the finger until CleaningDone.
 */
#include "game/mechanics/a_series/adm8/SceneManagerADM8.h"

#include <utility>

#include "game/flow/KUVO_SceneManager.h"
#include "game/mechanics/a_series/adm8/GozPos.h"
#include "game/mechanics/a_series/adm8/LensBox.h"
#include "game/mechanics/shared/FingerClip.h"
#include "game/mechanics/shared/MovePlane_AS.h"
#include "game/mechanics/shared/Moveable_AS.h"
#include "game/mechanics/shared/PoseBlend.h"
#include "game/mechanics/shared/TouchControllerADM9.h"
#include "game/services/HapticMngr.h"
#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/base/Time.h"
#include "platform/engine/Engine.h"
#include "platform/engine/QualitySettings.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"

using namespace platform;

Ref<SceneManagerADM8> SceneManagerADM8::scnm8;

namespace {

const bool resetRegistered = (Engine::OnShutdown([] { SceneManagerADM8::scnm8 = nullptr; }), true);

} // namespace

void SceneManagerADM8::Awake() {
    scnm8 = this;
    drag->Use<Moveable_AS, MovePlane_AS>();
    drag->myCamera = myCamera;
    drag->options.holdOffset = Vec3::up * 0.07f;
    drag->options.keepDropped = true;
    drag->options.glidePulseEvery = 10;
    // isOnFaceFirst is set when the camera first reaches the face view and is not cleared here, so
    // the gate is still open for stage 2.
    drag->options.gate = [this] { return isOnFaceFirst; };
    // Stage 0 drops into the case, stage 2 onto the eye; anywhere else the lens glides back.
    drag->drop = [this](MovableItem& item) {
        auto& lens = static_cast<Moveable_AS&>(item);
        // Until AdjustLenses sets isOnFaceSecond the case is the target, and the StageIndex test
        // turns down drops made after stage 0.
        if (!isOnFaceSecond)
            return StageIndex == 0 && lensBox->Drop(lens);
        return gozPos->Drop(lens);
    };
    if (isKirpikLevel)
        LashOptions();
}

void SceneManagerADM8::LashOptions() {
    // Up × 0.06 − forward × 0.03, eased while carried out; the pick clip lifts the lash before it follows.
    drag->options.holdOffset = Vec3::up * 0.06f - Vec3::forward * 0.03f;
    drag->options.holdRate = 20;
    drag->options.holdStill = [this](MovableItem& item) {
        // The lift clip sits on the second child, so an item with fewer than two children has none
        // to wait for and follows the finger at once.
        if (isOnFaceSecond || item.transform()->childCount() < 2)
            return false;
        auto clip = item.transform()->GetChild(1)->gameObject()->GetComponent<Animation>();
        return clip && clip->isPlaying();
    };
    drag->options.onPick = [this](MovableItem& item) {
        if (!isOnFaceSecond)
            PlayClips(item, 10);
    };
    drag->options.onRelease = [this](MovableItem& item, bool taken) {
        // Plays the clips backward in two cases: a lash missed in stage 0 (false == false) and one
        // seated on the eye in stage 2 (true == true). A lash taken by the case, or missed in
        // stage 2, keeps its pose.
        if (isOnFaceSecond == taken)
            PlayClips(item, -5);
    };
}

void SceneManagerADM8::PlayClips(MovableItem& item, float speed) {
    for (auto& player : item.gameObject()->GetComponentsInChildren<Animation>()) {
        FingerClip::State(*player).speed = speed;
        player->Play();
    }
}

void SceneManagerADM8::OnEnable() {
    KUVO_SceneManager::_instance->stageStart.Add(this, &SceneManagerADM8::StageStart);
    QualitySettings::shadowDistance = 2;
    if (isKirpikLevel) {
        // Speed 0 keeps the comb clip where it is until Combing gives it a speed, even though
        // stage 1 calls Play as soon as the object is shown.
        FingerClip::State(*kirpikAnim->GetComponent<Animation>()).speed = 0;
        kirpikAnim->SetActive(false);
    }
}

void SceneManagerADM8::OnDisable() {
    if (auto manager = KUVO_SceneManager::_instance)
        manager->stageStart.Remove(this, &SceneManagerADM8::StageStart);
}

void SceneManagerADM8::StageStart() {
    idle.tutorialTimer = 60;
    auto eyes = character->GetComponent<Animator>();
    if (StageIndex == 0) {
        CameraPosGec(cameraFacePosFirst, 12, 0.5f);
        // The eyes reference is captured by value because both delayed calls run after StageStart
        // has returned. The face move starts about 2.6 s in (0.6 + 2) and lasts 1 s, so dragging
        // opens at about 3.6 s.
        Invoke("StageBasladiFirst", 0.6, [this, eyes] {
            eyes->SetEnabled(true);
            Invoke("GameStartDelayed", 2, [this, eyes] {
                if (!isKirpikLevel)
                    eyes->SetBool("GozAc", true);
                CameraPosGec(cameraFacePos, 6, 1);
            });
        });
    } else if (StageIndex == 1) {
        if (isKirpikLevel) {
            if (!kirpikAnim->activeSelf())
                kirpikAnim->SetActive(true);
            kirpikAnim->GetComponent<Animation>()->Play();
            kirpikCekilen->SetActive(false);
        } else {
            eyes->SetBool("GozKapat", true);
        }
        Move(lensBox->transform(), lensBoxTablePos);
        // isSolutionOnPose is set on arrival, about 1 s into the stage (0.5 s delay and 0.5 s
        // move). Before that, Update does not run Cleaning or Combing, so an early press adds no
        // progress.
        Invoke("SolutionBoxDokumPosGec", 0.5,
               [this] { Move(solutionBox, solutionBoxDokumPos, [this] { isSolutionOnPose = true; }); });
        CameraPosGec(cameraTablePos, 6, 1);
    } else if (StageIndex == 2) {
        CameraPosGec(cameraFacePos, 6, 1);
        Move(lensBox->transform(), lensBoxFacePos);
        if (isKirpikLevel) {
            kirpikAnim->SetActive(false);
            kirpikCekilen->SetActive(true);
            kirpikCekilen->transform()->GetChild(0)->gameObject()->SetActive(false);
            if (auto body = lensBox->GetComponent<Rigidbody>())
                DestroyImmediate(body.Get());
            lensBox->GetComponent<Collider>()->SetEnabled(false);
        } else {
            eyes->SetBool("GozAc2", true);
        }
        // The delay equals the duration of Move, so the case has reached the face before the item
        // is freed. Setting isOnFaceSecond sends drops to the eye and stops KeepInCase from
        // holding the item in its slot.
        Invoke("AdjustLenses", 0.5, [this] {
            isOnFaceSecond = true;
            // Put back, the item faces the surface under it; a missed lash goes back into its slot.
            drag->options.faceNormal = true;
            if (isKirpikLevel) {
                drag->options.holdRate = 0;
                drag->options.returnPose = lensBox->lensPos1;
            }
            lensBox->OpenLenses();
            if (isKirpikLevel && lensBox->lens1)
                lensBox->lens1->transform()->GetChild(1)->GetChild(1)->gameObject()->SetActive(false);
        });
    }
}

void SceneManagerADM8::StageComplete(int stage) {
    // Callers name the stage they finished because they arrive through delayed calls, and
    // StageIndex is read at that later moment.
    stageGuard.Complete(StageIndex, stage);
}

void SceneManagerADM8::Update() {
    if (Input::GetKeyDown(KeyCode::N))
        StageStart();
    if (isKirpikLevel)
        KirpikLevelStuff();
    else
        LensLevelStuff();
    KeepInCase();
    TutorialAyarla();
}

void SceneManagerADM8::LensLevelStuff() {
    if (isSolutionOnPose && !isDokumFin)
        Cleaning();
    if (!isOnFaceSecond)
        return;
    // The lens is picked from the case, not the case itself.
    if (auto box = lensBox->GetComponent<Collider>(); box && box->enabled())
        box->SetEnabled(false);
    if (auto body = lensBox->GetComponent<Rigidbody>())
        DestroyImmediate(body.Get());
}

void SceneManagerADM8::Cleaning() {
    if (!fillBarParent->activeSelf())
        fillBarParent->SetActive(true);
    fillBar->SetFillAmount(dokumRatio);
    if (Input::GetMouseButton(0)) {
        PoseBlend::Toward(*solutionBox, *solutionDokerken, 40);
        dokumRatio = FingerClip::FillLinear(dokumRatio, 0.8f, 1);
        lensWater->SetLocalScale(Vector3(dokumRatio));
        // The particles start on the tenth held frame in a row, which gives the bottle time to
        // tilt. Releasing resets the count but keeps dokumRatio, so progress is not lost.
        if (++counterSolutionParticle >= 10)
            Particles(true);
    } else {
        PoseBlend::Toward(*solutionBox, *solutionBoxDokumPos, 20);
        counterSolutionParticle = 0;
        Particles(false);
    }
    if (dokumRatio >= 0.96f)
        CleaningDone();
}

void SceneManagerADM8::KirpikLevelStuff() {
    Blink();
    if (isSolutionOnPose && !isDokumFin)
        Combing();
}

void SceneManagerADM8::Combing() {
    if (!fillBarParent->activeSelf())
        fillBarParent->SetActive(true);
    fillBar->SetFillAmount(dokumRatio);
    if (!kirpikTemizlemeTarak->activeSelf())
        kirpikTemizlemeTarak->SetActive(true);
    auto& comb = FingerClip::State(*kirpikAnim->GetComponent<Animation>());
    // Progress is read back from the clip, so the bar shows how far the combing has played and not
    // how far the finger has moved.
    dokumRatio = static_cast<float>(comb.normalizedTime());
    bool held = Input::GetMouseButton(0);
    auto delta = TouchControllerADM9::touchADM9;
    float diffY = delta ? delta->diff.y : 0;
    // A downward drag combs; a finger held still keeps the last speed.
    if (held && diffY < 0 && FingerClip::PulseFrame(4))
        KUVO::HapticMngr::HapticMedium();
    comb.speed = FingerClip::KeepLast(comb.speed, held, diffY, -5, 6);
    if (dokumRatio >= CombEnd)
        CleaningDone();
}

void SceneManagerADM8::CleaningDone() {
    dokumRatio = 1;
    fillBar->SetFillAmount(1);
    // Stops Cleaning and Combing from running again, so the stage end in DokumFinMove is queued
    // once.
    isDokumFin = true;
    DokumFinMove();
    Particles(false);
}

void SceneManagerADM8::Blink() {
    if (!isOnFaceFirst || !drag->holdedObj)
        return;
    auto lash = drag->holdedObj->GetComponent<Moveable_AS>();
    if (!lash || lash->colorChangeFin)
        return;
    // Counts frames in which this lash is held, so letting go pauses the blinking and the next
    // pick resumes it. At 60 frames per second the 180 frames take 3 s; frame 181 sets plain black
    // and colorChangeFin ends it for this lash.
    lash->timer += 1;
    bool done = lash->timer > 180;
    // White on frames 1-30, black on 31-60, and so on.
    Color to = static_cast<int>((lash->timer - 1) / 30) % 2 == 0 ? Color::white() : Color::black();
    // At 60 frames per second a step covers about a sixth of the remaining colour difference. The
    // clamp makes a frame of 0.1 s or longer land on the target colour without passing it.
    float k = Mathf::Clamp01(static_cast<float>(Time::deltaTime) * 10);
    for (auto& renderer : lash->gameObject()->GetComponentsInChildren<Renderer>())
        for (auto& material : renderer->materials())
            material->SetColor(done ? Color::black() : Color::Lerp(material->color(), to, k));
    lash->colorChangeFin = done;
}

void SceneManagerADM8::DokumFinMove() {
    // The wait matches the bottle's 0.5 s trip back to the table, which starts in the same call.
    Invoke("StageComplete", 0.5, [this] { StageComplete(1); });
    fillBarParent->SetActive(false);
    Move(solutionBox, solutionBoxMasaPos);
}

void SceneManagerADM8::Particles(bool on) {
    if (auto system = lensSolutionParticle->GetComponent<ParticleSystem>())
        system->emission.enabled = on;
}

void SceneManagerADM8::KeepInCase() {
    if (isOnFaceSecond || !lensBox->lens1)
        return;
    auto lens = lensBox->lens1->GetComponent<Moveable_AS>();
    // Rewriting the recorded local position each frame keeps the item in its slot while the case
    // travels, even if its rigidbody would shift it. It waits for isPlacedAlready so that it does
    // not fight the glide in LensBox::Place.
    if (lens && lens->isPlacedAlready)
        lens->transform()->SetLocalPosition(lens->myLocalPos);
}

// Called by GozPos::Place after its glide. Hiding the case also rules out hint 2, and the stage
// ends after 1 s, the length of the camera's final move.
void SceneManagerADM8::LensPlaced() {
    lensBox->gameObject()->SetActive(false);
    CameraFinPosGel();
    Invoke("CameraFinPosGel", 1, [this] { CameraFinPosGel(); });
    Invoke("FinishTheGame", 1, [this] { StageComplete(2); });
}

void SceneManagerADM8::CameraFinPosGel() {
    isLevelFinTut = true;
    character->GetComponent<Animator>()->SetBool(isKirpikLevel ? "KirpikFin" : "Finish", true);
    CameraPosGec(cameraEndPos, 6, 1);
}

void SceneManagerADM8::CameraPosGec(Ref<Transform> target, float speed, float time) {
    // Stages 0 and 2 both travel to cameraFacePos, but the first arrival alone brings the case
    // over and opens dragging. In stage 2 isOnFaceFirst is already true, and StageStart moves the
    // case itself.
    bool toFace = target == cameraFacePos;
    auto then = [this, toFace] {
        if (!toFace || isOnFaceFirst)
            return;
        Move(lensBox->transform(), lensBoxFacePos);
        isOnFaceFirst = true;
    };
    StartCoroutine(
        PoseBlend::MoveTo(myCamera->transform(), PoseBlend::Of(*target), {.duration = time, .rate = speed}, {}, then));
}

// The 0.5 s here is what the delays before AdjustLenses and the end of stage 1 are timed to;
// change them together.
void SceneManagerADM8::Move(Ref<Transform> mover, Ref<Transform> target, std::function<void()> then) {
    StartCoroutine(PoseBlend::MoveTo(std::move(mover), PoseBlend::Of(*target), {.duration = 0.5f, .rate = 10}, {},
                                     std::move(then)));
}

void SceneManagerADM8::TutorialAyarla() {
    // Checked before the idle count, so the hints are finished whether or not the finger is down.
    if (isLevelFinTut) {
        idle.Finish();
        return;
    }
    if (!idle.Count(Input::GetMouseButton(0)))
        return;
    // Each hint waits for the flag that opens its stage's input. While camera and props are still
    // travelling none of the cases holds, and the hint is closed.
    if (StageIndex == 0 && isOnFaceFirst)
        idle.Show(0, StageIndex);
    else if (StageIndex == 1 && isSolutionOnPose)
        idle.Show(1, StageIndex);
    else if (StageIndex == 2 && isOnFaceSecond && lensBox->gameObject()->activeSelf())
        idle.Show(2, StageIndex);
    else
        idle.Close();
}
