#pragma once

#include <vector>

#include "game/mechanics/shared/DragDrop.h"
#include "game/mechanics/shared/IdleHint.h"
#include "game/mechanics/shared/StageGuard.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/routine/Routine.h"

class Sponge;

// The ADM3 level manager: the sponge is cut with the chosen material (stage 0, with the tool panel), then
// carried into its case (stage 1) through the drag-and-drop on the same object.
class SceneControllerADM3 : public platform::Behaviour {
public:
    static platform::Ref<SceneControllerADM3> scnManager;

    // Authored.
    platform::Ref<platform::Camera> myCamera;
    platform::Ref<Sponge> sponge;
    platform::Ref<DragDrop> drag;
    platform::Ref<platform::Transform> cameraDrawPos;
    platform::Ref<platform::Transform> cameraPlacingPos;
    platform::Ref<platform::Transform> cameraendPos;
    platform::Ref<platform::GameObject> placeTutorial;
    // One per tool slot: 0 free, 1 bought with currency, 2 unlocked by a rewarded video.
    std::vector<platform::MaterialRef> spongeMaterials;

    // Run time.
    int StageIndex = 0;
    // Hint 0 the first cut's (the sponge's), hint 1 the carry's.
    IdleHint idle{*this, IdleHint::Form::Embedded, 2};

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void StageStart();
    // Ends `stage` once, when it is the running one.
    void StageComplete(int stage);
    void ChangeMyTool();

private:
    platform::Routine SetUp(platform::Ref<platform::Transform> spongePose,
                            platform::Ref<platform::Transform> cameraPose, bool cutting);
    void TutorialAyarla();

    StageGuard stageGuard;
};
