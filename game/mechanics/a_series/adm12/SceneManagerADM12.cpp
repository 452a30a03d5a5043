/*
 * Runs a three-stage level: pouring, emptying and brushing. StageStart plays the camera and prop
 * moves for the current stage, and its delayed calls raise a started flag; Update then runs the
 * matching step, Pour, Empty or Brush, until that step's finished flag is set. The first two steps
 * detect their own end from a fill ratio or a clip position, while brushing ends on the cloth's
 * cleaned event. All of them close their stage through End, and the shared fill bar is opened
 * afresh for each stage.
 */
#include "game/mechanics/a_series/adm12/SceneManagerADM12.h"

#include <string>
#include <utility>

#include "game/flow/KUVO_SceneManager.h"
#include "game/mechanics/a_series/adm12/ADM12TouchLimits.h"
#include "game/mechanics/shared/FillBarAMCH1.h"
#include "game/mechanics/shared/FingerClip.h"
#include "game/mechanics/shared/GozTakip.h"
#include "game/mechanics/shared/Ortu.h"
#include "game/mechanics/shared/PoseBlend.h"
#include "game/mechanics/shared/TouchControllerADM9.h"
#include "game/services/HapticMngr.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/engine/Engine.h"
#include "platform/engine/QualitySettings.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/ParticleSystem.h"

using namespace platform;

Ref<SceneManagerADM12> SceneManagerADM12::scmn12;

namespace {

const bool resetRegistered = (Engine::OnShutdown([] { SceneManagerADM12::scmn12 = nullptr; }), true);

void Emit(const Ref<Transform>& particles, bool on) {
    // Objects without a particle system are passed over.
    if (auto system = particles->gameObject()->GetComponent<ParticleSystem>())
        system->emission.enabled = on;
}

Animation& ClipOf(const Ref<Transform>& t) {
    return *t->gameObject()->GetComponent<Animation>();
}

} // namespace

void SceneManagerADM12::Awake() {
    scmn12 = this;
}

void SceneManagerADM12::OnEnable() {
    // Both clips are frozen here and stay on their current frame until Empty gives them a speed.
    FingerClip::State(ClipOf(dolanPoset)).speed = 0;
    FingerClip::State(ClipOf(yeniKutu)).speed = 0;
    KUVO_SceneManager::_instance->stageStart.Add(this, &SceneManagerADM12::StageStart);
    ortu->GetComponent<Ortu>()->cleaned.Add(this, &SceneManagerADM12::OnCleaned);
    QualitySettings::shadowDistance = 2;
    for (auto& eye : gameObject()->GetComponentsInChildren<GozTakip>(true)) {
        // The eyes call these whenever they need an answer, so they see the current flags without
        // being notified of changes.
        eye->toolOnEye = [this] { return isOnFace; };
        eye->finished = [this] { return isCleanFin; };
    }
}

void SceneManagerADM12::OnDisable() {
    if (auto manager = KUVO_SceneManager::_instance)
        manager->stageStart.Remove(this, &SceneManagerADM12::StageStart);
    if (ortu)
        if (auto cloth = ortu->GetComponent<Ortu>())
            cloth->cleaned.Remove(this, &SceneManagerADM12::OnCleaned);
}

void SceneManagerADM12::StageStart() {
    if (StageIndex == 0) {
        // This move lasts 1 s and the next camera move starts at 1.2 s, so the two never pull the
        // camera at once. Pouring opens at 1.2 + 0.3 = 1.5 s.
        CameraPosGec(cameraFacePosFirst, 7, 1);
        Invoke("StageBasladiFirst", 1.2, [this] {
            isGameStarted = true;
            CameraPosGec(cameraDolumPos, 4, 1.2f);
            PosGecisler(kirikKutu, kirikKutuDolumPos, 10, 0.5f);
            PosGecisler(dolanPoset, dolamPosetDolumPos, 10, 0.5f);
            Invoke("DokebilirFirst", 0.3, [this] {
                firstDokumStarted = true;
                FillBarAMCH1::fillScr->OpoenFillImage();
            });
        });
    } else if (StageIndex == 1) {
        CameraPosGec(cameraBosaltmaPos, 5, 1);
        PosGecisler(yeniKutu, yeniKutuDolumPos, 10, 0.5f);
        PosGecisler(dolanPoset, dolanPosetBosaltmaPos, 10, 0.5f);
        kirikKutu->gameObject()->SetActive(false);
        kirikKutuKapak->gameObject()->SetActive(false);
        // Dragging counts from 0.3 s on, while the 0.5 s moves are still settling.
        Invoke("Aktarabilir", 0.3, [this] {
            aktarmaStarted = true;
            FillBarAMCH1::fillScr->OpoenFillImage();
        });
    } else if (StageIndex == 2) {
        CameraPosGec(camerafircaAyarPos, 10, 0.5f);
        yeniKutu->gameObject()->SetActive(false);
        firca->SetActive(true);
        auto& spin = *firca->transform()->GetChild(0)->gameObject()->GetComponent<Animation>();
        spin.Play();
        FingerClip::State(spin).speed = 1.5f;
        // The brush clip has 2 s on screen before the brush goes to the face; brushing itself
        // opens at 2 + 0.5 = 2.5 s.
        Invoke("FacePosGec", 2, [this] {
            fircaParent->SetActive(true);
            fircaIcOje->SetActive(false);
            // Parented before its move, so the brush travels with the holder that the touch panel
            // drags.
            firca->transform()->SetParent(fircaParent->transform(), true);
            PosGecisler(firca->transform(), fircaIcPos->transform(), 20, 0.3f);
            CameraPosGec(cameraFacePos, 5, 1.3f);
            Invoke("OnFacePos", 0.5, [this] {
                isOnFace = true;
                ortu->SetActive(true);
                FillBarAMCH1::fillScr->OpoenFillImage();
            });
        });
    }
}

