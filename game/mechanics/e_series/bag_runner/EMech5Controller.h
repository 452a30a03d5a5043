#pragma once

#include <vector>

#include "game/mechanics/shared/StageGuard.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/routine/Routine.h"
#include "platform/ui/PointerEventData.h"

class EPoint4;
class EPointSabit;

// The bag runner level, one stage: the character runs forward by itself and horizontal drags steer it between
// two bounds; items it runs into stick to the nearest free slot of its bag; in the end zone they are thrown to
// the end positions while the camera cuts to its final pose.
class EMech5Controller : public platform::Behaviour {
public:
    static platform::Ref<EMech5Controller> instance;

    // Authored.
    platform::Ref<platform::Transform> player;
    platform::Ref<platform::Transform> playerTarget;
    float speed = 0;
    platform::Ref<platform::Transform> leftPoint;
    platform::Ref<platform::Transform> rightPoint;
    // Each child carries an EPointSabit.
    platform::Ref<platform::Transform> parentPoint;
    platform::Ref<platform::GameObject> gameEndParent;
    platform::Ref<platform::Camera> sonCam;
    platform::Ref<platform::Camera> myCam;
    // Height added to a thrown item's path, by flight time.
    platform::AnimationCurve curve;
    platform::Ref<platform::GameObject> canta;
    platform::Ref<platform::GameObject> tutrial;

    // Run time.
    float DeltaX = 0;
    bool gamestart = false;
    std::vector<platform::Ref<EPoint4>> objects;
    std::vector<platform::Ref<EPointSabit>> points;
    platform::Vector3 tempPos{0, 0, 0};
    // How far the lagging copy of the character trails it in x: the items lean by it.
    float dist = 0;
    int StageIndex = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

    void StageStart();
    void StageComplete();
    void GameStart();
    void OnDrag(platform::PointerEventData& data);
    // The slot the item takes: the free one nearest the contact point (the earlier on a tie); none when all are
    // taken.
    platform::Ref<platform::Transform> AddObj(EPoint4& item, const platform::Vector3& contact);
    // A random end position; none when there is none.
    platform::Ref<platform::Transform> getEndPos();
    void SonHareket();

private:
    platform::Routine EndSequence();

    StageGuard guard_;
};
