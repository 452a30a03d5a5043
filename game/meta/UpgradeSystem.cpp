/*
 * Shows one object per upgrade, picked by its stored level, and moves the scene manager's camera
 * between set poses. Opening the place shows both objects at once and keeps the camera's pose,
 * which OnDisable puts back. A click moves the camera first; when the move ends, a routine shrinks
 * the shown object, waits, and brings in the one for the level stored by then. The level must
 * therefore be stored before the routine opens the new object.
 */
#include "game/meta/UpgradeSystem.h"

#include <algorithm>

#include "game/flow/KUVO_SceneManager.h"
#include "game/services/UpgradePrefs.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/TargetTweens.h"
#include "platform/tween/TransformTweens.h"

platform::Transform* UpgradeSystem::Camera() const {
    auto manager = KUVO_SceneManager::_instance;
    return manager && manager->MainSceneCam ? manager->MainSceneCam->transform() : nullptr;
}

void UpgradeSystem::OnEnable() {
    closeAllUpg1Objects(false);
    closeAllUpg2Objects(false);
    OpenUpgrade1Objects(false);
    OpenUpgrade2Objects(false);
    if (auto* camera = Camera(); camera && initialcampos) {
        // The pose must be read before the camera is placed, or OnDisable would restore the room's
        // own pose.
        cameraPosition_ = camera->localPosition();
        cameraRotation_ = camera->localRotation();
        cameraKept_ = true;
        platform::DOKill(camera);
        camera->SetLocalPosition(initialcampos->localPosition());
        camera->SetLocalRotation(initialcampos->localRotation());
    }
    currentcampos = initialcampos;
}

void UpgradeSystem::OnDisable() {
    // The level is seen again as it was before the place opened.
    auto* camera = Camera();
    // Without a kept pose the members hold only their initial zeros and identity, which must not
    // reach the camera.
    if (!camera || !cameraKept_)
        return;
    cameraKept_ = false;
    // A move still running would overwrite the restored pose.
    platform::DOKill(camera);
    camera->SetLocalPosition(cameraPosition_);
    camera->SetLocalRotation(cameraRotation_);
}

void UpgradeSystem::Upgr1Clicked() {
    platform::Ref<UpgradeSystem> self(this);
    MoveCamPos(UPGR1campos, [self] {
        if (self)
            self->Upgrade1Completed();
    });
}

void UpgradeSystem::Upgr2Clicked() {
    platform::Ref<UpgradeSystem> self(this);
    MoveCamPos(UPGR2campos, [self] {
        if (self)
            self->Upgrade2Completed();
    });
}

void UpgradeSystem::MoveCamPos(const platform::Ref<platform::Transform>& pos, std::function<void()> job) {
    auto* camera = Camera();
    if (!camera || !pos || pos == currentcampos) {
        job();
        return;
    }
    platform::DOKill(camera);
    platform::DOLocalMove(camera, pos->localPosition(), 0.3f);
    // The move and the turn both last 0.3 s, so the job hangs on one of them and runs once.
    platform::DOLocalRotate(camera, pos->localEulerAngles(), 0.3f).OnComplete(std::move(job));
}

void UpgradeSystem::OpenUpgrade1Objects(bool witheffect) {
    OpenObjects(Upgrade1Parent.Get(), UpgradePrefs::Upgrade1Value(), Upgr1Particle.Get(), witheffect);
}

void UpgradeSystem::OpenUpgrade2Objects(bool witheffect) {
    OpenObjects(Upgrade2Parent.Get(), UpgradePrefs::Upgrade2Value(), Upgr2Particle.Get(), witheffect);
}

void UpgradeSystem::closeAllUpg1Objects(bool witheffect) {
    CloseObjects(Upgrade1Parent.Get(), witheffect);
}

void UpgradeSystem::closeAllUpg2Objects(bool witheffect) {
    CloseObjects(Upgrade2Parent.Get(), witheffect);
}

void UpgradeSystem::OpenObjects(platform::Transform* series, int level, platform::ParticleSystem* particle,
                                bool witheffect) {
    // Beyond its objects an upgrade keeps showing the last one; a series without objects shows nothing.
    if (!series || series->childCount() == 0)
        return;
    // With 4 children, level 2 picks child 2 and level 6 picks child 3.
    auto* object = series->GetChild(std::clamp(level, 0, series->childCount() - 1));
    // Its shrinking, if it was shown before, must not hide it now.
    platform::DOKill(object);
    object->gameObject()->SetActive(true);
    if (!witheffect) {
        // An earlier close with effect leaves the scale at 0.1, so it is set back to full size.
        object->SetLocalScale({1, 1, 1});
        return;
    }
    object->SetLocalScale({0.1f, 0.1f, 0.1f});
    platform::DOScale(object, 1.0f, 0.3f).SetEase(openanim);
    if (particle)
        particle->Play();
}

void UpgradeSystem::CloseObjects(platform::Transform* series, bool witheffect) {
    if (!series)
        return;
    for (int i = 0; i < series->childCount(); ++i) {
        auto* object = series->GetChild(i);
        if (!object->gameObject()->activeSelf())
            continue;
        platform::DOKill(object);
        if (!witheffect) {
            object->gameObject()->SetActive(false);
            continue;
        }
        platform::Ref<platform::GameObject> shown(object->gameObject());
        platform::DOScale(object, 0.1f, 0.1f).OnComplete([shown] {
            if (shown)
                shown->SetActive(false);
        });
    }
}

void UpgradeSystem::Upgrade1Completed() {
    // The routine is started only while the place is active; otherwise the next OnEnable shows the
    // stored level.
    if (gameObject()->activeInHierarchy())
        StartCoroutine(SwapObjects(1));
}

void UpgradeSystem::Upgrade2Completed() {
    if (gameObject()->activeInHierarchy())
        StartCoroutine(SwapObjects(2));
}

platform::Routine UpgradeSystem::SwapObjects(int upgrade) {
    upgrade == 1 ? closeAllUpg1Objects(true) : closeAllUpg2Objects(true);
    // The wait equals the 0.1 s shrink. When the level is past the last object, the same one is
    // closed and opened again, and the kill in OpenObjects covers a shrink that has not quite
    // ended.
    platform::WaitForSeconds shrink{0.1};
    co_await shrink;
    // The shrunk objects are hidden by now; the current one comes in.
    upgrade == 1 ? OpenUpgrade1Objects(true) : OpenUpgrade2Objects(true);
}
