/*
 * Plays a three-stage level: holding runs the drop clip, holding fills the shake bar, and dragging
 * scrubs the right and then the left eye's clip. StageStart moves the camera and props for
 * StageIndex and raises a start flag, sometimes after a delay. Update runs a step while its start
 * flag is up and its end flag is not. The step that ends a stage raises the end flag, notes the
 * stage in pending_ and lets StageComplete follow after a delay or a move.
 */
#include "game/mechanics/a_series/adm10/SceneManagerADM10.h"

#include <string>
#include <utility>

#include "game/flow/KUVO_SceneManager.h"
#include "game/mechanics/shared/FillBarAMCH1.h"
#include "game/mechanics/shared/FingerClip.h"
#include "game/mechanics/shared/GozTakip.h"
#include "game/mechanics/shared/PoseBlend.h"
#include "game/mechanics/shared/TouchControllerADM9.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/QualitySettings.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"

using namespace platform;

Ref<SceneManagerADM10> SceneManagerADM10::scmn10;

namespace {

const bool resetRegistered = (Engine::OnShutdown([] { SceneManagerADM10::scmn10 = nullptr; }), true);

constexpr double BrushEnd = 0.96;

} // namespace

void SceneManagerADM10::Awake() {
    scmn10 = this;
}

void SceneManagerADM10::OnEnable() {
    FingerClip::State(*rimelCalkalayici).speed = 0;
    FingerClip::State(*sagGozAnimRimel).speed = 0;
    FingerClip::State(*solGozAnimRimel).speed = 0;
    KUVO_SceneManager::_instance->stageStart.Add(this, &SceneManagerADM10::StageStart);
    QualitySettings::shadowDistance = 2;
    // The callbacks read the flags when they are called, not now; the side is copied for each eye.
    for (auto& eye : gameObject()->GetComponentsInChildren<GozTakip>(true)) {
        bool right = eye->isSagGoz;
        eye->toolOnEye = [this, right] { return right ? isOnSagGoz : isOnSolGoz; };
        eye->finished = [this] { return isSagGozFin && isSolGozFin; };
    }
}

void SceneManagerADM10::OnDisable() {
    if (auto manager = KUVO_SceneManager::_instance)
        manager->stageStart.Remove(this, &SceneManagerADM10::StageStart);
}

void SceneManagerADM10::StageStart() {
    if (StageIndex == 0) {
        CameraPosGec(cameraMasaPos);
        Invoke("DamlaAc", 0.5, [this] {
            StartCoroutine(Move(rimelUc, rimelUcFirstAcikPos, 0.3f, 0, true));
            // Counted from the stage start, the drop appears and holding takes effect at 0.5 + 0.2
            // = 0.7 s, just before the 0.3 s move of rimelUc is due to end at 0.8 s.
            Invoke("DamlaAcGecikmeli", 0.2, [this] {
                damla->SetActive(true);
                damlatmaStart = true;
            });
        });
    } else if (StageIndex == 1) {
        StartCoroutine(Move(rimelUc, rimelUcFirstKapaliPos, 0.3f, 0.2f, true));
        CameraPosGec(cameraShakePos);
        StartCoroutine(Move(rimel->transform(), rimelCalkalamaPos, 0.5f, 0, false));
        FillBarAMCH1::fillScr->OpoenFillImage();
        damla->SetActive(false);
        rimelCalkala = true;
        // Drops leaves this clip at speed 2, so it is stopped here.
        FingerClip::State(*damla->GetComponent<Animation>()).speed = 0;
    } else if (StageIndex == 2) {
        CameraPosGec(cameraSagPos);
        Invoke("SagRimelAc", 0.3, [this] {
            SetBrush(sagGozRimel, true);
            isOnSagGoz = true;
        });
    }
}

void SceneManagerADM10::StageComplete() {
    // A delayed end is reported for the stage that scheduled it: with pending_ at 0 the guard gets
    // stage 0 even if StageIndex already reads 1. With pending_ at -1 the current stage is taken.
    int stage = pending_ >= 0 ? pending_ : StageIndex;
    pending_ = -1;
    stageGuard.Complete(StageIndex, stage);
}

void SceneManagerADM10::SkipStage() {
    // The skipped stage's input closes with it: left open, a hold in a later stage would end that stage unplayed.
    if (StageIndex == 0) {
        damlaFin = true;
    } else if (StageIndex == 1) {
        rimelCalkalamaBitti = true;
        FillBarAMCH1::fillScr->CloseFillImage();
    } else if (StageIndex == 2) {
        isSagGozFin = true;
        isSolGozFin = true;
    }
    StageComplete();
}

void SceneManagerADM10::CompleteAfter(double delay) {
    pending_ = StageIndex;
    Invoke("StageComplete", delay, [this] { StageComplete(); });
}

void SceneManagerADM10::Update() {
    if (Input::GetKeyDown(KeyCode::N))
        StageStart();
    TutorialAyarla();
    // A stage end already on its way is not doubled by the debug key.
    if (Input::GetKeyDown(KeyCode::G) && !CompletionPending())
        SkipStage();
    if (damlatmaStart && !damlaFin)
        Drops();
    if (rimelCalkala && !rimelCalkalamaBitti)
        Shaking();
    // The right eye comes first; between its end and the appearance of the left brush neither
    // branch runs, so a drag is ignored.
    if (isOnSagGoz && !isSagGozFin)
        Brushing(*sagGozAnimRimel, true);
    else if (isOnSolGoz && !isSolGozFin)
        Brushing(*solGozAnimRimel, false);
}

