/*
 * Runs the level as a chain of routines: the stage event moves the camera, opens the shelves and
 * then sets isGameStarted, which unlocks dragging and the idle hints. A drop only flags the item
 * and starts its glide; the slot under it does the seating and calls Seated, which counts towards
 * the end. The last seat leads to LevelEnd, which closes the shelves, moves the camera and
 * completes the stage.
 */
#include "game/mechanics/a_series/adm6/SceneControllerADM6.h"

#include <utility>

#include "game/flow/KUVO_SceneManager.h"
#include "game/mechanics/shared/DragDrop.h"
#include "game/mechanics/shared/MovableADM6.h"
#include "game/mechanics/shared/MovePlaneADM6.h"
#include "game/mechanics/shared/PoseBlend.h"
#include "game/services/HapticMngr.h"
#include "platform/engine/Engine.h"
#include "platform/engine/QualitySettings.h"
#include "platform/input/Input.h"

using namespace platform;

Ref<SceneControllerADM6> SceneControllerADM6::sceneManager;

namespace {

const bool resetRegistered = (Engine::OnShutdown([] { SceneControllerADM6::sceneManager = nullptr; }), true);

constexpr PoseBlend::Settings ShelfMove{.duration = 0.5f, .rate = 7, .turn = PoseBlend::Turn::None};

} // namespace

void SceneControllerADM6::Awake() {
    sceneManager = this;
    auto drag = GetComponent<DragDrop>();
    drag->Use<MovableADM6, MovePlaneADM6>();
    drag->myCamera = myCamera;
    drag->options.gate = [this] { return isGameStarted; };
    drag->options.holdOffset = Vec3::up * 0.1f;
    drag->options.glidePulseEvery = 0;
    // A slot waits for isDropped and seats the item on its next trigger callback. The glide aims
    // at targetPos, which the slot wrote while the item was still held over it.
    drag->drop = [this](MovableItem& dropped) {
        auto& item = static_cast<MovableADM6&>(dropped);
        item.isDropped = true;
        PlaceMe(item);
        KUVO::HapticMngr::HapticMedium();
        return true;
    };
}

void SceneControllerADM6::OnEnable() {
    KUVO_SceneManager::_instance->stageStart.Add(this, &SceneControllerADM6::StageStart);
    QualitySettings::shadowDistance = 2;
}

void SceneControllerADM6::OnDisable() {
    if (auto manager = KUVO_SceneManager::_instance)
        manager->stageStart.Remove(this, &SceneControllerADM6::StageStart);
}

void SceneControllerADM6::StageStart() {
    if (StageIndex == 0)
        StartCoroutine(StageSetUp());
}

void SceneControllerADM6::StageComplete() {
    stageGuard.Complete(StageIndex);
}

Routine SceneControllerADM6::CameraMove(Ref<Transform> pose) {
    return PoseBlend::MoveTo(myCamera->transform(), PoseBlend::Of(*pose), {.duration = 0.5f, .rate = 5});
}

// Starts the three moves and returns at once, so a caller that needs the shelves in place waits
// out ShelfMove's 0.5 s itself. The rotation is left empty because these moves do not turn.
void SceneControllerADM6::ShelvesTo(const Ref<Transform> (&poses)[3]) {
    const Ref<Transform> shelves[3] = {raf1, raf2, raf3};
    for (int i = 0; i < 3; ++i)
        StartCoroutine(PoseBlend::MoveTo(shelves[i], {poses[i]->position(), {}}, ShelfMove));
}

Routine SceneControllerADM6::StageSetUp() {
    auto camera = CameraMove(cameraGamePlayPos);
    co_await std::move(camera);
    co_await WaitForSeconds{0.2};
    ShelvesTo({raf1AcikPos, raf2AcikPos, raf3AcikPos});
    co_await WaitForSeconds{0.5};
    isGameStarted = true;
}

void SceneControllerADM6::PlaceMe(MovableADM6& item) {
    StartCoroutine(Glide(&item));
}

Routine SceneControllerADM6::Glide(Ref<MovableADM6> item) {
    // The seat is read every frame: an item let go over two slots of its colour is taken by either, and the one
    // that takes it sets its own seat.
    return PoseBlend::MoveTo(item->transform(),
                             [item] {
                                 return PoseBlend::Pose{item ? item->targetPos : Vec3::zero, {}};
                             },
                             {.duration = 0.2f, .rate = 10, .turn = PoseBlend::Turn::None});
}

// With yerlesecekSayi at 3, seats 1 and 2 return early and the third schedules the end. The count
// is at least 1 when compared, so a setting of 0 never matches.
void SceneControllerADM6::Seated() {
    yerlesmisSayi += 1;
    // The count only grows: the `yerlesecekSayi`-th seat alone schedules the end.
    if (yerlesmisSayi != yerlesecekSayi)
        return;
    Invoke("FinGameDelayed", 0.3, [this] { FinGameDelayed(); });
}

void SceneControllerADM6::FinGameDelayed() {
    StartCoroutine(LevelEnd());
}

Routine SceneControllerADM6::LevelEnd() {
    isLevelFinTutorial = true;
    KUVO::HapticMngr::HapticMedium();
    // The shelves close beside the camera move: a started move is never waited for.
    ShelvesTo({raf1EndPos, raf2EndPos, raf3EndPos});
    // The camera sets off 0.2 s into the 0.5 s shelf move and takes 0.5 s itself, so the stage
    // completes after about 0.7 s, with the shelves already at rest.
    co_await WaitForSeconds{0.2};
    auto camera = CameraMove(cameraFinPos);
    co_await std::move(camera);
    StageComplete();
}

void SceneControllerADM6::Update() {
    if (Input::GetKeyDown(KeyCode::N))
        StageStart();
    if (isGameStarted)
        TutorialAyarla();
}

// The hint can show only until the first item is seated. Finish comes last, so it follows any Show
// or Close of the same frame once the level end has begun.
void SceneControllerADM6::TutorialAyarla() {
    if (idle.Count(Input::GetMouseButton(0))) {
        if (StageIndex == 0 && isGameStarted && yerlesmisSayi == 0)
            idle.Show(0, StageIndex);
        else
            idle.Close();
    }
    if (isLevelFinTutorial)
        idle.Finish();
}
