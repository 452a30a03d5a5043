#pragma once

#include <vector>

#include "game/mechanics/ea_gg_series/PeriodicHint.h"
#include "game/mechanics/shared/StageGuard.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Camera.h"

class Eaobjectcontrollerm6;

// The pair bags level (one stage): items are carried onto the two-slot tray; a matching pair is bagged and the
// next bag slides in, a mismatched second item goes back; Finishvalue pairs end the level.
class Eamanager_m6 : public platform::Behaviour {
public:
    static platform::Ref<Eamanager_m6> Ea;

    // Authored.
    float ShadowDistance = 0;
    platform::Ref<Eaobjectcontrollerm6> Objcontroller;
    platform::Ref<platform::Camera> Cam;
    platform::LayerMask Mask;
    int Finishvalue = 1;
    platform::Ref<platform::Transform> Tutorial1;
    float TutorialTime = 1;
    platform::Ref<platform::Transform> Camera_target_v1;
    platform::Ref<platform::Transform> Camera_target_finish;
    platform::Ref<platform::Transform> Rightbag;
    platform::Ref<platform::Transform> Leftbag;
    platform::Ref<platform::Transform> Bagparent;
    platform::Ref<platform::Transform> Bag_target_finish;
    std::vector<platform::Ref<platform::Transform>> Bags;
    platform::Ref<platform::Transform> Left_bag_target;
    platform::Ref<platform::Transform> Bagdefault_position;

    // Run time.
    int StageIndex = 0;
    bool Isplay = false;
    bool IsRay = true;
    platform::Ref<platform::Transform> Target;
    int Value = 0;
    bool IsClick = false;
    int Bagvalue = 0;

    Eamanager_m6();
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void StageStart();
    void STAGE1_START();
    void STAGE1_FINISH();
    void StageComplete();
    // A pair was bagged: the next bag slides in, or the level ends.
    void PairBagged();

    PeriodicHint hint{*this, "TutorialControl"};

private:
    void Pick();
    void Carry();
    // The ray under the pointer, skipping the held item's own colliders.
    bool HitUnder(platform::Vector3& point, platform::Ref<platform::GameObject>& object) const;

    StageGuard stageGuard;
};
