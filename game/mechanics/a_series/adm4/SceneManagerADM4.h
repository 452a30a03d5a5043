#pragma once

#include "game/mechanics/shared/StageGuard.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Material.h"
#include "platform/routine/Routine.h"

// The ADM4 level manager: the board of cells slides in, each tapped cell pops, and once every cell of the board
// has popped the board goes, the box lid closes and the box and brush move to their end poses (one stage).
class SceneManagerADM4 : public platform::Behaviour {
public:
    static platform::Ref<SceneManagerADM4> scmngradm4;

    // Authored.
    platform::Ref<platform::Transform> popObje;
    platform::Ref<platform::Transform> popStartPos;
    platform::Ref<platform::Transform> myCamera;
    platform::Ref<platform::Transform> cameraStartPos;
    platform::Ref<platform::Transform> cameraFinPos;
    platform::MaterialRef poppedMaterial;
    platform::Ref<platform::Transform> parentTarget;
    platform::Ref<platform::Transform> kutuKapak;
    platform::Ref<platform::Transform> kutuKapakKapaliPos;
    platform::Ref<platform::Transform> kutu;
    platform::Ref<platform::Transform> kutuLastPos;
    platform::Ref<platform::Transform> firca;
    platform::Ref<platform::Transform> fircaSonPos;
    platform::Ref<platform::GameObject> tutorial;

    // Run time.
    int StageIndex = 0;
    bool isGameStarted = false;
    int patlatilanSayi = 0;
    // The cells the board holds; popping them all ends the level.
    int cellCount = 0;
    // The level end has begun: later pops change nothing.
    bool isPopEnded = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void StageStart();
    void StageComplete();
    // A cell popped; the last one starts the level end 0.3 s later.
    void CellPopped();
    void PopEndedDelay();
    void PopEnded();

private:
    platform::Routine BoardArrives();
    platform::Routine LevelEnd();

    StageGuard stageGuard;
};
