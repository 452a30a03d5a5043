/*
 * Runs a single cleaning stage from setup to closing moves. StageStart launches StageSetUp, which
 * brings camera and brush into place and only then sets isGameStarted, the flag that lets Update
 * serve the hints and the touch panel. Tool choices show one brush variant and hand it to
 * FircaADM5. CleanFinish swaps the dirty objects for the clean ones and starts EndMoves, whose
 * last step completes the stage.
 */
#include "game/mechanics/a_series/adm5/SceneManagerADM5.h"

#include <utility>

#include "game/flow/KUVO_SceneManager.h"
#include "game/mechanics/a_series/adm5/ADM5TouchLimit.h"
#include "game/mechanics/a_series/adm5/FircaADM5.h"
#include "game/mechanics/shared/ADM5FillBar.h"
#include "game/mechanics/shared/ChosenTool.h"
#include "game/mechanics/shared/PoseBlend.h"
#include "platform/base/Time.h"
#include "platform/engine/Engine.h"
#include "platform/engine/QualitySettings.h"
#include "platform/input/Input.h"

using namespace platform;

Ref<SceneManagerADM5> SceneManagerADM5::sceneManager5;

namespace {

const bool resetRegistered = (Engine::OnShutdown([] { SceneManagerADM5::sceneManager5 = nullptr; }), true);

} // namespace

void SceneManagerADM5::Awake() {
    sceneManager5 = this;
    // The list has one entry, so 0 is the only hint index this level can show.
    idle.hints = {tutorial};
    paintObject->SetActive(false);
    // The free brush drives the clip until the panel tells otherwise, whenever its answer comes.
    firca->gameObject()->GetComponent<FircaADM5>()->FircaSec(*tools[0]);
}

void SceneManagerADM5::OnEnable() {
    auto manager = KUVO_SceneManager::_instance;
    manager->stageStart.Add(this, &SceneManagerADM5::StageStart);
    manager->rwIndex.Add(this, &SceneManagerADM5::ChangeMyTool);
    QualitySettings::shadowDistance = 3;
    manager->GetMyInitialRWToolSettings();
}

void SceneManagerADM5::OnDisable() {
    if (auto manager = KUVO_SceneManager::_instance) {
        manager->stageStart.Remove(this, &SceneManagerADM5::StageStart);
        manager->rwIndex.Remove(this, &SceneManagerADM5::ChangeMyTool);
    }
}

void SceneManagerADM5::ChangeMyTool() {
    auto index = ChosenTool(static_cast<int>(tools.size()));
    // No chosen index leaves both the visible variant and the brush's clip as they are.
    if (!index)
        return;
    for (auto& tool : tools)
        tool->SetActive(false);
    auto& chosen = tools[static_cast<std::size_t>(*index)];
    chosen->SetActive(true);
    // Showing the variant is not enough: the brush must be given the same one, or it would go on
    // driving the clip of a hidden tool.
    firca->gameObject()->GetComponent<FircaADM5>()->FircaSec(*chosen);
}

void SceneManagerADM5::StageStart() {
    if (StageIndex == 0)
        StartCoroutine(StageSetUp());
}

void SceneManagerADM5::StageComplete() {
    auto manager = KUVO_SceneManager::_instance;
    manager->CloseRwToolPanel();
    stageGuard.Complete(StageIndex);
}

Routine SceneManagerADM5::StageSetUp() {
    KUVO_SceneManager::_instance->CallRwToolPanel();
    const PoseBlend::Settings move{.duration = 0.3f, .rate = 10};
    // The camera runs beside the brush, and only the brush is awaited. Play therefore opens after
    // its 0.3 s blend and the 0.1 s pause, about 0.4 s in.
    StartCoroutine(PoseBlend::MoveTo(myCamera, PoseBlend::Of(*cameraFirstPos), move));
    auto brush = PoseBlend::MoveTo(firca, PoseBlend::Of(*fircaGamePos), move);
    co_await std::move(brush);
    co_await WaitForSeconds{0.1};
    isGameStarted = true;
    paintObject->SetActive(true);
    ADM5FillBar::fillBarScr->OpenFillBar();
}

void SceneManagerADM5::Update() {
    if (Input::GetKeyDown(KeyCode::N))
        StageStart();
    if (!isGameStarted)
        return;
    TutorialAyarla();
    auto panel = tchPanel->GetComponent<ADM5TouchLimit>();
    // Checked on each frame once the game has started, so a panel disabled elsewhere comes back on
    // at the next Update.
    if (!panel->enabled())
        panel->SetEnabled(true);
}

void SceneManagerADM5::TutorialAyarla() {
    if (idle.Count(Input::GetMouseButton(0))) {
        if (StageIndex == 0 && isGameStarted && paintObject->activeSelf())
            idle.Show(0, StageIndex);
        else
            idle.Close();
    }
    // Stands outside the Count test, so the end of the level finishes the hints whatever the idle
    // count says.
    if (isLevelFinTut)
        idle.Finish();
}

void SceneManagerADM5::CleanFinish() {
    // The children are hidden before cleanObject is shown; in the reverse order, a cleanObject
    // placed under kutu would be hidden again.
    for (int i = 0; i < kutu->childCount(); ++i)
        kutu->GetChild(i)->gameObject()->SetActive(false);
    cleanObject->SetActive(true);
    cleanSparkle->SetActive(true);
    paintObject->SetActive(false);
    StartCoroutine(EndMoves());
}

Routine SceneManagerADM5::EndMoves() {
    // Raised before the first wait, so no hint shows up during the closing moves.
    isLevelFinTut = true;
    co_await WaitForSeconds{0.2};
    auto lid = cleanKapak;
    // The callback below holds this local by reference. That works because the blend is awaited
    // inside this coroutine, whose frame keeps the variable alive; a blend started separately
    // could outlive it.
    float angle = 0;
    auto camera =
        PoseBlend::MoveTo(myCamera, PoseBlend::Of(*cameraFinPos), {.duration = 0.5f, .rate = 10}, [lid, &angle] {
            // Each call covers a share of the remaining angle: with 0.02 s frames the share is
            // 0.1, giving -9, then -17.1. The clamp stops a long frame from overshooting, since
            // 0.3 s would give 1.5.
            angle = Mathf::Lerp(angle, -90, Mathf::Clamp01(static_cast<float>(Time::deltaTime) * 5));
            lid->SetLocalEulerAngles({0, 0, angle});
        });
    co_await std::move(camera);
    // The easing only approaches its target: 25 such frames in 0.5 s reach about -83.5, so the
    // exact angle is set here before the box moves.
    cleanKapak->SetLocalEulerAngles({0, 0, -90});
    auto box = PoseBlend::MoveTo(kutu, PoseBlend::Of(*kutuLastPos), {.duration = 0.5f, .rate = 10, .waitAfter = 0.1f});
    co_await std::move(box);
    // Reached only after the box's blend and its 0.1 s wait, roughly 1.3 s after CleanFinish.
    StageComplete();
}
