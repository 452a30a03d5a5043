/*
 * Turns the manager's stage start into the set-up of the stage at StageIndex, then carries that
 * stage frame by frame until its end is reported. Each set-up method swaps props, sets one stage
 * flag through SetStage and opens the hint. Update reads those flags to choose the camera anchor
 * and to force some props on or off, so a flag has to change together with its props. Stage ends
 * go through StageComplete to the guard; StagesFin also begins the closing view and the cooling.
 */
#include "game/mechanics/a_series/adm1/SceneController_A.h"

#include "game/flow/KUVO_SceneManager.h"
#include "game/mechanics/a_series/adm1/KasikDokme_A.h"
#include "game/mechanics/a_series/adm1/Kasik_A.h"
#include "game/mechanics/a_series/adm1/Spatula_A.h"
#include "game/mechanics/a_series/adm1/TutorialADM1.h"
#include "game/mechanics/shared/FillBarAMCH1.h"
#include "game/mechanics/shared/Ortu.h"
#include "game/mechanics/shared/PoseBlend.h"
#include "platform/engine/Engine.h"
#include "platform/engine/QualitySettings.h"
#include "platform/input/Input.h"

using platform::Input;
using platform::KeyCode;

platform::Ref<SceneController_A> SceneController_A::sceneController;

namespace {
constexpr int SpreadingStage = 2;
constexpr int PouringStage = 4;
// The comma expression registers the reset while statics are initialised and yields true for the
// constant, so the static reference is dropped at engine shutdown.
const bool resetRegistered = (platform::Engine::OnShutdown([] { SceneController_A::sceneController = nullptr; }), true);
} // namespace

void SceneController_A::Awake() {
    sceneController = this;
}

void SceneController_A::OnEnable() {
    KUVO_SceneManager::_instance->stageStart.Add(this, &SceneController_A::StageStart);
    platform::QualitySettings::shadowDistance = 2;
    ortu->GetComponent<Ortu>()->cleaned.Add(this, &SceneController_A::OnClothCleaned);
}

void SceneController_A::OnDisable() {
    // The manager or the cloth may be gone before this level is disabled, so each is checked
    // before its handler is removed.
    if (auto manager = KUVO_SceneManager::_instance)
        manager->stageStart.Remove(this, &SceneController_A::StageStart);
    if (ortu)
        if (auto cloth = ortu->GetComponent<Ortu>())
            cloth->cleaned.Remove(this, &SceneController_A::OnClothCleaned);
}

void SceneController_A::StageStart() {
    if (StageIndex == 0) {
        isGameStarted = true;
        SceneStarted();
    } else if (StageIndex == 1) {
        CleaningStarted();
    } else if (StageIndex == 2) {
        SurmeStarted();
    } else if (StageIndex == 3) {
        EritmeStarted();
    } else if (StageIndex == 4) {
        DokmeStarted();
    }
}

void SceneController_A::StageComplete() {
    stageGuard.Complete(StageIndex);
}

// Comparing against every stage keeps the five flags exclusive; Stage::None matches none of them
// and so clears all.
void SceneController_A::SetStage(Stage stage) {
    isStraching = stage == Stage::Straching;
    isCleaning = stage == Stage::Cleaning;
    isSurme = stage == Stage::Surme;
    isEritme = stage == Stage::Eritme;
    isDokme = stage == Stage::Dokme;
}

void SceneController_A::ReopenHint() {
    TutorialADM1::tutorials->CloseTutorial();
    TutorialADM1::tutorials->OpenTutorial();
}

void SceneController_A::SceneStarted() {
    SetStage(Stage::Straching);
    TutorialADM1::tutorials->OpenTutorial();
}

void SceneController_A::CleaningStarted() {
    if (!ortu->activeSelf())
        ortu->SetActive(true);
    // The scraping branch of FollowAnchors hides the cloth every frame, so isStraching has to be
    // cleared in the same call that shows it.
    SetStage(Stage::Cleaning);
    ReopenHint();
    FillBarAMCH1::fillScr->OpoenFillImage();
}