void SceneManagerADM12::StageComplete() {
    End(StageIndex);
}

// Callers name the stage they mean to end, so a delayed call that arrives late cannot end the next
// one: End(1) does nothing once StageIndex is 2.
void SceneManagerADM12::End(int stage) {
    stageGuard.Complete(StageIndex, stage);
}

void SceneManagerADM12::DokumParticle(bool on) {
    Emit(dokumParticle, on);
}

void SceneManagerADM12::BosaltmaParticle(bool on) {
    Emit(bosaltmaParticle, on);
}

void SceneManagerADM12::Update() {
    if (Input::GetKeyDown(KeyCode::N))
        StageStart();
    TutorialAyarla();
    // At most one step runs per frame. A step needs its started flag, so between two stages none
    // of them runs.
    if (firstDokumStarted && !firstDokumFinished)
        Pour();
    else if (aktarmaStarted && !aktarmaFinished)
        Empty();
    else if (isOnFace && !isCleanFin)
        Brush();
}

// Holding the finger tilts the box, shows the stream and raises the ratio; letting go stops the
// stream and eases the box back. The ratio is kept between holds, so pouring resumes where it
// stopped.
void SceneManagerADM12::Pour() {
    auto bar = FillBarAMCH1::fillScr;
    if (!Input::GetMouseButton(0)) {
        DokumParticle(false);
        PoseBlend::Toward(*kirikKutu, *kirikKutuDolumPos, 20);
        return;
    }
    PoseBlend::Toward(*kirikKutu, *kirikKutuDoldururken, 20);
    DokumParticle(true);
    if (FingerClip::PulseFrame(4))
        KUVO::HapticMngr::HapticMedium();
    doldurmaFirstRatio_ = FingerClip::Fill(doldurmaFirstRatio_, 1, 1.2f);
    bar->FillImage(doldurmaFirstRatio_);
    // The last tenth is not waited for: at 0.9 the ratio and the bar jump to 1 and the stage ends.
    if (doldurmaFirstRatio_ < 0.9f)
        return;
    doldurmaFirstRatio_ = 1;
    bar->FillImage(1);
    bar->CloseFillImage();
    firstDokumFinished = true;
    // With the finished flag set, Pour no longer runs to ease the box upright, so it is put there
    // at once.
    kirikKutu->SetPosition(kirikKutuDolumPos->position());
    kirikKutu->SetRotation(kirikKutuDolumPos->rotation());
    DokumParticle(false);
    End(0);
}

