/*
 * Drives the level from events rather than polling: the manager's stageStart event opens the stage
 * held in StageIndex, and its rwIndex event swaps the cloth variant. Progress comes back through
 * StickerPulled and the cloth's cleaned event, and both paths lead to StageComplete. Box and
 * camera moves are coroutines sharing one blend setting, started by delayed calls so that they
 * overlap or follow one another. Update only serves the N key and the idle hints.
 */
#include "game/mechanics/a_series/adm11/SceneManagerADM11.h"

#include "game/flow/KUVO_SceneManager.h"
#include "game/mechanics/a_series/adm11/ADM11TouchLimits.h"
#include "game/mechanics/shared/ChosenTool.h"
#include "game/mechanics/shared/Ortu.h"
#include "game/mechanics/shared/PoseBlend.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/engine/Engine.h"
#include "platform/engine/QualitySettings.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"

using namespace platform;

Ref<SceneManagerADM11> SceneManagerADM11::scmn11;

namespace {

// The comma expression registers the callback during static initialization and leaves the constant
// true. Clearing the static at engine shutdown keeps it from outliving the scene object it refers
// to.
const bool resetRegistered = (Engine::OnShutdown([] { SceneManagerADM11::scmn11 = nullptr; }), true);

constexpr PoseBlend::Settings Move{.duration = 0.5f, .rate = 10};

} // namespace

void SceneManagerADM11::Awake() {
    scmn11 = this;
}

void SceneManagerADM11::OnEnable() {
    auto manager = KUVO_SceneManager::_instance;
    manager->stageStart.Add(this, &SceneManagerADM11::StageStart);
    manager->rwIndex.Add(this, &SceneManagerADM11::ChangeMyTool);
    ortu->GetComponent<Ortu>()->cleaned.Add(this, &SceneManagerADM11::OnClothCleaned);
    // Comes after the subscriptions, so a tool choice announced during this call can already reach
    // ChangeMyTool.
    manager->GetMyInitialRWToolSettings();
    QualitySettings::shadowDistance = 1;
}

void SceneManagerADM11::OnDisable() {
    // Either object may be gone by the time this runs, so the manager, the cloth object and its
    // component are each tested before unsubscribing.
    if (auto manager = KUVO_SceneManager::_instance) {
        manager->stageStart.Remove(this, &SceneManagerADM11::StageStart);
        manager->rwIndex.Remove(this, &SceneManagerADM11::ChangeMyTool);
    }
    if (ortu)
        if (auto cloth = ortu->GetComponent<Ortu>())
            cloth->cleaned.Remove(this, &SceneManagerADM11::OnClothCleaned);
}

void SceneManagerADM11::ChangeMyTool() {
    // Without a chosen index the cloth now shown stays. Otherwise all variants go off before one
    // comes on, so two are never left active.
    auto index = ChosenTool(static_cast<int>(cleanObjects.size()));
    if (!index)
        return;
    for (auto& cloth : cleanObjects)
        cloth->SetActive(false);
    cleanObjects[static_cast<std::size_t>(*index)]->SetActive(true);
}

void SceneManagerADM11::StageStart() {
    if (StageIndex == 0) {
        // The box starts at 0.2 s with a 0.5 s blend, so the camera leaves at 0.7 s, about when
        // the box settles. Setting isGameStarted in the second call holds the peeling hint back
        // until then.
        Invoke("KutuBasPosGec", 0.2, [this] { StartCoroutine(BoxMove(kutuBasPos)); });
        Invoke("StickersStart", 0.7, [this] {
            isGameStarted = true;
            StartCoroutine(CameraMove(cameraStickerPos));
        });
    } else if (StageIndex == 1) {
        touch->SetEnabled(true);
        ortu->SetActive(true);
        KUVO_SceneManager::_instance->CallRwToolPanel();
    }
}

void SceneManagerADM11::StageComplete() {
    stageGuard.Complete(StageIndex);
}

void SceneManagerADM11::StickerPulled() {
    stickerRemoved += 1;
    // Equality: stickers peeled past the count, even during the wiping, end nothing.
    if (stickerRemoved != stickerToRemoveNo)
        return;
    StageComplete();
    Log::Info("Stickers Cleaned");
}

void SceneManagerADM11::OnClothCleaned() {
    // The flag makes a repeated cleaned event do nothing, and it also ends the wiping hint.
    // CleanStageFinished has no such check of its own.
    if (isCleanFin)
        return;
    isCleanFin = true;
    CleanStageFinished();
}

void SceneManagerADM11::CleanStageFinished() {
    cleanParticle->SetActive(true);
    ortu->SetActive(false);
    kutuTemizlenen->GetComponent<Renderer>()->SetMaterial(temizMaterial);
    KUVO_SceneManager::_instance->CloseRwToolPanel();
    // The calls are nested, so the delays add up: the moves start 0.3 s after wiping and the stage
    // ends at 1.0 s, leaving 0.7 s for the 0.5 s blends.
    Invoke("FinPosGec", 0.3, [this] {
        StartCoroutine(BoxMove(kutuFinPos));
        StartCoroutine(CameraMove(cameraFinPos));
        Invoke("StageComplete", 0.7, [this] { StageComplete(); });
    });
}

Routine SceneManagerADM11::CameraMove(Ref<Transform> pose) {
    return PoseBlend::MoveTo(myCamera, PoseBlend::Of(*pose), Move);
}

// The lid swings on until its angle wraps past 360 to near 0, then rests shut.
Routine SceneManagerADM11::BoxMove(Ref<Transform> pose) {
    // The lambdas hold their own copy of the reference, because the blend calls them after this
    // function has returned.
    auto lid = kutuKapak;
    auto swing = [lid] {
        Vector3 euler = lid->localEulerAngles();
        if (euler.z > 5) {
            // The step must stay below the 5 degree window tested above, or the wrap could jump
            // past it. With a fixed step of 0.02 s it is 3 degrees: 359 becomes 362, reads back as
            // 2, and the swing stops.
            euler.z += 150 * static_cast<float>(Time::fixedDeltaTime);
            lid->SetLocalEulerAngles(euler);
        }
    };
    return PoseBlend::MoveTo(kutu, PoseBlend::Of(*pose), Move, swing, [lid] { lid->SetLocalEulerAngles(Vec3::zero); });
}

void SceneManagerADM11::Update() {
    if (Input::GetKeyDown(KeyCode::N))
        StageStart();
    TutorialAyarla();
}

void SceneManagerADM11::TutorialAyarla() {
    if (!idle.Count(Input::GetMouseButton(0)))
        return;
    if (StageIndex == 0) {
        // The peeling hint is meant for a player who has not started, so the first peeled sticker
        // rules it out for good.
        if (isGameStarted && stickerRemoved == 0)
            idle.Show(0, StageIndex);
        else
            idle.Close();
    } else if (StageIndex == 1) {
        if (ortu->activeSelf() && !isCleanFin)
            idle.Show(1, StageIndex);
        else
            idle.Close();
    } else if (StageIndex <= 4) {
        idle.Close();
    }
}
