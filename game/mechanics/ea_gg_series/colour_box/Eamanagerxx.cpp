/*
 * Takes a one-stage level from the scene manager's stage start to its completion. The camera
 * moves, the lid turns open, and only then do the pieces start blinking and the hint begin. Each
 * PlaceControll call advances the bar, until the call that finds Indexplace at Placefinishvalue
 * ends the stage instead. Stage1 is true from the opened lid to the finish and gates the hint.
 */
#include "game/mechanics/ea_gg_series/colour_box/Eamanagerxx.h"

#include "game/flow/KUVO_SceneManager.h"
#include "game/mechanics/ea_gg_series/EaPose.h"
#include "game/mechanics/ea_gg_series/colour_box/Colorboxea.h"
#include "platform/engine/Engine.h"
#include "platform/engine/QualitySettings.h"
#include "platform/input/Input.h"
#include "platform/tween/TargetTweens.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/UiTweens.h"

using namespace platform;

Ref<Eamanagerxx> Eamanagerxx::eamangerxx;

namespace {
const bool resetRegistered = (Engine::OnShutdown([] { Eamanagerxx::eamangerxx = nullptr; }), true);
} // namespace

Eamanagerxx::Eamanagerxx() {
    hint.running = [this] { return Stage1; };
    hint.fingerDown = [this] { return Isclick; };
}

void Eamanagerxx::Awake() {
    eamangerxx = this;
    QualitySettings::shadowDistance = Shadow_Distance;
    // The divisor has one step more than Placefinishvalue because the last placement fills the bar
    // to 1 by itself: with a value of 4 each step is 0.2, four placements show 0.8 and the fifth
    // ends the stage.
    Barvalue = 1 / (Placefinishvalue + 1);
    hint.hint = Tutorial1;
    hint.period = Tutorialtimer;
}

void Eamanagerxx::OnEnable() {
    if (auto core = KUVO_SceneManager::_instance)
        core->stageStart.Add(this, &Eamanagerxx::StageStart);
}

void Eamanagerxx::OnDisable() {
    if (auto core = KUVO_SceneManager::_instance)
        core->stageStart.Remove(this, &Eamanagerxx::StageStart);
}

void Eamanagerxx::StageStart() {
    if (StageIndex == 1)
        Stage1_START();
}

void Eamanagerxx::Stage1_START() {
    EaPose camera = EaPose::To(Cam->transform(), *Cameratargetv1, 0.5f);
    camera.turn.OnComplete([this] {
        Barparent->SetActive(true);
        DORotate(Lid.Get(), Lid_Targetrotation->eulerAngles(), 0.8f).OnComplete([this] {
            Stage1 = true;
            Tutorial1->SetActive(true);
            hint.Begin(3);
            for (auto& piece : Boxscolor)
                if (piece)
                    piece->Delaycoloring();
        });
    });
}

void Eamanagerxx::Update() {
    if (Input::GetKeyDown(KeyCode::Space))
        Stage1_START();
    Isclick = Input::GetMouseButton(0);
    if (Stage1 && Isclick)
        hint.Pressed();
}

void Eamanagerxx::PlaceControll() {
    if (Indexplace >= Placefinishvalue) {
        DOFillAmount(Bar_field.Get(), 1, 0.5f).OnComplete([this] { Barparent->SetActive(false); });
        DOKill(Tutorial1->transform());
        Stage1_FINISH();
        return;
    }
    Indexplace += 1;
    DOFillAmount(Bar_field.Get(), Indexplace * Barvalue, 0.5f);
}

void Eamanagerxx::Stage1_FINISH() {
    Stage1 = false;
    hint.Stop();
    EaPose camera = EaPose::To(Cam->transform(), *Cameratargetfinish, 0.5f);
    camera.move.OnComplete([this] { DORotate(Lid.Get(), Lid_targetrotation2->eulerAngles(), 0.7f); });
    // This delay equals the camera move, so the stage is reported just as the lid begins its 0.7 s
    // closing turn, not after it.
    Invoke("StageComplete", 0.5, [this] { StageComplete(); });
}

void Eamanagerxx::StageComplete() {
    stageGuard.Complete(StageIndex, 1);
}
