/*
 * Prepares each stage and then leaves the play to the sponge and the drag component. StageStart
 * picks the poses by StageIndex, SetUp blends sponge and camera there, and in the cutting stage it
 * finally unlocks the sponge through canStart. The drag is configured once in Awake and follows
 * StageIndex through its gate. Hints are chosen from the sponge's flags, with Update overriding
 * them where a stage is past.
 */
#include "game/mechanics/a_series/adm3/SceneControllerADM3.h"

#include <utility>

#include "game/flow/KUVO_SceneManager.h"
#include "game/mechanics/a_series/adm3/Sponge.h"
#include "game/mechanics/shared/ChosenTool.h"
#include "game/mechanics/shared/MovableADM3.h"
#include "game/mechanics/shared/MovePlaneADM3.h"
#include "game/mechanics/shared/PoseBlend.h"
#include "platform/engine/Engine.h"
#include "platform/engine/QualitySettings.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"

using namespace platform;

Ref<SceneControllerADM3> SceneControllerADM3::scnManager;

namespace {

const bool resetRegistered = (Engine::OnShutdown([] { SceneControllerADM3::scnManager = nullptr; }), true);

} // namespace

void SceneControllerADM3::Awake() {
    scnManager = this;
    drag->Use<MovableADM3, MovePlaneADM3>();
    drag->myCamera = myCamera;
    drag->options.holdOffset = Vec3::up * 0.1f;
    // The gate reads live state, so no stage change has to switch the drag on or off: it opens
    // when StageIndex becomes 1 and shuts once isPlacing is set.
    drag->options.gate = [this] { return StageIndex == 1 && !sponge->isPlacing; };
    // Over the lit case the sponge is let go where it is (the drag has no drop of its own); the case, seeing the
    // release, pulses and starts the placing from there.
}

void SceneControllerADM3::OnEnable() {
    auto manager = KUVO_SceneManager::_instance;
    manager->stageStart.Add(this, &SceneControllerADM3::StageStart);
    manager->rwIndex.Add(this, &SceneControllerADM3::ChangeMyTool);
    QualitySettings::shadowDistance = 2;
    // Requested last, when ChangeMyTool is already subscribed and can receive the initial choice.
    manager->GetMyInitialRWToolSettings();
}

void SceneControllerADM3::OnDisable() {
    if (auto manager = KUVO_SceneManager::_instance) {
        manager->stageStart.Remove(this, &SceneControllerADM3::StageStart);
        manager->rwIndex.Remove(this, &SceneControllerADM3::ChangeMyTool);
    }
}

void SceneControllerADM3::ChangeMyTool() {
    // With no chosen index the sponge keeps its present material. The list size is passed in so
    // that the choice can be matched to the materials available.
    if (auto index = ChosenTool(static_cast<int>(spongeMaterials.size())))
        sponge->myMesh->SetMaterial(spongeMaterials[static_cast<std::size_t>(*index)]);
}

void SceneControllerADM3::StageStart() {
    if (StageIndex == 0) {
        KUVO_SceneManager::_instance->CallRwToolPanel();
        StartCoroutine(SetUp(sponge->sungerActivePos, cameraDrawPos, true));
    } else if (StageIndex == 1) {
        // The panel belongs to the cutting stage alone, so it closes before the sponge is moved
        // for the carry.
        KUVO_SceneManager::_instance->CloseRwToolPanel();
        StartCoroutine(SetUp(sponge->sungerSecondPos, cameraPlacingPos, false));
    }
}

void SceneControllerADM3::StageComplete(int stage) {
    stageGuard.Complete(StageIndex, stage);
}

Routine SceneControllerADM3::SetUp(Ref<Transform> spongePose, Ref<Transform> cameraPose, bool cutting) {
    // Started as its own coroutine so that sponge and camera move together. Only the camera is
    // awaited below, so its 0.5 s blend plus 0.1 s wait, 0.6 s in all, decides when the cut may
    // begin.
    StartCoroutine(PoseBlend::MoveTo(sponge->transform(), PoseBlend::Of(*spongePose), {.duration = 0.5f, .rate = 5}));
    auto camera = PoseBlend::MoveTo(myCamera->transform(), PoseBlend::Of(*cameraPose),
                                    {.duration = 0.5f, .rate = 8, .waitAfter = 0.1f});
    co_await std::move(camera);
    // The carry needs neither markers nor canStart, so its setup ends with the camera move.
    if (!cutting)
        co_return;
    Sponge::ShowMarker(*sponge->tP1, true);
    Sponge::ShowMarker(*sponge->tP2, true);
    // Set last, once the camera has settled and both markers of the first cut are visible; the
    // first hint also waits for it.
    sponge->canStart = true;
}

void SceneControllerADM3::Update() {
    if (Input::GetKeyDown(KeyCode::N))
        StageStart();
    TutorialAyarla();
    // Runs after TutorialAyarla, so hiding wins over anything shown earlier in the same frame.
    if (StageIndex == 1)
        idle.hints[0]->SetActive(false);
    if (StageIndex > 1)
        for (auto& hint : idle.hints)
            hint->SetActive(false);
    if (sponge->isPlacing)
        placeTutorial->SetActive(false);
}

void SceneControllerADM3::TutorialAyarla() {
    if (!idle.Count(Input::GetMouseButton(0)))
        return;
    if (StageIndex == 0) {
        // Hint 0 can appear only between the end of the setup and the first finished cut.
        if (sponge->canStart && !sponge->isFirstBlendSet)
            idle.Show(0, StageIndex);
        else
            idle.Close();
    } else if (StageIndex == 1) {
        if (!sponge->isPlacing)
            idle.Show(1, StageIndex);
        else
            idle.Close();
    } else if (StageIndex <= 4) {
        idle.Close();
    }
}
