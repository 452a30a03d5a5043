/*
 * Runs the eye pencil level in two stages, sharpening and then drawing the eye lines. The scene
 * manager's stage start picks the stage from StageIndex. STAGE1_FINISH closes the first;
 * Stage2Controll polls the segments left and calls DrawingEnds to close the second. Both endings
 * clear their stage flag, play a chain of tweens and only then report through StageComplete.
 * Barvalue, the bar's step, is shared and rewritten for each stage.
 */
#include "game/mechanics/ea_gg_series/eye_pencil/Eamanager_pencil.h"

#include <algorithm>

#include "game/flow/KUVO_SceneManager.h"
#include "game/mechanics/ea_gg_series/EaPose.h"
#include "game/mechanics/ea_gg_series/Eatouch_new.h"
#include "game/mechanics/ea_gg_series/eye_pencil/Eatouch_pencil.h"
#include "game/mechanics/ea_gg_series/eye_pencil/Pentipcontroller_ea.h"
#include "game/mechanics/shared/ChosenTool.h"
#include "game/services/HapticMngr.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/engine/Engine.h"
#include "platform/engine/QualitySettings.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/UiTweens.h"

using namespace platform;

Ref<Eamanager_pencil> Eamanager_pencil::Ea;

namespace {
// The constant exists only so that its initialiser registers the hook at program start; the hook
// clears the static reference at engine shutdown.
const bool resetRegistered = (Engine::OnShutdown([] { Eamanager_pencil::Ea = nullptr; }), true);
// More than this many segments left keeps the drawing going.
constexpr int SegmentsLeftAtEnd = 5;
} // namespace

Eamanager_pencil::Eamanager_pencil() {
    hint2.running = [this] { return Stage2; };
    hint2.fingerDown = [this] { return Touchv2 && Touchv2->clicked; };
}

void Eamanager_pencil::Awake() {
    Ea = this;
    QualitySettings::shadowDistance = ShadowDistance;
    // Bar fill per second of holding: a Finishtimer of 4 gives 0.25, so the bar is full after 4 s.
    Barvalue = 1 / Touch->Finishtimer;
    Log::Info(std::to_string(Touch->Finishtimer - Touch->Timer));
    hint2.hint = Tutorial2;
    hint2.period = Tutorialtimer;
}

void Eamanager_pencil::OnEnable() {
    if (auto core = KUVO_SceneManager::_instance) {
        core->stageStart.Add(this, &Eamanager_pencil::StageStart);
        core->rwIndex.Add(this, &Eamanager_pencil::ItemIndex);
    }
}

void Eamanager_pencil::OnDisable() {
    if (auto core = KUVO_SceneManager::_instance) {
        core->stageStart.Remove(this, &Eamanager_pencil::StageStart);
        core->rwIndex.Remove(this, &Eamanager_pencil::ItemIndex);
    }
}

void Eamanager_pencil::StageStart() {
    if (StageIndex == 0)
        STAGE1_START();
    else if (StageIndex == 1)
        STAGE2_START();
}

// Shows the chosen sharpener variant. With no choice it returns early and the variant on show
// stays; otherwise all three are hidden first, so that one alone ends up active.
void Eamanager_pencil::ItemIndex() {
    // Only the first three children are variants (the sharpener's effects follow).
    auto index = ChosenTool(std::min(3, Sharpener->childCount()));
    if (!index)
        return;
    for (int i = 0; i < 3; ++i) {
        Log::Info(Sharpener->GetChild(i)->name());
        Sharpener->GetChild(i)->gameObject()->SetActive(false);
    }
    Sharpener->GetChild(*index)->gameObject()->SetActive(true);
}

void Eamanager_pencil::STAGE1_START() {
    EaPose::To(Cam->transform(), *Cameratarget_start, 0.7f);
    // The pencil travels in two legs, 0.6 s and then 0.8 s, so the tutorial, the bar and Stage1
    // come on about 1.4 s after the start. The rotation below runs alongside and ends 0.2 s into
    // the second leg.
    DOMove(Pencil.Get(), Pencil_targetv1->position(), 0.6f).OnComplete([this] {
        DOMove(Pencil.Get(), Pencil_targetposition->position(), 0.8f).OnComplete([this] {
            Tutorial1->gameObject()->SetActive(true);
            Barparent->SetActive(true);
            Stage1 = true;
            Touch->hint.Begin(3);
        });
    });
    DORotate(Pencil.Get(), Pencil_targetv1->eulerAngles(), 0.8f);
    // The tool panel is asked for only once the sharpener has arrived, so this wait of 0.5 s is
    // independent of the pencil's.
    EaPose::To(Sharpener.Get(), *Sharpener_targetposition, 0.5f).move.OnComplete([] {
        if (auto core = KUVO_SceneManager::_instance)
            core->CallRwToolPanel();
    });
}

