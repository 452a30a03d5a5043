/*
 * Runs a glass repair level in four stages: shards fall out, a cloth wipes the glass, glue is
 * laid, and new glass is shown. The scene manager's stageStart event reaches StageStart, which
 * picks the set-up for StageIndex; the stage's finish step puts its objects away and reports
 * through StageComplete after a delay. In between, Update eases the progress bar by counting the
 * markers still left, and handles presses and the number keys. The stages share one bar, one touch
 * controller and Bvalue, so each set-up must prepare what it uses before play starts.
 */
#include "game/mechanics/ea_gg_series/glass_repair/Eamanager.h"

#include <algorithm>

#include "game/flow/KUVO_SceneManager.h"
#include "game/mechanics/ea_gg_series/EaPose.h"
#include "game/mechanics/ea_gg_series/EaToolVariant.h"
#include "game/mechanics/ea_gg_series/glass_repair/Glue_ea.h"
#include "game/services/HapticMngr.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/engine/Engine.h"
#include "platform/engine/QualitySettings.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/UiTweens.h"

using namespace platform;

Ref<Eamanager> Eamanager::ea;

namespace {
// The comma expression lets a constant's initialiser register the handler once at start-up. The
// handler clears the static reference, so it does not hold the level past engine shutdown.
const bool resetRegistered = (Engine::OnShutdown([] { Eamanager::ea = nullptr; }), true);

// For references that may be left unassigned: null is passed over. Objects switched with SetActive
// directly must be set.
void Show(const Ref<GameObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}
} // namespace

void Eamanager::Awake() {
    ea = this;
    QualitySettings::shadowDistance = Shadow_Distance;
}

// Subscribes only if the scene manager exists at this moment. OnDisable removes the same two
// handlers, so enabling again does not double them.
void Eamanager::OnEnable() {
    if (auto core = KUVO_SceneManager::_instance) {
        core->stageStart.Add(this, &Eamanager::StageStart);
        core->rwIndex.Add(this, &Eamanager::ItemIndex);
    }
}

void Eamanager::OnDisable() {
    if (auto core = KUVO_SceneManager::_instance) {
        core->stageStart.Remove(this, &Eamanager::StageStart);
        core->rwIndex.Remove(this, &Eamanager::ItemIndex);
    }
}

// Counts direct children with exactly this name; a null parent gives 0. A child whose destruction
// is requested can still hang in the hierarchy, so it is left out: of 10 markers with one just
// taken, 9 remain. Inactive ones count too, so the set-ups can count before they show the parent.
int Eamanager::Markers(const GameObject* parent, const std::string& name) {
    if (!parent)
        return 0;
    int left = 0;
    Transform* t = parent->transform();
    for (int i = 0; i < t->childCount(); ++i) {
        GameObject* child = t->GetChild(i)->gameObject();
        if (child->name() == name && !child->IsDestroyRequested())
            ++left;
    }
    return left;
}

void Eamanager::StageStart() {
    Ref<Eamanager> self(this);
    switch (StageIndex) {
    case 0:
        Invoke("Stage1_START", 0.1, [self] { self->Stage1_START(); });
        break;
    case 1:
        Invoke("Stage2_START", 0.1, [self] { self->Stage2_START(); });
        break;
    case 2:
        Invoke("Stage3_START", 0.1, [self] { self->Stage3_START(); });
        break;
    case 3:
        Invoke("Stage4_START", 0.1, [self] { self->Stage4_START(); });
        break;
    default:
        break;
    }
}

void Eamanager::ItemIndex() {
    auto core = KUVO_SceneManager::_instance;
    if (core && Hammer)
        EaToolVariant::ShowOnly(Hammer.Get(), core->choosenRWIndex);
}

// Each ending passes its own stage number beside the running StageIndex, so the guard has both to
// compare.
void Eamanager::StageComplete(int stage) {
    stageGuard.Complete(StageIndex, stage);
}