void SceneManagerADM12::Empty() {
    auto delta = TouchControllerADM9::touchADM9;
    // Without a touch controller the drag reads as 0. Only a positive result moves the clips, so
    // dragging the other way pauses the emptying and never rewinds it.
    float s = FingerClip::Scrub(delta ? delta->diff.y : 0, -2);
    Log::Debug(std::to_string(s));
    auto& pouch = FingerClip::State(ClipOf(dolanPoset));
    auto& box = FingerClip::State(ClipOf(yeniKutu));
    if (s > 0) {
        Log::Debug("SIFIRDAN BOYUK");
        // Both clips get the same speed, so the pouch empties as the box fills; a value of 0.5
        // plays them at 1.5.
        pouch.speed = box.speed = s * 3;
        BosaltmaParticle(true);
        if (FingerClip::PulseFrame(4))
            KUVO::HapticMngr::HapticMedium();
    } else {
        BosaltmaParticle(false);
        pouch.speed = box.speed = 0;
    }
    auto bar = FillBarAMCH1::fillScr;
    bar->FillImage(static_cast<float>(box.normalizedTime()));
    if (box.normalizedTime() < EmptyEnd)
        return;
    aktarmaFinished = true;
    // Empty stops running now, so the clips are left at normal speed to play out their remaining
    // part by themselves.
    pouch.speed = box.speed = 1;
    dolanSiseKapak->gameObject()->SetActive(true);
    PosGecisler(dolanSiseKapak, dolanSiseKapakKapaliPos, 10, 0.5f);
    PosGecisler(dolanPoset, dolanPosetBosaltmaFinPos, 10, 0.5f);
    // The 0.5 s wait lets the cap and the pouch finish their moves before the stage ends.
    Invoke("FinishAktarmaStage", 0.5, [this] { End(1); });
    BosaltmaParticle(false);
    bar->CloseFillImage();
}

void SceneManagerADM12::Brush() {
    if (!touch->enabled())
        touch->SetEnabled(true);
    Transform* holder = fircaParent->transform();
    RaycastHit hit;
    // The ray starts one unit behind the holder and is 10 long, so it covers from 1 unit behind to
    // 9 ahead; a holder slightly inside the face still finds the surface.
    if (Physics::Raycast(holder->position() - holder->up(), holder->up(), hit, 10)) {
        Transform* brush = firca->transform();
        Quaternion facing = Quat::LookRotation(-hit.normal);
        // The turn is capped at 5 radians, about 286 degrees, per second, or some 4.8 degrees in a
        // 1/60 s frame, so a sudden change of surface normal does not snap the brush.
        brush->SetRotation(
            Quat::RotateTowards(brush->rotation(), facing, static_cast<float>(Time::deltaTime) * 5 * Mathf::Rad2Deg));
        // Moved only on a hit; off the face it keeps its last point.
        camTakipFirca->SetPosition(hit.point + Vec3::forward);
    }
    Transform* camera = myCamera->transform();
    Vector3 toFace = glm::normalize(faceObject->transform()->position() - camera->position());
    camera->SetForward(Vec3::Lerp(camera->forward(), toFace, PoseBlend::FrameFactor(10)));
    Vector3 at = camera->position();
    // Only x follows the holder, with a lower rate than the turn toward the face, so the camera
    // drifts sideways without changing height or depth.
    at.x = Mathf::Lerp(at.x, holder->position().x, PoseBlend::FrameFactor(2));
    camera->SetPosition(at);
}

void SceneManagerADM12::OnCleaned() {
    // The N-th spot ends the brushing once; spots wiped after it end nothing.
    if (isCleanFin)
        return;
    // This also stops Brush, withdraws the hint and is what the eyes read as finished.
    isCleanFin = true;
    CleanFinDelay();
}

void SceneManagerADM12::CleanFinDelay() {
    Invoke("CleanFin", 0.1, [this] { CleanFin(); });
}

// Runs 0.1 s after the last needed spot. The stage ends 1 s later, when the camera move of the
// same length is done.
void SceneManagerADM12::CleanFin() {
    faceObject->SetActive(false);
    firca->SetActive(false);
    ortu->SetActive(false);
    CameraPosGec(cameraFinPos, 5, 1);
    karakter->gameObject()->GetComponent<Animator>()->SetBool("Fin", true);
    Invoke("Finish", 1, [this] { End(2); });
}

void SceneManagerADM12::CameraPosGec(Ref<Transform> target, float speed, float time) {
    PosGecisler(myCamera->transform(), std::move(target), speed, time);
}

void SceneManagerADM12::PosGecisler(Ref<Transform> mover, Ref<Transform> target, float speed, float time) {
    // The target is dereferenced before the routine starts, so it must be set at the call.
    StartCoroutine(PoseBlend::MoveTo(std::move(mover), PoseBlend::Of(*target), {.duration = time, .rate = speed}));
}

void SceneManagerADM12::TutorialAyarla() {
    if (!idle.Count(Input::GetMouseButton(0)))
        return;
    // Each hint needs both its stage and its open step; during the moves in between, the last
    // branch closes whatever is showing.
    if (StageIndex == 0 && firstDokumStarted && !firstDokumFinished)
        idle.Show(0, StageIndex);
    else if (StageIndex == 1 && aktarmaStarted && !aktarmaFinished)
        idle.Show(1, StageIndex);
    else if (StageIndex == 2 && isOnFace && !isCleanFin)
        idle.Show(2, StageIndex);
    else
        idle.Close();
}
