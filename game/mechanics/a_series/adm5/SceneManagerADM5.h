#pragma once

#include <vector>

#include "game/mechanics/shared/IdleHint.h"
#include "game/mechanics/shared/StageGuard.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/routine/Routine.h"

// The ADM5 level manager: the chosen brush is dragged over the dirty box until all but five dirt pieces are
// gone; the box then shows clean, its lid closes and it moves to its end pose (one stage).
class SceneManagerADM5 : public platform::Behaviour {
public:
    static platform::Ref<SceneManagerADM5> sceneManager5;

    // Authored.
    platform::Ref<platform::Transform> myCamera;
    platform::Ref<platform::Transform> cameraFirstPos;
    platform::Ref<platform::Transform> cameraFinPos;
    platform::Ref<platform::Transform> firca;
    platform::Ref<platform::Transform> fircaGamePos;
    platform::Ref<platform::GameObject> paintObject;
    platform::Ref<platform::Transform> kutu;
    platform::Ref<platform::Transform> kutuLastPos;
    platform::Ref<platform::GameObject> cleanObject;
    platform::Ref<platform::Transform> cleanKapak;
    platform::Ref<platform::GameObject> cleanSparkle;
    platform::Ref<platform::GameObject> tutorial;
    platform::Ref<platform::GameObject> tchPanel;
    // The brush variants: 0 free, 1 bought with currency, 2 unlocked by a rewarded video.
    std::vector<platform::Ref<platform::GameObject>> tools;

    // Run time.
    int StageIndex = 0;
    bool isGameStarted = false;
    bool isLevelFinTut = false;
    IdleHint idle{*this, IdleHint::Form::Embedded, 2};

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void StageStart();
    void StageComplete();
    void ChangeMyTool();
    // The brush has cleaned enough: the clean box shows and the end moves run.
    void CleanFinish();

private:
    platform::Routine StageSetUp();
    platform::Routine EndMoves();
    void TutorialAyarla();

    StageGuard stageGuard;
};
