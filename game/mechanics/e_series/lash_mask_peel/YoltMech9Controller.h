#pragma once

#include "game/mechanics/e_series/ESeriHaptic.h"
#include "game/mechanics/shared/StageGuard.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/routine/Routine.h"
#include "platform/ui/PointerEventData.h"

// The lash and mask peel level: the first lash strip peeled by dragging left (stage 0), the second by dragging
// right (stage 1), the face mask by dragging up (stage 2). Dragging scrubs the peel up to half way; from there it
// finishes by itself.
class YoltMech9Controller : public platform::Behaviour {
public:
    // Authored.
    platform::Ref<platform::Camera> myCam;
    platform::Ref<platform::Camera> cam1;
    platform::Ref<platform::Camera> cam2;
    platform::Ref<platform::Camera> cam3;
    platform::Ref<platform::Camera> camSon;
    platform::Ref<platform::Animator> playerAnimator;
    // States "kirpik1", "kirpik2" and "maske", scrubbed by the peel values.
    platform::Ref<platform::Animator> maskeAnimator;
    platform::Ref<platform::GameObject> kirpik1;
    platform::Ref<platform::GameObject> kirpik2;
    platform::Ref<platform::GameObject> maske;

    // Run time.
    int StageIndex = 0;
    // Drags count from the first strip's blink on.
    bool gamestarted = false;
    // The peel under way: 0 the first strip, 1 the second, 2 the mask.
    int ver = 0;
    // The peel is done and its end routine runs.
    bool dur = false;
    // The peel finishes by itself.
    bool once1 = false;
    float kirpikVal1 = 0;
    float kirpikVal2 = 0;
    float maskeVal = 0;
    ESeriHaptic haptic;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void StageStart();
    void StageComplete();
    void GameStart();
    void Stage2Start();
    void Stage3Start();
    void OnDrag(platform::PointerEventData& data);

private:
    platform::Routine FirstBlink();
    void Blink(const platform::Ref<platform::GameObject>& strip);
    // The next peel opens: its hint shown, its drag free again.
    void NextPeel();
    // The running peel's value.
    float& Value();
    // The running peel is off: its object hidden, the hint closed, the stage's end routine started.
    void Peeled();
    platform::Routine StageEnd(int stage, platform::Ref<platform::Camera> next, bool last);

    StageGuard guard_;
};
