#pragma once

#include "game/mechanics/shared/IdleHint.h"
#include "game/mechanics/shared/StageGuard.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/routine/Routine.h"

class ADM7Movable;
class DragDrop;

// The ADM7 level manager: an upward drag squeezes the tube (stage 0), then the cap is carried onto the tube's
// mouth, where it seats and screws itself on (stage 1). The carrying is the level's DragDrop on the same object.
class SceneManagerADM7 : public platform::Behaviour {
public:
    static platform::Ref<SceneManagerADM7> scnManager;

    // Authored.
    platform::Ref<platform::Transform> cameraGamePlayPos;
    platform::Ref<platform::Transform> cameraKapakPos;
    platform::Ref<platform::Transform> cameraFinPos;
    platform::Ref<platform::Transform> myCamera;
    platform::Ref<platform::Transform> macun;
    platform::Ref<platform::Transform> macunStartPos;
    platform::Ref<platform::Transform> akanKrem;
    platform::Ref<platform::Transform> akanKremStartPos;
    platform::Ref<platform::Transform> kapak;
    platform::Ref<platform::Transform> kapakSonPos;

    // Run time.
    bool isGameStarted = false;
    bool isSecondStarted = false;
    int StageIndex = 0;
    bool kapakKapandi = false;
    bool isLevelFinTutorial = false;
    // The press hint (0) and the cap hint (1).
    IdleHint idle{*this, IdleHint::Form::Embedded, 2};
    // The cap the player let go over the tube's mouth, which the tube drops; a cap gliding back is not it.
    platform::Ref<ADM7Movable> letGo;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void StageStart();
    void StageComplete();
    // The squeeze has reached its end: the tube slides away and the stage ends.
    void FinLevelGecis();
    // The cap was dropped on the mouth: it seats, screws on, and the level ends.
    void KapakKapat();
    // The cap is in the finger right now.
    bool Holds(const ADM7Movable& cap) const;

private:
    platform::Routine SqueezeSetUp();
    platform::Routine CapSetUp();
    platform::Routine SlideAway();
    platform::Routine Seat();
    platform::Routine CameraMove(platform::Ref<platform::Transform> pose, float rate);
    void TutorialAyarla();

    StageGuard stageGuard;
    bool sliding_ = false;
};