void SceneController_A::SurmeStarted() {
    // Hiding the dirt lasts because SetStage below clears isCleaning, whose branch in
    // FollowAnchors shows the dirt again each frame.
    CleanFin();
    surmeBlendShape->SetActive(true);
    spatula->StartCoroutine(spatula->MoveToSurmePos());
    SetStage(Stage::Surme);
    isStagesFin = false;
    ReopenHint();
    FillBarAMCH1::fillScr->OpoenFillImage();
}

void SceneController_A::EritmeStarted() {
    spatula->gameObject()->SetActive(false);
    // The melting behaviour sits on the first child of kasik, so the child order matters; the
    // routine is started on that behaviour, not on this one.
    auto melting = kasik->transform()->GetChild(0)->gameObject()->GetComponent<Kasik_A>();
    melting->StartCoroutine(melting->KasikEritmePosGec());
    SetStage(Stage::Eritme);
    isStagesFin = false;
    ReopenHint();
    FillBarAMCH1::fillScr->OpoenFillImage();
}

void SceneController_A::DokmeStarted() {
    kasik->transform()->GetChild(0)->gameObject()->SetActive(false);
    kasikDokme->SetActive(true);
    SetStage(Stage::Dokme);
    isStagesFin = false;
    ReopenHint();
    FillBarAMCH1::fillScr->OpoenFillImage();
}

void SceneController_A::CleanFin() {
    for (auto& dirt : paintObjects)
        dirt->SetActive(false);
    kirMesh->SetActive(false);
    cleanParticle->SetActive(true);
    TutorialADM1::tutorials->CloseTutorial();
}

void SceneController_A::SilmeFinDelay() {
    StageComplete();
    CleanFin();
    ortu->SetActive(false);
}

void SceneController_A::OnClothCleaned() {
    SilmeFinDelay();
    isCleanFin = true;
}

void SceneController_A::StagesFin() {
    TutorialADM1::tutorials->CloseTutorial();
    StageComplete();
    kasikDokme->SetActive(false);
    // With all five flags clear, FollowAnchors falls through to its last branch, which isStagesFin
    // then opens. The last three set-ups lower isStagesFin again, so re-running one leaves the
    // closing view.
    SetStage(Stage::None);
    isStagesFin = true;
    FillBarAMCH1::fillScr->CloseFillImage();
}

void SceneController_A::Update() {
    // Repeats the set-up of the current stage in this level only, without the manager's event.
    if (Input::GetKeyDown(KeyCode::N))
        StageStart();
    FollowAnchors();
    // The spreading and pouring keys re-run their own stage's set-up only: a jump from another stage would end
    // stages that were never played and leave the core's count behind the level's.
    if (Input::GetKeyDown(KeyCode::S) && StageIndex == SpreadingStage)
        SurmeStarted();
    if (Input::GetKeyDown(KeyCode::D) && StageIndex == PouringStage)
        DokmeStarted();
}

void SceneController_A::FollowAnchors() {
    auto& camera = *myCamera;
    if (isStraching) {
        PoseBlend::Follow(camera, *cameraStartPos, 10);
        if (ortu->activeSelf())
            ortu->SetActive(false);
    } else if (isCleaning) {
        PoseBlend::Follow(camera, *cameraCleaningPos, 10);
        for (auto& dirt : paintObjects)
            dirt->SetActive(true);
    } else if (isSurme) {
        PoseBlend::Follow(camera, *cameraSurmePos, 5);
        if (!kasik->activeSelf())
            kasik->SetActive(true);
        if (ortu->activeSelf())
            ortu->SetActive(false);
    } else if (isEritme) {
        PoseBlend::Follow(camera, *cameraEritmePos, 5);
    } else if (isDokme) {
        PoseBlend::Follow(camera, *camerDokmePos, 5);
    } else if (isStagesFin) {
        PoseBlend::Follow(camera, *stagesFinPos, 5);
        // Called directly in every frame of the closing view, after StagesFin has switched the
        // kasikDokme object off.
        KasikDokme_A::kasikDokme->ChangeMaterialsCool();
        isLevelFinTut = true;
    }
}