void Eamanager::Update() {
    if (Isbar && Barparent && Barparent->activeSelf()) {
        // Negative means no target, as in stage 1, and leaves the bar untouched. Otherwise it is
        // the share of markers gone: with 20 at the start Bvalue is 0.05, and 15 left give 0.05 *
        // 5 = 0.25.
        float target = -1;
        if (Stage2)
            target =
                Bvalue * (Clothttrigger_firstvalue - static_cast<float>(Markers(Clothtriggerparent.Get(), "Trigger")));
        else if (Stage3)
            target = Bvalue * (Gluetriggerfirstvalue - static_cast<float>(Markers(GlueTrigger.Get(), "GlueTrigger")));
        if (target >= 0) {
            // At most half the bar per second. With a 0.02 s frame, a fill of 0.1 heading for 0.25
            // goes to 0.11; the clamp keeps the last step from overshooting.
            float step = 0.5f * static_cast<float>(Time::deltaTime);
            float fill = Bar_fil->fillAmount();
            Bar_fil->SetFillAmount(fill + std::clamp(target - fill, -step, step));
        }
    }
    if (Input::GetMouseButtonDown(0)) {
        // In the glue stage the trail appears with the first press, not at set-up.
        if (Stage3) {
            Touch->SetEnabled(true);
            Show(Trailobj, true);
        }
        if (Stage2)
            Touch->SetEnabled(true);
    }
    // Each key re-runs its own stage's start while that stage runs: started from another stage it would end a
    // stage that was never played, or wait for an end that no longer counts.
    const KeyCode keys[] = {KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::Alpha3, KeyCode::Alpha4};
    // The range tests come first because StageIndex also indexes keys: at 4 the check stops before
    // keys[4] is read. It also means the default case below can only be stage 3.
    if (StageIndex < 0 || StageIndex >= 4 || !Input::GetKeyDown(keys[StageIndex]))
        return;
    switch (StageIndex) {
    case 0:
        Stage1_START();
        break;
    case 1:
        Stage2_START();
        break;
    case 2:
        Stage3_START();
        break;
    default:
        Stage4_START();
        break;
    }
}

// Fills the bar in 0.5 s, hides it and resets it to 0 for the next stage, then runs `then` unless
// it is empty. Isbar must be false before the call, or Update would pull the fill back towards its
// own target during the tween.
void Eamanager::FillToFullAnd(std::function<void()> then) {
    Ref<Eamanager> self(this);
    DOFillAmount(Bar_fil.Get(), 1, 0.5f).OnComplete([self, then] {
        if (!self)
            return;
        self->Barparent->SetActive(false);
        self->Bar_fil->SetFillAmount(0);
        if (then)
            then();
    });
}

void Eamanager::Stage1_START() {
    Ref<Eamanager> self(this);
    Stage1 = true;
    EaPose::To(Glass.Get(), *Glass_target1, 1);
    Barparent->SetActive(true);
    // One shard's share of the bar: 8 shards give 0.125. The lower bound of 1 avoids dividing by
    // zero when the root is missing or empty.
    Bvalue = 1.0f / static_cast<float>(std::max(Pinesroot ? Pinesroot->childCount() : 0, 1));
    // The hammer and tool panel wait for the camera to arrive, 1 s after the start.
    EaPose::To(Cam->transform(), *Camera_target1, 1).move.OnComplete([self] {
        if (!self)
            return;
        Show(self->Tutorial1, true);
        self->Hammer->gameObject()->SetActive(true);
        if (auto core = KUVO_SceneManager::_instance)
            core->CallRwToolPanel();
        self->Isbar = true;
    });
}

// First of three closing steps of stage 1: the shards are let go, Stage1_v2 moves the glass 0.4 s
// later, and Stage1_FINISH clears up.
void Eamanager::Stage1_v1() {
    Ref<Eamanager> self(this);
    Isbar = false;
    if (Pinesroot) {
        // Kept under the level, so the shards go with it if the level is taken down mid-fall.
        Pinesroot->SetParent(transform());
        // No longer kinematic, the shards are handed to physics and can fall.
        for (auto& body : Pinesroot->gameObject()->GetComponentsInChildren<Rigidbody>())
            body->isKinematic = false;
    }
    Invoke("Stage1_v2", 0.4, [self] { self->Stage1_v2(); });
}

void Eamanager::Stage1_v2() {
    Ref<Eamanager> self(this);
    if (auto core = KUVO_SceneManager::_instance)
        core->CloseRwToolPanel();
    Log::Info("panel kanacak");
    Hammer->gameObject()->SetActive(false);
    FillToFullAnd(nullptr);
    DOMove(Glass.Get(), Glass_target2->position(), 0.5f);
    // The turn outlasts the 0.5 s move, so the next step hangs on it: 0.8 + 0.3 = 1.1 s, by which
    // time the bar has also filled and closed.
    DORotate(Glass.Get(), Glass_target3->eulerAngles(), 0.8f).OnComplete([self] {
        if (self)
            self->Invoke("Stage1_FINISH", 0.3, [self] { self->Stage1_FINISH(); });
    });
}

void Eamanager::Stage1_FINISH() {
    Ref<Eamanager> self(this);
    Touch->SetEnabled(false);
    // Entries may already be gone, so each is tested; the list is then emptied so it keeps no
    // references to destroyed shards.
    for (auto& shard : PinesClears)
        if (shard)
            Destroy(shard.Get());
    PinesClears.clear();
    if (Pinesroot)
        Destroy(Pinesroot->gameObject());
    EaPose::To(Glass.Get(), *Glass_target1, 0.5f);
    Stage1 = false;
    Show(Tutorial1, false);
    Glasscollider->SetEnabled(false);
    // Waits out the glass's 0.5 s return before the stage is reported.
    Invoke("StageComplete", 0.65, [self] { self->StageComplete(0); });
}

