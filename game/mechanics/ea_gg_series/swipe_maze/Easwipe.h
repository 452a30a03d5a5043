#pragma once

#include "game/mechanics/shared/StageGuard.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"

class Rasp_ea;

// The swipe maze level (one stage): the box lid opens, the blusher slides into place and swipes steer the grater
// over the maze from waypoint to waypoint; the finish waypoint shows the finished blusher and closes the lid.
class Easwipe : public platform::Behaviour {
public:
    static platform::Ref<Easwipe> ea;

    // Run time.
    int StageIndex = 0;
    // Authored.
    platform::Ref<platform::Camera> Cam;
    platform::Ref<Rasp_ea> Ply;
    platform::Ref<platform::Transform> Boxlid;
    platform::Ref<platform::Transform> Cameratarget;
    platform::Ref<platform::Transform> Camerafinishtarget;
    platform::Ref<platform::Transform> Blusher;
    platform::Ref<platform::Transform> BlusherTarget;
    platform::Ref<platform::Transform> Blushertarget_x;
    platform::Ref<platform::GameObject> FakeBoxs;
    platform::Ref<platform::Transform> Planezemin;
    platform::Ref<platform::Transform> Planezemintarget;
    platform::Ref<platform::Transform> Plane_new;
    platform::Ref<platform::Transform> NewBulusher;
    // Run time.
    bool IsLife = false;
    // Authored.
    platform::Ref<platform::Transform> Tutorialtext;
    // Run time: the stage has not been completed yet.
    bool oncefinish = true;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void StageStart();
    void ItemIndex();
    void StageComplete();
    void STAGE1_START();
    void STAGE1_FINISH();

private:
    void Play();
    void CloseLid();

    StageGuard stageGuard;
};
