/*
 * Runs the two stages as coroutines, picked by StageIndex when the flow raises stageStart. Stage 0
 * brings in tube and strand and opens the squeeze; ADM7Macun plays it and calls FinLevelGecis,
 * which slides both away and completes the stage. Stage 1 moves the camera and opens the DragDrop
 * gate; a released cap is noted in letGo, the tube's trigger accepts it through KapakKapat, and
 * Seat finishes the level. The started and closed flags gate input, dragging and hints, so they
 * are set after the moves they wait for.
 */
#include "game/mechanics/a_series/adm7/SceneManagerADM7.h"

#include <utility>

#include "game/flow/KUVO_SceneManager.h"
#include "game/mechanics/shared/ADM7Movable.h"
#include "game/mechanics/shared/ADM7MovePlane.h"
#include "game/mechanics/shared/DragDrop.h"
#include "game/mechanics/shared/PoseBlend.h"
#include "game/services/HapticMngr.h"
#include "platform/base/Time.h"
#include "platform/engine/Engine.h"
#include "platform/engine/QualitySettings.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

using namespace platform;

Ref<SceneManagerADM7> SceneManagerADM7::scnManager;

namespace {

// The static reference would outlive the scene's objects, so it is cleared at engine shutdown. The
// comma expression yields true just to let the registration run during static initialisation.
const bool resetRegistered = (Engine::OnShutdown([] { SceneManagerADM7::scnManager = nullptr; }), true);

} // namespace

void SceneManagerADM7::Awake() {
    scnManager = this;
    auto drag = GetComponent<DragDrop>();
    drag->Use<ADM7Movable, ADM7MovePlane>();
    drag->myCamera = myCamera->gameObject()->GetComponent<Camera>();
    drag->options.gate = [this] { return isSecondStarted; };
    drag->options.keepDropped = true;
    drag->options.glidePulseEvery = 10;
    // Let go over the mouth, the cap stays where it is; the tube drops it at its next physics step.
    drag->drop = [this](MovableItem& cap) {
        // The cast relies on Use above naming ADM7Movable as the item type of this level.
        letGo = static_cast<ADM7Movable*>(&cap);
        return true;
    };
}

void SceneManagerADM7::OnEnable() {
    KUVO_SceneManager::_instance->stageStart.Add(this, &SceneManagerADM7::StageStart);
    QualitySettings::shadowDistance = 3;
}

void SceneManagerADM7::OnDisable() {
    // The flow manager may already be gone when the level is torn down, hence the check that
    // OnEnable does without.
    if (auto manager = KUVO_SceneManager::_instance)
        manager->stageStart.Remove(this, &SceneManagerADM7::StageStart);
}

void SceneManagerADM7::StageStart() {
    if (StageIndex == 0)
        StartCoroutine(SqueezeSetUp());
    else if (StageIndex == 1)
        StartCoroutine(CapSetUp());
}

void SceneManagerADM7::StageComplete() {
    stageGuard.Complete(StageIndex);
}

bool SceneManagerADM7::Holds(const ADM7Movable& cap) const {
    auto held = GetComponent<DragDrop>()->holdedObj;
    return held && held.Get() == cap.transform();
}

Routine SceneManagerADM7::CameraMove(Ref<Transform> pose, float rate) {
    return PoseBlend::MoveTo(myCamera, PoseBlend::Of(*pose), {.duration = 0.5f, .rate = rate});
}

Routine SceneManagerADM7::SqueezeSetUp() {
    auto camera = CameraMove(cameraGamePlayPos, 8);
    co_await std::move(camera);
    co_await WaitForSeconds{0.2};
    const PoseBlend::Settings move{.duration = 0.5f, .rate = 8};
    // The strand's move runs on its own while the tube's is awaited; both share the same settings,
    // so one wait covers the two.
    StartCoroutine(PoseBlend::MoveTo(akanKrem, PoseBlend::Of(*akanKremStartPos), move));
    auto tube = PoseBlend::MoveTo(macun, PoseBlend::Of(*macunStartPos), move);
    co_await std::move(tube);
    co_await WaitForSeconds{0.2};
    isGameStarted = true;
    idle.hints[0]->SetActive(true);
}

void SceneManagerADM7::FinLevelGecis() {
    // A second call would start another slide from the shifted position and complete the stage
    // twice.
    if (sliding_)
        return;
    sliding_ = true;
    StartCoroutine(SlideAway());
}

// Tube and strand slide off to the left, with no exact placement at the end.
Routine SceneManagerADM7::SlideAway() {
    idle.hints[0]->SetActive(false);
    const PoseBlend::Settings slide{.duration = 0.5f, .rate = 8, .turn = PoseBlend::Turn::None, .snap = false};
    const Vector3 aside = Vec3::right * -0.5f;
    auto strand = akanKrem;
    // The target keeps an empty rotation because Turn::None leaves the turn out of the move. The
    // strand is captured by value, since the callback runs after this statement is done; it hides
    // the strand, while the tube stays active.
    StartCoroutine(PoseBlend::MoveTo(akanKrem, {akanKrem->position() + aside, {}}, slide,
                                     [strand] { strand->gameObject()->SetActive(false); }));
    auto tube = PoseBlend::MoveTo(macun, {macun->position() + aside, {}}, slide);
    co_await std::move(tube);
    co_await WaitForSeconds{0.2};
    StageComplete();
}

Routine SceneManagerADM7::CapSetUp() {
    auto camera = CameraMove(cameraKapakPos, 5);
    co_await std::move(camera);
    co_await WaitForSeconds{0.2};
    isSecondStarted = true;
}

void SceneManagerADM7::KapakKapat() {
    if (kapakKapandi)
        return;
    kapakKapandi = true;
    StartCoroutine(Seat());
}

// The cap slides onto the mouth, turns about its own up axis (about 25 degrees in all), and the level ends.
Routine SceneManagerADM7::Seat() {
    KUVO::HapticMngr::HapticMedium();
    auto onto = PoseBlend::MoveTo(kapak, {kapakSonPos->position(), {}},
                                  {.duration = 0.2f, .rate = 20, .turn = PoseBlend::Turn::None});
    co_await std::move(onto);
    double timer = 0;
    // The time check comes before the add, so the last pass can overshoot a little: with 0.04 s
    // frames it makes 13 passes of 2 degrees, 26 in all.
    while (timer <= 0.5) {
        timer += Time::deltaTime;
        kapak->Rotate(Vec3::up, static_cast<float>(Time::deltaTime) * 50);
        co_await NextFrame{};
    }
    co_await WaitForSeconds{0.2};
    auto camera = CameraMove(cameraFinPos, 5);
    co_await std::move(camera);
    co_await WaitForSeconds{0.2};
    isLevelFinTutorial = true;
    StageComplete();
}

void SceneManagerADM7::Update() {
    if (Input::GetKeyDown(KeyCode::N))
        StageStart();
    if (isGameStarted)
        TutorialAyarla();
}

void SceneManagerADM7::TutorialAyarla() {
    if (idle.Count(Input::GetMouseButton(0))) {
        // While the camera travels to the cap, StageIndex is 1 but isSecondStarted is still false,
        // so neither case holds and the hint is closed.
        if (StageIndex == 0 && isGameStarted && !isSecondStarted)
            idle.Show(0, StageIndex);
        else if (StageIndex == 1 && isSecondStarted && !kapakKapandi)
            idle.Show(1, StageIndex);
        else
            idle.Close();
    }
    if (isLevelFinTutorial)
        idle.Finish();
}