void Eamanager::Stage2_START() {
    Stage2 = true;
    Show(Tutorial1, false);
    Touchplane->SetActive(true);
    EaPose::To(Cam->transform(), *Cameratarget_v2, 1);
    // Taken before any wiping, since Update measures progress against this first count.
    Clothttrigger_firstvalue = static_cast<float>(Markers(Clothtriggerparent.Get(), "Trigger"));
    Bvalue = 1.0f / std::max(Clothttrigger_firstvalue, 1.0f);
    Barparent->SetActive(true);
    Isbar = true;
    Cloth->gameObject()->SetActive(true);
    Clothtriggerparent->SetActive(true);
    Show(Tutorial2, true);
    // Live from the set-up: the first press reaches the panel.
    Touch->SetEnabled(true);
}

void Eamanager::Stage2_FINISH() {
    Ref<Eamanager> self(this);
    Touch->SetEnabled(false);
    Isbar = false;
    Touchplane->SetActive(false);
    // Completion is chained to the bar: 0.5 s of filling plus 0.55 s, so about 1.05 s after the
    // finish.
    FillToFullAnd([self] { self->Invoke("StageComplete", 0.55, [self] { self->StageComplete(1); }); });
    if (Glassrender)
        for (auto& material : Glassrender->materials())
            material->SetMainTexture(nullptr);
    if (auto own = Glass->gameObject()->GetComponent<Renderer>())
        own->SetEnabled(false);
    Stage2 = false;
    Show(Tutorial2, false);
    Cloth->gameObject()->SetActive(false);
}

// Counts the glue markers as the bar's base, then points the shared touch controller at the glue
// and its plane. Touch is enabled last, once its object, radius and start position are in place.
void Eamanager::Stage3_START() {
    Gluetriggerfirstvalue = static_cast<float>(Markers(GlueTrigger.Get(), "GlueTrigger"));
    Bvalue = 1.0f / std::max(Gluetriggerfirstvalue, 1.0f);
    GlueTrigger->SetActive(true);
    Glueplane->SetActive(true);
    Touch->radius = 0.35f;
    Touch->objectToMove = Glue;
    Touch->initialpositionsForObject = Glueplane->transform();
    Isbar = true;
    Barparent->SetActive(true);
    Stage3 = true;
    Glue->GetComponent<BoxCollider>()->SetEnabled(false);
    Glue->SetActive(true);
    Show(Tutorial2, true);
    Touch->SetEnabled(true);
}

void Eamanager::Stage3_FINISH() {
    Ref<Eamanager> self(this);
    // Under the glass, the laid trail moves with it in Stage4_FINISH and disappears when the glass
    // is switched off.
    Trailobj->transform()->SetParent(Glass.Get());
    Show(Tutorial2, false);
    GlueTrigger->SetActive(false);
    Touch->SetEnabled(false);
    Isbar = false;
    KUVO::HapticMngr::StopRegularHaptic();
    FillToFullAnd(nullptr);
    Glue->SetActive(false);
    Stage3 = false;
    // Runs on its own timer rather than on the bar's completion; 0.65 s still leaves room for the
    // 0.5 s fill.
    Invoke("StageComplete", 0.65, [self] { self->StageComplete(2); });
}

// There are no markers to count here, so the bar stays closed and Isbar stays false.
void Eamanager::Stage4_START() {
    Stage4 = true;
    Show(Tutorial2, false);
    Newglass->SetActive(true);
    EaPose::To(Cam->transform(), *Camera_target2, 0.7f);
    Show(Tutorial4, true);
}

// Takes the glass away, then starts the girl's animation and the closing camera move. The stage is
// reported 0.6 + 0.1 + 1.2 = 1.9 s after the call, when the 0.85 s camera move is over.
void Eamanager::Stage4_FINISH() {
    Ref<Eamanager> self(this);
    Stage4 = false;
    Show(Cleareffects, true);
    EaPose::To(Glass.Get(), *Glass_target4, 0.6f);
    EaPose::To(Cam->transform(), *Camera_target3, 0.6f).move.OnComplete([self] {
        if (!self)
            return;
        self->Glass->gameObject()->SetActive(false);
        self->Invoke("Ending", 0.1, [self] {
            if (self->Girlsanimation)
                self->Girlsanimation->SetEnabled(true);
            EaPose::To(self->Cam->transform(), *self->Camera_target_newfinish, 0.85f);
            self->Invoke("StageComplete", 1.2, [self] { self->StageComplete(3); });
        });
    });
    // The glue object was only deactivated in stage 3, so its component can still be reached. A
    // missing glue, component or trail is passed over.
    if (auto trail = Glue ? Glue->GetComponent<Glue_ea>() : nullptr)
        if (trail->Trail)
            Destroy(trail->Trail.Get());
}
