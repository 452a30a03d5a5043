#pragma once

#include "game/mechanics/shared/IdleHint.h"
#include "game/mechanics/shared/StageGuard.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/routine/Routine.h"

class DragDrop;
class MovableADM6;

// The ADM6 level manager: three shelves slide open, coloured items are carried onto slots of their colour, and
// once the set number is seated the shelves slide to their end poses (one stage). The carrying is the level's
// DragDrop on the same object.
class SceneControllerADM6 : public platform::Behaviour {
public:
    static platform::Ref<SceneControllerADM6> sceneManager;

    // Authored.
    platform::Ref<platform::Camera> myCamera;
    platform::Ref<platform::Transform> cameraGamePlayPos;
    platform::Ref<platform::Transform> cameraFinPos;
    platform::Ref<platform::Transform> raf1;
    platform::Ref<platform::Transform> raf2;
    platform::Ref<platform::Transform> raf3;
    platform::Ref<platform::Transform> raf1AcikPos;
    platform::Ref<platform::Transform> raf2AcikPos;
    platform::Ref<platform::Transform> raf3AcikPos;
    platform::Ref<platform::Transform> raf1EndPos;
    platform::Ref<platform::Transform> raf2EndPos;
    platform::Ref<platform::Transform> raf3EndPos;
    int yerlesecekSayi = 0;

    // Run time.
    int StageIndex = 0;
    bool isGameStarted = false;
    int yerlesmisSayi = 0;
    bool isLevelFinTutorial = false;
    IdleHint idle{*this, IdleHint::Form::Embedded, 2};

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void StageStart();
    void StageComplete();
    // An item took its seat; the `yerlesecekSayi`-th starts the level end 0.3 s later.
    void Seated();
    // Glides a dropped item to its seat.
    void PlaceMe(MovableADM6& item);
    void FinGameDelayed();

private:
    platform::Routine StageSetUp();
    platform::Routine LevelEnd();
    platform::Routine CameraMove(platform::Ref<platform::Transform> pose);
    // The shelves to their poses, position only, all at once.
    void ShelvesTo(const platform::Ref<platform::Transform> (&poses)[3]);
    platform::Routine Glide(platform::Ref<MovableADM6> item);
    void TutorialAyarla();

    StageGuard stageGuard;
};
