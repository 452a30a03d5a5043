/*
 * Runs the swipe maze level as a chain of tweens around one interactive phase. The scene manager's
 * stage event leads to STAGE1_START, whose last tween calls Play; that sets IsLife, the flag the
 * swipe detector and the grater read through the static ea. Reaching the finish waypoint calls
 * STAGE1_FINISH, which clears IsLife and leads through the closing lid to StageComplete.
 */
#include "game/mechanics/ea_gg_series/swipe_maze/Easwipe.h"

#include "game/flow/KUVO_SceneManager.h"
#include "game/mechanics/ea_gg_series/EaPose.h"
#include "game/mechanics/ea_gg_series/EaToolVariant.h"
#include "game/mechanics/ea_gg_series/swipe_maze/Rasp_ea.h"
#include "game/services/HapticMngr.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/VirtualTween.h"

using namespace platform;

Ref<Easwipe> Easwipe::ea;

namespace {
// The comma expression registers the reset during static initialisation and yields true; the
// handler drops the static reference at engine shutdown.
const bool resetRegistered = (Engine::OnShutdown([] { Easwipe::ea = nullptr; }), true);
constexpr int DebugVariant = 2;
} // namespace

void Easwipe::Awake() {
    ea = this;
}

void Easwipe::OnEnable() {
    if (auto core = KUVO_SceneManager::_instance) {
        core->stageStart.Add(this, &Easwipe::StageStart);
        core->rwIndex.Add(this, &Easwipe::ItemIndex);
    }
}

// Mirrors OnEnable pair for pair, so a disabled level gets no stage or tool events.
void Easwipe::OnDisable() {
    if (auto core = KUVO_SceneManager::_instance) {
        core->stageStart.Remove(this, &Easwipe::StageStart);
        core->rwIndex.Remove(this, &Easwipe::ItemIndex);
    }
}

void Easwipe::Update() {
    if (Input::GetKeyDown(KeyCode::Space))
        STAGE1_START();
    if (Input::GetKeyDown(KeyCode::O) && Ply && Ply->transform()->childCount() > DebugVariant) {
        Ply->SelectedPlayer = Ply->transform()->GetChild(DebugVariant);
        Ply->SelectedPlayer->gameObject()->SetActive(true);
    }
}

void Easwipe::StageStart() {
    if (StageIndex == 0)
        STAGE1_START();
}

// SelectedPlayer is the child that the grater turns on each swipe, so it must follow the variant
// shown.
void Easwipe::ItemIndex() {
    auto core = KUVO_SceneManager::_instance;
    if (!core || !Ply)
        return;
    // A stored choice outside the authored variants keeps the current one selected.
    if (Transform* chosen = EaToolVariant::ShowOnly(Ply->transform(), core->choosenRWIndex))
        Ply->SelectedPlayer = chosen;
}

void Easwipe::STAGE1_START() {
    DORotate(Boxlid.Get(), {120, 0, 0}, 0.5f).OnComplete([this] {
        DOMove(Blusher.Get(), BlusherTarget->position(), 0.7f).OnComplete([this] {
            EaPose::To(Cam->transform(), *Cameratarget, 0.8f).move.OnComplete([this] { Play(); });
        });
    });
}

void Easwipe::Play() {
    if (auto core = KUVO_SceneManager::_instance)
        core->CallRwToolPanel();
    Planezemin->SetPosition(Planezemintarget->position());
    FakeBoxs->SetActive(true);
    IsLife = true;
    Plane_new->gameObject()->SetActive(true);
    Planezemin->gameObject()->SetActive(false);
    Ply->gameObject()->SetActive(true);
    // This alone moves nothing, as the grater also needs a Target from a swipe, but it already
    // lets it eat what it touches.
    Ply->Ismove = true;
    Tutorialtext->gameObject()->SetActive(true);
}

void Easwipe::STAGE1_FINISH() {
    // IsLife doubles as the once-only gate: a repeated call finds it false and starts no second
    // closing sequence.
    if (!IsLife)
        return;
    KUVO::HapticMngr::StopRegularHaptic();
    IsLife = false;
    Ply->gameObject()->SetActive(false);
    NewBulusher->gameObject()->SetActive(true);
    EaPose::To(Cam->transform(), *Camerafinishtarget, 1).move.OnComplete([this] { CloseLid(); });
    DOMove(Blusher.Get(), Blushertarget_x->position(), 1);
}

void Easwipe::CloseLid() {
    if (auto core = KUVO_SceneManager::_instance)
        core->CloseRwToolPanel();
    // Ends with the level: a level torn down while the lid closes leaves nothing calling into it.
    VirtualTween::Float(120, 0, 1, [this](float angle) {
        Boxlid->SetLocalEulerAngles({angle, 0, 0});
        // Scheduled once: the first update's call ends the stage 1 s after the lid starts closing.
        if (oncefinish && !IsInvoking("StageComplete"))
            Invoke("StageComplete", 1, [this] { StageComplete(); });
    }).SetTarget(this);
}

void Easwipe::StageComplete() {
    if (!oncefinish)
        return;
    // Cleared before completing, so a late tween update cannot schedule this call again.
    oncefinish = false;
    stageGuard.Complete(StageIndex, 0);
}