void Eamanager_pencil::STAGE1_FINISH() {
    KUVO::HapticMngr::StopRegularHaptic();
    Stage1 = false;
    Tutorial1->gameObject()->SetActive(false);
    Pencilnib->SetActive(true);
    // PencilCloned_ea adds each shaving it makes to this list. An entry may already be gone, hence
    // the test before Destroy; clearing afterwards leaves no dead references behind.
    for (auto& shaving : Clears)
        if (shaving)
            Destroy(shaving.Get());
    Clears.clear();
    if (auto core = KUVO_SceneManager::_instance)
        core->CloseRwToolPanel();
    // The bar is topped up first, and the scene changes only when it is full. From there the
    // pencil's 1 s move and the 0.1 s wait follow, so the stage is reported about 1.4 s after this
    // call.
    DOFillAmount(Barfill.Get(), 1, 0.3f).OnComplete([this] {
        Girls->gameObject()->SetActive(true);
        Skinnedpencil->SetActive(false);
        Barvalue = 0;
        Barparent->SetActive(false);
        // Emptied while its parent is hidden, so the second stage opens with an empty bar and the
        // player does not see it drop.
        Barfill->SetFillAmount(0);
        EaPose::To(Cam->transform(), *Cameratarget_v2, 1);
        DOScale(Sharpener.Get(), Sharpener_targetposition3->lossyScale().x, 0.5f);
        DOMove(Sharpener.Get(), Sharpener_targetposition2->position(), 0.5f);
        // Switched off before the pencil's tweens start, as a running clip that keys the same
        // transform would fight them.
        if (auto animator = Pencil->gameObject()->GetComponent<Animator>())
            animator->SetEnabled(false);
        DOScale(Pencil.Get(), Penciltarget_v2->localScale().x, 0.5f);
        DOMove(Pencil.Get(), Penciltarget_v2->position(), 1).OnComplete([this] {
            Drawpencil->gameObject()->SetActive(true);
            Pencil->gameObject()->SetActive(false);
            Invoke("StageComplete", 0.1, [this] { StageComplete(0); });
        });
    });
}

void Eamanager_pencil::STAGE2_START() {
    hint2.Begin(3);
    Stage2 = true;
    Tutorial2->SetActive(true);
    Invoke("Stage2Controll", 0.3, [this] { Stage2Controll(); });
    Stage2bar = true;
    Barparent->SetActive(true);
    Touchplane->SetActive(true);
    Touch->SetEnabled(false);
    Touchv2->SetEnabled(true);
    // One segment's share of the bar: 20 segments give 0.05 each. The count must be taken before
    // any segment is drawn, or the shares would be too large.
    Barvalue = 1.0f / static_cast<float>(Fakeeyesright->transform()->childCount());
}

// Counts a drawn segment once. The object can still be met after Destroy has been requested, and
// without the early return a second contact would add its share to the bar again.
void Eamanager_pencil::SegmentDrawn(GameObject& segment) {
    if (segment.IsDestroyRequested())
        return;
    KUVO::HapticMngr::HapticMedium();
    Destroy(&segment);
    Fillvalue2 += Barvalue;
}

// Re-arms itself every 0.1 s while more than five segments are left. With 20 segments the drawing
// ends after 15, when they have added 0.75 to Fillvalue2; the player need not hit the last few.
void Eamanager_pencil::Stage2Controll() {
    if (Fakeeyesright->transform()->childCount() > SegmentsLeftAtEnd) {
        Invoke("Stage2Controll", 0.1, [this] { Stage2Controll(); });
        return;
    }
    DrawingEnds();
}

void Eamanager_pencil::DrawingEnds() {
    Destroy(Fakeeyesright.Get());
    Drawpencil->gameObject()->SetActive(false);
    Pentip->GetComponent<BoxCollider>()->SetEnabled(false);
    Touchv2->SetEnabled(false);
    Stage2 = false;
    Barparent->SetActive(false);
    Destroy(Fakeeyesleft.Get());
    // Must be off before the tween below, or Update would keep pulling the bar back toward
    // Fillvalue2 while the tween fills it to 1.
    Stage2bar = false;
    DOFillAmount(Barfill.Get(), 1, 0.3f).OnComplete([this] {
        Leftdefaulteyes->SetActive(true);
        Rightdefaulteyes->SetActive(true);
        Rightanimeyes->SetActive(false);
        Leftanimeyes->SetActive(false);
        Drawpencil->gameObject()->SetActive(false);
        Tutorial2->SetActive(false);
        // The girl's animator wakes only after the camera has arrived, and the stage is reported 1
        // s later, which leaves her clip time to be seen.
        EaPose::To(Cam->transform(), *Cameratarget_finishv2, 0.5f).move.OnComplete([this] {
            if (auto animator = Girls->gameObject()->GetComponent<Animator>())
                animator->SetEnabled(true);
            Invoke("StageComplete", 1, [this] { StageComplete(1); });
        });
    });
}

void Eamanager_pencil::Update() {
    if (Stage2 && (Input::GetMouseButtonDown(0) || Input::GetMouseButton(0)))
        hint2.Pressed();
    // The first stage's start re-runs only in the first stage: later it would wait for a first-stage end that no
    // longer counts.
    if (Input::GetKeyDown(KeyCode::Space) && StageIndex == 0)
        STAGE1_START();
    if (Input::GetKeyDown(KeyCode::O))
        ItemIndex();
    // The bar glides at no more than 0.5 per second instead of jumping: a 0.05 share takes 0.1 s
    // to show.
    if (Stage2bar)
        Barfill->SetFillAmount(
            Mathf::MoveTowards(Barfill->fillAmount(), Fillvalue2, 0.5f * static_cast<float>(Time::deltaTime)));
}

// Callers pass the number of the stage they ended, not StageIndex, so the guard receives both
// values and can tell a late ending from the running stage's.
void Eamanager_pencil::StageComplete(int stage) {
    stageGuard.Complete(StageIndex, stage);
}
