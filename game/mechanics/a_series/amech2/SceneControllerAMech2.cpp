/*
 * Runs the level as a chain of stages. The level manager's stageStart event starts SetUp for the
 * current StageIndex, which moves the camera, raises that stage's flag and opens its hint. The
 * mixer, pourer and press poll those flags and report back through StageComplete or, for the
 * press, FinStage. FinStage then plays the closing moves, and only their end completes stage 3.
 */
#include "game/mechanics/a_series/amech2/SceneControllerAMech2.h"

#include <utility>

#include "game/flow/KUVO_SceneManager.h"
#include "game/mechanics/a_series/amech2/Mixer.h"
#include "game/mechanics/a_series/amech2/MixerDokum.h"
#include "game/mechanics/a_series/amech2/TutorialHandAnim.h"
#include "game/mechanics/shared/FillBarMCH2A.h"
#include "game/mechanics/shared/Movable.h"
#include "game/mechanics/shared/MovePlane.h"
#include "game/mechanics/shared/PoseBlend.h"
#include "game/services/HapticMngr.h"
#include "platform/base/Time.h"
#include "platform/engine/Engine.h"
#include "platform/engine/QualitySettings.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"

using namespace platform;

Ref<SceneControllerAMech2> SceneControllerAMech2::sceneController;

namespace {

const bool resetRegistered = (Engine::OnShutdown([] { SceneControllerAMech2::sceneController = nullptr; }), true);

} // namespace

void SceneControllerAMech2::Awake() {
    sceneController = this;
    drag->Use<Movable, MovePlane>();
    drag->myCamera = myCamera->GetComponent<Camera>();
    drag->options.gate = [this] { return isGameStarted; };
    // Over the mixer the item is let go above its centre and falls in; the mixer seats it once it is inside.
    drag->drop = [](MovableItem& item) {
        KUVO::HapticMngr::HapticMedium();
        Vector3 centre = Mixer::mixer->transform()->position();
        Vector3 at = item.transform()->position();
        // Only x and z snap to the mixer; the item keeps its height and falls from there once its
        // body is no longer kinematic. isDropped is what Mixer::OnTriggerStay waits for before
        // counting it.
        item.transform()->SetPosition({centre.x, at.y, centre.z});
        item.isDropped = true;
        if (auto body = item.GetComponent<Rigidbody>())
            body->isKinematic = false;
        return true;
    };
}

void SceneControllerAMech2::OnEnable() {
    KUVO_SceneManager::_instance->stageStart.Add(this, &SceneControllerAMech2::StageStart);
    QualitySettings::shadowDistance = 5;
}

void SceneControllerAMech2::OnDisable() {
    if (auto manager = KUVO_SceneManager::_instance)
        manager->stageStart.Remove(this, &SceneControllerAMech2::StageStart);
}

void SceneControllerAMech2::Update() {
    if (Input::GetKeyDown(KeyCode::N))
        StageStart();
}

void SceneControllerAMech2::StageStart() {
    // Stage 3 is the last with a set-up, so a higher index starts nothing.
    if (StageIndex <= 3)
        StartCoroutine(SetUp(StageIndex));
}

void SceneControllerAMech2::StageComplete(int stage) {
    stageGuard.Complete(StageIndex, stage);
}

Routine SceneControllerAMech2::SetUp(int stage) {
    // Each stage begins with the bar closed; the hint opened at the end of the set-up brings it
    // back for stages 1 to 3.
    FillBarMCH2A::fillScr->CloseFillImage();
    if (stage == 0) {
        isGameStarted = true;
        auto camera = CameraMove(startCamPos);
        co_await std::move(camera);
    } else if (stage == 1) {
        auto camera = CameraMove(mixCamPos);
        co_await std::move(camera);
        // Raised only after the camera has arrived, so a finger held down during the move does not
        // start the mix early.
        isMixStage = true;
    } else if (stage == 2) {
        mixerDokum->Approach();
        auto camera = CameraMove(fillCamPos);
        co_await std::move(camera);
        isMixStage = false;
        isFillStage = true;
    } else {
        // Cleared before the camera leaves, so the pourer and the sand stream stop answering the
        // finger at once.
        isMixStage = isFillStage = false;
        auto camera = CameraMove(pressCamPos);
        co_await std::move(camera);
        auto box = BoxMove(kutuPressPos);
        co_await std::move(box);
        isPressStage = true;
    }
    // This must come after the flags are set, because OpenTutorial picks the hint from them.
    if (auto hints = TutorialHandAnim::tutorials)
        hints->OpenTutorial();
}

Routine SceneControllerAMech2::CameraMove(Ref<Transform> pose) {
    return PoseBlend::MoveTo(myCamera->transform(), PoseBlend::Of(*pose),
                             {.duration = 1, .rate = 5, .turn = PoseBlend::Turn::Euler});
}

Routine SceneControllerAMech2::BoxMove(Ref<Transform> pose) {
    return PoseBlend::MoveTo(kutuDolan->transform(), PoseBlend::Of(*pose),
                             {.duration = 0.2f, .rate = 15, .waitAfter = 0.1f, .turn = PoseBlend::Turn::Euler});
}

void SceneControllerAMech2::FinStage() {
    isLevelFinTut = true;
    FillBarMCH2A::fillScr->CloseFillImage();
    if (auto hints = TutorialHandAnim::tutorials)
        hints->CloseTutorial();
    StartCoroutine(Closing());
}

Routine SceneControllerAMech2::Closing() {
    // With isPressStage down, PressMachine::Update returns early and a hold can no longer move the
    // head.
    isMixStage = isFillStage = isPressStage = false;
    // The camera move is started but not awaited: it is set for 1 s, while the box takes about 0.3
    // s and the lid follows without waiting for the camera.
    StartCoroutine(CameraMove(finCamPos));
    auto box = BoxMove(kutuFinPos);
    co_await std::move(box);
    isFin = true;
    const Vector3 shut{0, 0, 90};
    // The lid's own local position is passed as the target, so it only turns, to 90 degrees about
    // z.
    auto lid = PoseBlend::MoveTo(
        kutuKapak, {kutuKapak->localPosition(), Quat::Euler(shut)},
        {.duration = 0.3f, .rate = 10, .space = PoseBlend::Space::Local, .turn = PoseBlend::Turn::Euler});
    co_await std::move(lid);
    kutuDolan->SetActive(false);
    auto away = PoseBlend::MoveTo(kutu, PoseBlend::Of(*kutuSonPos, PoseBlend::Space::Local),
                                  {.duration = 0.3f, .rate = 10, .space = PoseBlend::Space::Local});
    co_await std::move(away);
    // Reported last, so the level manager does not hear of the end before the box has been set
    // aside.
    StageComplete(3);
}
