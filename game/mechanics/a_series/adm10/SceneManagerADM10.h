#pragma once

#include "game/mechanics/shared/IdleHint.h"
#include "game/mechanics/shared/StageGuard.h"
#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/routine/Routine.h"

// The ADM10 level manager: drops are squeezed from the dropper while the finger holds (stage 0), the mascara
// tube is shaken by holding (stage 1), and the lashes of the right eye, then of the left, are brushed by upward
// drags (stage 2) while the eyes follow the brush.
class SceneManagerADM10 : public platform::Behaviour {
public:
    static platform::Ref<SceneManagerADM10> scmn10;

    // The drop clip ends the drops here (seconds); the authored clip must reach it.
    static constexpr double DropEnd = 2.38;

    // Authored.
    platform::Ref<platform::Transform> myCamera;
    platform::Ref<platform::Transform> cameraMasaPos;
    platform::Ref<platform::Transform> cameraShakePos;
    platform::Ref<platform::Transform> cameraSagPos;
    platform::Ref<platform::Transform> cameraSolPos;
    platform::Ref<platform::Transform> cameraFinPos;
    // The dropper; its clip plays the drops.
    platform::Ref<platform::GameObject> damla;
    platform::Ref<platform::GameObject> rimel;
    platform::Ref<platform::Transform> rimelCalkalamaPos;
    platform::Ref<platform::Animation> rimelCalkalayici;
    // The brush tip and its poses, beside it under the tube.
    platform::Ref<platform::Transform> rimelUc;
    platform::Ref<platform::Transform> rimelUcCikPos;
    platform::Ref<platform::Transform> rimelUcFirstAcikPos;
    platform::Ref<platform::Transform> rimelUcFirstKapaliPos;
    platform::Ref<platform::Animation> sagGozAnimRimel;
    platform::Ref<platform::Animation> solGozAnimRimel;
    platform::Ref<platform::GameObject> sagGozRimel;
    platform::Ref<platform::GameObject> solGozRimel;
    platform::Ref<platform::Animator> character;

    // Run time.
    int StageIndex = 0;
    bool damlatmaStart = false;
    bool damlaFin = false;
    bool rimelCalkala = false;
    bool rimelCalkalamaBitti = false;
    bool isOnSagGoz = false;
    bool isSagGozFin = false;
    bool isOnSolGoz = false;
    bool isSolGozFin = false;
    // Hints 0, 1 and 2 of the three stages.
    IdleHint idle{*this, IdleHint::Form::Embedded, 2};

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void StageStart();
    void StageComplete();
    // A stage end is on its way (a delayed call or the last routine): the debug key waits for it.
    bool CompletionPending() const { return pending_ >= 0; }

private:
    float calakalamaTimer = 0;
    bool canCalakalayabilir = false;
    bool damlatabilir = true;

    void Drops();
    void Shaking();
    void Brushing(platform::Animation& clip, bool right);
    void TutorialAyarla();
    // The debug key G: ends the running stage at once.
    void SkipStage();
    // Ends the running stage after `delay` seconds, once.
    void CompleteAfter(double delay);
    platform::Routine Move(platform::Ref<platform::Transform> mover, platform::Ref<platform::Transform> target,
                           float duration, float waitBefore, bool local);
    platform::Routine RimelCikPosGec();
    void CameraPosGec(platform::Ref<platform::Transform> target);
    void SetBrush(const platform::Ref<platform::GameObject>& brush, bool shown);

    StageGuard stageGuard;
    // The stage whose end is on its way, or −1.
    int pending_ = -1;
};