void SceneManagerADM10::Drops() {
    auto& clip = FingerClip::State(*damla->GetComponent<Animation>());
    float speed = Input::GetMouseButton(0) ? 1.0f : 0.0f;
    Log::Debug(std::to_string(clip.time));
    // These stretches play on by themselves.
    clip.speed = FingerClip::InWindows(clip.time, speed, {{0.49, 0.67}, {1.48, 1.718}});
    if (clip.time < DropEnd)
        return;
    // The rest of the clip plays out whatever the finger does, because damlaFin keeps Update from
    // calling this again.
    clip.speed = 2;
    damlaFin = true;
    CompleteAfter(0.2);
}

void SceneManagerADM10::Shaking() {
    rimel->transform()->SetPosition(rimelCalkalamaPos->position());
    rimel->transform()->SetRotation(rimelCalkalamaPos->rotation());
    // A press or a release in this stage arms it; a finger still down from the drops does not shake.
    if (Input::GetMouseButtonDown(0) || Input::GetMouseButtonUp(0))
        canCalakalayabilir = true;
    auto& clip = FingerClip::State(*rimelCalkalayici);
    if (Input::GetMouseButton(0) && damlatabilir && canCalakalayabilir) {
        // Letting go only pauses the filling: calakalamaTimer is not reset, so the next hold goes
        // on from the same level.
        calakalamaTimer = FingerClip::Fill(calakalamaTimer, 1.2f, 1);
        clip.speed = 2;
    } else {
        clip.speed = 0;
    }
    FillBarAMCH1::fillScr->FillImage(calakalamaTimer);
    if (calakalamaTimer < 1)
        return;
    rimelCalkalamaBitti = true;
    // Stopped, not paused: a paused looping clip would write its tilt over the rest pose every frame.
    rimelCalkalayici->Stop();
    rimelCalkalayici->transform()->SetLocalRotation(Quaternion(1, 0, 0, 0));
    rimel->transform()->SetPosition(rimelCalkalamaPos->position());
    rimel->transform()->SetRotation(rimelCalkalamaPos->rotation());
    // Set before the routine starts, since that reports the end only about 0.2 + 0.3 + 0.1 = 0.6 s
    // later and the debug key must not add a second end meanwhile.
    pending_ = StageIndex;
    StartCoroutine(RimelCikPosGec());
    FillBarAMCH1::fillScr->CloseFillImage();
}

void SceneManagerADM10::Brushing(Animation& player, bool right) {
    auto& clip = FingerClip::State(player);
    auto delta = TouchControllerADM9::touchADM9;
    float diffY = delta ? delta->diff.y : 0;
    bool done = FingerClip::ScrubTo(clip, diffY, 5, 3, BrushEnd);
    if (done && right) {
        isSagGozFin = true;
        rimel->SetActive(false);
        // The right eye ends no stage, so pending_ stays untouched: the left eye takes over 0.2 +
        // 0.3 = 0.5 s later, still within stage 2.
        Invoke("CameraSolPosGec", 0.2, [this] {
            SetBrush(sagGozRimel, false);
            CameraPosGec(cameraSolPos);
            Invoke("SolRimelAc", 0.3, [this] {
                SetBrush(solGozRimel, true);
                isOnSolGoz = true;
            });
        });
    } else if (done) {
        isSolGozFin = true;
        pending_ = StageIndex;
        Invoke("CameraFinPosGec", 0.2, [this] {
            SetBrush(solGozRimel, false);
            CameraPosGec(cameraFinPos);
            character->SetBool("RimelFin", true);
            Invoke("LevelFin", 1, [this] { StageComplete(); });
        });
    }
    // Comes after the scrub to have the last word on the speed: between 0.7 and 1.35 the clip
    // plays on by itself, elsewhere the scrub's speed stands.
    clip.speed = FingerClip::InWindows(clip.time, clip.speed, {{0.7, 1.35}});
}

void SceneManagerADM10::SetBrush(const Ref<GameObject>& brush, bool shown) {
    // Switches the renderers and not the object, so the brush stays active while unseen.
    for (auto& renderer : brush->GetComponentsInChildren<Renderer>(true))
        renderer->SetEnabled(shown);
}

void SceneManagerADM10::CameraPosGec(Ref<Transform> target) {
    StartCoroutine(Move(myCamera, std::move(target), 0.5f, 0, false));
}

Routine SceneManagerADM10::Move(Ref<Transform> mover, Ref<Transform> target, float duration, float waitBefore,
                                bool local) {
    auto space = local ? PoseBlend::Space::Local : PoseBlend::Space::World;
    // The target pose is read when Move is called, not after waitBefore, so a target that moves
    // later is not followed. The target must not be null.
    return PoseBlend::MoveTo(std::move(mover), PoseBlend::Of(*target, space),
                             {.duration = duration, .rate = 10, .waitBefore = waitBefore, .space = space});
}

Routine SceneManagerADM10::RimelCikPosGec() {
    auto out = Move(rimelUc, rimelUcCikPos, 0.3f, 0.2f, true);
    co_await std::move(out);
    co_await WaitForSeconds{0.1};
    StageComplete();
}

void SceneManagerADM10::TutorialAyarla() {
    if (!idle.Count(Input::GetMouseButton(0)))
        return;
    // A hint shows only while its step accepts input. The left eye has none: once isSagGozFin is
    // set, the chain falls through to Close.
    if (StageIndex == 0 && damlatmaStart && !damlaFin)
        idle.Show(0, StageIndex);
    else if (StageIndex == 1 && rimelCalkala && !rimelCalkalamaBitti)
        idle.Show(1, StageIndex);
    else if (StageIndex == 2 && isOnSagGoz && !isSagGozFin)
        idle.Show(2, StageIndex);
    else
        idle.Close();
}
