#pragma once

#include <vector>

#include "game/mechanics/ea_gg_series/PeriodicHint.h"
#include "game/mechanics/shared/StageGuard.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Camera.h"

// The bag packing level (one stage): of the items on the table the three on the checklist are carried into the
// bag, each ticked; an unwanted one is thrown back. The third wanted item ends the level.
class Ea_m7 : public platform::Behaviour {
public:
    static platform::Ref<Ea_m7> Ea;

    // Authored.
    platform::Ref<platform::Camera> Cam;
    float Raydistance = 10;
    platform::LayerMask Mask;
    platform::Ref<platform::Transform> Bag;
    platform::Ref<platform::Transform> Bagcover;
    platform::Ref<platform::Transform> Bagcover_Closed;
    platform::Ref<platform::Transform> Bagcover_Open;
    platform::Ref<platform::Transform> Bagpoints;
    platform::Ref<platform::Transform> Sprite_obj1;
    platform::Ref<platform::Transform> Sprite_obj2;
    platform::Ref<platform::Transform> Sprite_obj3;
    std::vector<platform::Ref<platform::GameObject>> Clears;
    platform::Ref<platform::GameObject> Image_Panel;
    platform::Ref<platform::Transform> Cameratarget_v1;
    platform::Ref<platform::Transform> Cameratarget_v2;
    platform::Ref<platform::Transform> Case;
    platform::Ref<platform::Transform> Case_target;
    platform::Ref<platform::Transform> Bag_target;
    platform::Ref<platform::Animator> GirlsAnim;
    platform::Ref<platform::GameObject> Tutorial;
    float TutorialTime = 1;
    float ShadowDistance = 0;

    // Run time.
    int StageIndex = 0;
    bool Isplay = false;
    platform::Ref<platform::Transform> Target;
    int PointIndex = 0;
    int Finishvalue = 0;
    bool Click = false;
    // The level's end has begun: it runs once.
    bool finished = false;

    Ea_m7();
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void StageStart();
    void Stage1_START();
    void Stage1_FINISH();
    void UIControl();
    void ActiveAnimator();
    void StageComplete();
    // Checklist entry 1 to 3.
    platform::Transform* Entry(int index) const;

    PeriodicHint hint{*this, "TutorialControl"};

private:
    void Carry();
    void Drop();
    bool HitUnder(platform::Vector3& point) const;

    StageGuard stageGuard;
};
