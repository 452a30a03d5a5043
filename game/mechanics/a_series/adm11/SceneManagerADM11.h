#pragma once

#include <vector>

#include "game/mechanics/shared/IdleHint.h"
#include "game/mechanics/shared/StageGuard.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Material.h"
#include "platform/routine/Routine.h"

class ADM11TouchLimits;

// The ADM11 level manager: stickers are peeled off the box (stage 0), then the box is wiped clean with the
// chosen cloth (stage 1) and moves to its end pose.
class SceneManagerADM11 : public platform::Behaviour {
public:
    static platform::Ref<SceneManagerADM11> scmn11;

    // Authored.
    platform::Ref<platform::Transform> myCamera;
    platform::Ref<platform::Transform> cameraStickerPos;
    platform::Ref<platform::Transform> cameraFinPos;
    int stickerToRemoveNo = 0;
    platform::Ref<platform::GameObject> ortu;
    platform::Ref<ADM11TouchLimits> touch;
    platform::Ref<platform::GameObject> cleanParticle;
    platform::Ref<platform::Transform> kutu;
    platform::Ref<platform::Transform> kutuBasPos;
    platform::Ref<platform::Transform> kutuFinPos;
    platform::Ref<platform::GameObject> kutuTemizlenen;
    platform::MaterialRef temizMaterial;
    platform::Ref<platform::Transform> kutuKapak;
    // The cloth variants: 0 free, 1 bought with currency, 2 unlocked by a rewarded video.
    std::vector<platform::Ref<platform::GameObject>> cleanObjects;

    // Run time.
    int StageIndex = 0;
    int stickerRemoved = 0;
    bool isCleanFin = false;
    bool isGameStarted = false;
    // Hint 0 for peeling, hint 1 for wiping.
    IdleHint idle{*this, IdleHint::Form::Embedded, 2};

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void StageStart();
    void StageComplete();
    void ChangeMyTool();
    void StickerPulled();
    void CleanStageFinished();

private:
    void OnClothCleaned();
    void TutorialAyarla();
    platform::Routine CameraMove(platform::Ref<platform::Transform> pose);
    platform::Routine BoxMove(platform::Ref<platform::Transform> pose);

    StageGuard stageGuard;
};
