/*
 * Runs a two-stage level: taps knock pieces loose until enough are counted, then the star object
 * is handed to its own controller. The stageStart event picks the stage by StageIndex, and Update
 * passes clicks to Tap while Stage1 holds. The count kept in Tap schedules Stage1_FINISH, which
 * moves the objects to their second poses and reports stage 0 when the plate arrives.
 * Stage2_FINISH plays the closing moves and reports stage 1. Control passes between steps through
 * tween callbacks, so the durations set the order.
 */
#include "game/mechanics/ea_gg_series/candy/Eamanager_squid.h"

#include <algorithm>

#include "game/flow/KUVO_SceneManager.h"
#include "game/mechanics/ea_gg_series/EaPose.h"
#include "game/mechanics/ea_gg_series/candy/Piececoloringea.h"
#include "game/mechanics/ea_gg_series/candy/Starcontroller_ea.h"
#include "game/services/HapticMngr.h"
#include "platform/engine/Engine.h"
#include "platform/engine/QualitySettings.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/tween/TargetTweens.h"
#include "platform/tween/TransformTweens.h"

using namespace platform;

Ref<Eamanager_squid> Eamanager_squid::ea_squid;

namespace {
// The comma expression registers the handler during static initialisation and yields true only to
// give the constant a value.
const bool resetRegistered = (Engine::OnShutdown([] { Eamanager_squid::ea_squid = nullptr; }), true);
constexpr int PieceLayer = 31;
} // namespace

void Eamanager_squid::Awake() {
    ea_squid = this;
    QualitySettings::shadowDistance = ShadowDistance;
}

void Eamanager_squid::OnEnable() {
    if (auto core = KUVO_SceneManager::_instance)
        core->stageStart.Add(this, &Eamanager_squid::StageStart);
}

void Eamanager_squid::OnDisable() {
    if (auto core = KUVO_SceneManager::_instance)
        core->stageStart.Remove(this, &Eamanager_squid::StageStart);
}

void Eamanager_squid::StageStart() {
    if (StageIndex == 0)
        Stage1_START();
    else if (StageIndex == 1)
        Stage2_START();
}

void Eamanager_squid::Stage1_START() {
    // Set before the moves begin, so taps already count during the 0.5 s in which the plate
    // travels.
    Stage1 = true;
    EaPose::To(Obj.Get(), *Obj_targetposition, 0.5f).move.OnComplete([this] {
        Tutorial->gameObject()->SetActive(true);
        for (auto& piece : Totalpiace)
            if (piece)
                piece->gameObject()->GetComponent<Piececoloringea>()->ChangeColor();
    });
    // Only the target's x scale is read, so the target pose should be scaled evenly on its axes.
    DOScale(Obj.Get(), Obj_targetposition->localScale().x, 0.5f);
    EaPose::To(Cam->transform(), *Cameratarget_start, 0.5f);
    DOMove(Squitcontainer.Get(), Squitcontainertarget1->position(), 1);
}

void Eamanager_squid::Update() {
    // The first stage's start re-runs only in the first stage: later it would wait for a first-stage end that no
    // longer counts.
    if (Input::GetKeyDown(KeyCode::Space) && StageIndex == 0)
        Stage1_START();
    if (Stage1 && Input::GetMouseButtonDown(0))
        Tap();
}

void Eamanager_squid::Tap() {
    RaycastHit hit;
    if (!Physics::Raycast(Cam->ScreenPointToRay(Input::mousePosition()), hit, 10))
        return;
    GameObject* piece = hit.gameObject();
    auto body = piece->GetComponent<Rigidbody>();
    if (piece->layer() != PieceLayer || !body)
        return;
    if (Tutorial->gameObject()->activeSelf())
        Tutorial->gameObject()->SetActive(false);
    DOPunchRotation(piece->transform(), {8, 3, 3}, 0.35f, 19, 0.29f);
    KUVO::HapticMngr::HapticMedium();
    // A piece counts once: the first tap frees its body and moves it to layer 0, which the
    // PieceLayer test above then turns away.
    if (body->isKinematic) {
        body->isKinematic = false;
        PieceIndex += 1;
        piece->SetLayer(0);
        if (auto blink = piece->GetComponent<Piececoloringea>())
            blink->DefaultColor();
        // With FinishIndex 5, the fifth piece schedules the end; a sixth tapped during the 0.2 s
        // delay still drops, but finishing keeps the end from being scheduled twice.
        if (PieceIndex >= FinishIndex && !finishing) {
            finishing = true;
            Invoke("Stage1_FINISH", 0.2, [this] { Stage1_FINISH(); });
        }
    }
    if (std::find(Clearss.begin(), Clearss.end(), Ref<GameObject>(piece)) == Clearss.end())
        Clearss.emplace_back(piece);
}

void Eamanager_squid::Stage1_FINISH() {
    // The 0.4 s delay is shorter than the plate's 0.5 s move, so these pieces are gone before
    // stage 0 is reported.
    for (auto& piece : Clearss)
        if (piece)
            Destroy(piece.Get(), 0.4);
    Clearss.clear();
    // The set-up's moves may still run (a debug re-run of the start): they would end on the stage's first poses.
    for (Transform* moved : {Obj.Get(), Squitcontainer.Get(), Cam->transform()})
        DOKill(moved);
    EaPose plate = EaPose::To(Obj.Get(), *Obj_targetposition2, 0.5f);
    plate.move.OnComplete([this] {
        // Taps stop counting only here, at the end of the move. The star's first position is
        // stored before its controller is switched on.
        Stage1 = false;
        Startobj_firstposition = Starobj->position();
        Starobj->gameObject()->GetComponent<Collider>()->SetEnabled(true);
        Starobj->gameObject()->GetComponent<Starcontroller_ea>()->SetEnabled(true);
        StageComplete(0);
    });
    plate.turn.OnComplete([this] {
        Startobj_firsteular = Starobj->eulerAngles();
        Tutorial2->SetActive(true);
    });
    // The container may still be on its way in when the pieces are done quickly: its way back replaces that.
    DOKill(Squitcontainer.Get());
    DOMove(Squitcontainer.Get(), Squitcontainer_firstposition->position(), 0.5f);
    DOScale(Obj.Get(), Obj_targetposition2->localScale().x, 0.6f);
    EaPose::To(Cam->transform(), *Camera_targetposition, 0.5f);
}

void Eamanager_squid::Stage2_START() {
    Stage2 = true;
    Tutorial2->SetActive(true);
}

void Eamanager_squid::Stage2_FINISH() {
    Stage2 = false;
    Tutorial2->SetActive(false);
    Starobj_fakeShadow->gameObject()->SetActive(false);
    // The star takes 0.4 s and the lid then 0.5 s, so stage 1 is reported after about 0.9 s, while
    // the camera's 1 s move is still finishing.
    DOMove(Starobj.Get(), Obj_targetposition3->position(), 0.4f).OnComplete([this] {
        DOLocalRotate(Lidobj.Get(), {0, 0, 0}, 0.5f).OnComplete([this] { StageComplete(1); });
    });
    DORotate(Starobj.Get(), Obj_targetposition3->eulerAngles(), 0.5f);
    DOScale(Starobj.Get(), Obj_targetposition3->localScale().x, 0.5f);
    if (auto lid = Lidobj->gameObject()->GetComponent<Collider>())
        lid->SetEnabled(false);
    DOMove(Cam->transform(), Cameratargetposition2->position(), 1);
}

void Eamanager_squid::StageComplete(int stage) {
    stageGuard.Complete(StageIndex, stage);
}
