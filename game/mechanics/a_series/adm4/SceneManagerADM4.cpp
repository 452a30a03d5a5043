/*
 * Runs the single ADM4 stage from the flow manager's stageStart event to StageComplete.
 * BoardArrives opens play by setting isGameStarted, the cells then report through CellPopped, and
 * the last one leads through PopEndedDelay and PopEnded to LevelEnd. The cells read isGameStarted
 * and isPopEnded to decide whether a tap counts.
 */
#include "game/mechanics/a_series/adm4/SceneManagerADM4.h"

#include <utility>

#include "game/flow/KUVO_SceneManager.h"
#include "game/mechanics/a_series/adm4/PopADM4.h"
#include "game/mechanics/shared/PoseBlend.h"
#include "game/services/HapticMngr.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/QualitySettings.h"
#include "platform/input/Input.h"

using namespace platform;

Ref<SceneManagerADM4> SceneManagerADM4::scmngradm4;

namespace {

// The comma expression registers the reset during static initialisation; at engine shutdown it
// drops the static reference.
const bool resetRegistered = (Engine::OnShutdown([] { SceneManagerADM4::scmngradm4 = nullptr; }), true);

PoseBlend::Settings Limited(float duration, float rate, float waitAfter = 0) {
    return {.duration = duration, .rate = rate, .waitAfter = waitAfter};
}

} // namespace

void SceneManagerADM4::Awake() {
    scmngradm4 = this;
    // Counted from the board itself, so adding or removing cells needs no change here.
    cellCount = static_cast<int>(popObje->gameObject()->GetComponentsInChildren<PopADM4>(true).size());
}

void SceneManagerADM4::OnEnable() {
    KUVO_SceneManager::_instance->stageStart.Add(this, &SceneManagerADM4::StageStart);
    QualitySettings::shadowDistance = 3;
}

void SceneManagerADM4::OnDisable() {
    // The flow manager may already be gone when the level is torn down.
    if (auto manager = KUVO_SceneManager::_instance)
        manager->stageStart.Remove(this, &SceneManagerADM4::StageStart);
}

void SceneManagerADM4::StageStart() {
    if (StageIndex == 0)
        StartCoroutine(BoardArrives());
}

void SceneManagerADM4::StageComplete() {
    stageGuard.Complete(StageIndex);
}

Routine SceneManagerADM4::BoardArrives() {
    // The camera moves alongside; only the board's arrival is awaited before taps are accepted.
    StartCoroutine(PoseBlend::MoveTo(myCamera, PoseBlend::Of(*cameraStartPos), Limited(0.5f, 7)));
    auto board = PoseBlend::MoveTo(popObje, PoseBlend::Of(*popStartPos), Limited(0.5f, 8));
    co_await std::move(board);
    isGameStarted = true;
}

void SceneManagerADM4::Update() {
    if (Input::GetKeyDown(KeyCode::N)) {
        Log::Info("StageChange");
        StageStart();
    }
    if (!isGameStarted)
        return;
    // The hint shows until the first pop, and SetActive is called only on a change.
    bool shown = patlatilanSayi == 0;
    if (tutorial->activeSelf() != shown)
        tutorial->SetActive(shown);
}

void SceneManagerADM4::CellPopped() {
    patlatilanSayi += 1;
    // Each cell reports once, so with 12 cells the twelfth pop, and no other, matches.
    if (patlatilanSayi == cellCount)
        PopEndedDelay();
}

void SceneManagerADM4::PopEndedDelay() {
    if (isPopEnded)
        return;
    isPopEnded = true;
    Invoke("PopEnded", 0.3, [this] { PopEnded(); });
}

void SceneManagerADM4::PopEnded() {
    StartCoroutine(LevelEnd());
}

Routine SceneManagerADM4::LevelEnd() {
    KUVO::HapticMngr::HapticMedium();
    auto board = popObje->gameObject();
    // The callback hides the board during the camera move, before the lid closes.
    auto camera = PoseBlend::MoveTo(myCamera, PoseBlend::Of(*cameraFinPos), Limited(0.3f, 8, 0.1f),
                                    [board] { board->SetActive(false); });
    co_await std::move(camera);
    auto lid = PoseBlend::MoveTo(kutuKapak, PoseBlend::Of(*kutuKapakKapaliPos), Limited(0.3f, 8, 0.1f));
    co_await std::move(lid);
    // The brush is not awaited; the box's move and its 0.2 s pause decide when the stage ends.
    StartCoroutine(PoseBlend::MoveTo(firca, PoseBlend::Of(*fircaSonPos), Limited(0.3f, 12)));
    auto box = PoseBlend::MoveTo(kutu, PoseBlend::Of(*kutuLastPos), Limited(0.3f, 8, 0.2f));
    co_await std::move(box);
    StageComplete();
}
