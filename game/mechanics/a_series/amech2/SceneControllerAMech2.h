#pragma once

#include "game/mechanics/shared/DragDrop.h"
#include "game/mechanics/shared/StageGuard.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/routine/Routine.h"

class MixerDokum;

// The AMech2 level manager: loose items are carried into the mixer (stage 0), the mix is held (stage 1), the
// mix is poured along its path (stage 2) and the press is held down onto the filled box (stage 3), which is then
// closed and set aside.
class SceneControllerAMech2 : public platform::Behaviour {
public:
    static platform::Ref<SceneControllerAMech2> sceneController;

    // Authored.
    platform::Ref<platform::GameObject> myCamera;
    platform::Ref<DragDrop> drag;
    platform::Ref<platform::Transform> startCamPos;
    platform::Ref<platform::Transform> mixCamPos;
    platform::Ref<platform::Transform> fillCamPos;
    platform::Ref<platform::Transform> pressCamPos;
    platform::Ref<platform::Transform> finCamPos;
    platform::Ref<MixerDokum> mixerDokum;
    platform::Ref<platform::GameObject> kutuDolan;
    platform::Ref<platform::Transform> kutuPressPos;
    platform::Ref<platform::Transform> kutuFinPos;
    platform::Ref<platform::Transform> kutu;
    platform::Ref<platform::Transform> kutuKapak;
    platform::Ref<platform::Transform> kutuSonPos;

    // Run time.
    int StageIndex = 0;
    bool isGameStarted = false;
    bool isMixStage = false;
    bool isFillStage = false;
    bool isPressStage = false;
    bool isFin = false;
    bool isLevelFinTut = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void StageStart();
    // Ends `stage` once, when it is the running one.
    void StageComplete(int stage);
    // The press has come back up: the box is closed and set aside.
    void FinStage();

private:
    platform::Routine SetUp(int stage);
    platform::Routine CameraMove(platform::Ref<platform::Transform> pose);
    platform::Routine BoxMove(platform::Ref<platform::Transform> pose);
    platform::Routine Closing();

    StageGuard stageGuard;
};
