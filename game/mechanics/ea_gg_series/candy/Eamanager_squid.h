/*
 * Holds the state the candy level shares with its pieces and its star, which reach it through
 * ea_squid. StageStart chooses the start routine from StageIndex; Stage1 then lets taps through,
 * while Stage2 lets the star's release end the level.
 */
#pragma once

#include <vector>

#include "game/mechanics/shared/StageGuard.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"

// The candy level (two stages): taps knock the blinking pieces off the candy plate around its star; then the
// star is carried into the tin, whose lid closes over it.
class Eamanager_squid : public platform::Behaviour {
public:
    // Set in Awake and cleared at engine shutdown. The pieces and the star dereference it
    // directly, so the level must be awake before they use it.
    static platform::Ref<Eamanager_squid> ea_squid;

    // Authored.
    float ShadowDistance = 0;
    platform::Ref<platform::Camera> Cam;
    platform::Ref<platform::Transform> Cameratarget_start;
    platform::Ref<platform::Transform> Camera_targetposition;
    platform::Ref<platform::Transform> Cameratargetposition2;
    platform::Ref<platform::Transform> Squitcontainer;
    platform::Ref<platform::Transform> Squitcontainertarget1;
    platform::Ref<platform::Transform> Squitcontainer_firstposition;
    // The colour a blinking piece moves toward on every other step.
    platform::Color Transcolor{1, 1, 1, 1};
    platform::Ref<platform::Transform> Tutorial;
    platform::Ref<platform::Transform> Starobj;
    std::vector<platform::Ref<platform::Transform>> Totalpiace;
    platform::Ref<platform::Transform> Obj;
    platform::Ref<platform::Transform> Obj_targetposition;
    platform::Ref<platform::Transform> Obj_targetposition2;
    platform::Ref<platform::Transform> Obj_targetposition3;
    // Loosened pieces needed to end the first stage; at 1 the first one ends it.
    int FinishIndex = 1;
    platform::Ref<platform::GameObject> Tutorial2;
    platform::Ref<platform::Transform> Starobj_fakeShadow;
    platform::Ref<platform::Transform> Lidobj;

    // Run time.
    int StageIndex = 0;
    bool Stage1 = false;
    bool Stage2 = false;
    int PieceIndex = 0;
    // Pieces tapped in the first stage, without duplicates; Stage1_FINISH schedules their
    // destruction and empties the list.
    std::vector<platform::Ref<platform::GameObject>> Clearss;
    // The star's home on the moved plate, valid once the tweens of Stage1_FINISH have ended.
    platform::Vector3 Startobj_firstposition{0, 0, 0};
    platform::Vector3 Startobj_firsteular{0, 0, 0};
    // The stage-0 end has been scheduled.
    bool finishing = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void StageStart();
    void Stage1_START();
    void Stage1_FINISH();
    void Stage2_START();
    void Stage2_FINISH();
    void StageComplete(int stage);

private:
    void Tap();

    StageGuard stageGuard;
};
