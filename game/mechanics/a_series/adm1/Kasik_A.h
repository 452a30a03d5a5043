#pragma once

#include "platform/anim/Animation.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/routine/Routine.h"

// The ADM1 melting spoon (stage 3): while the finger is held it hangs over the flame and the spread material
// melts, faster the longer it is held; released, it rests and the melt pauses. The melt ends at 90 % of its clip.
class Kasik_A : public platform::Behaviour {
public:
    static platform::Ref<Kasik_A> kasikSurErit;

    // Authored.
    platform::Ref<platform::Transform> kasikEritmePos;
    platform::Ref<platform::Transform> eritmeIdle;
    platform::Ref<platform::GameObject> kasikSurulen;
    platform::Ref<platform::GameObject> kasikEriyen;
    platform::Ref<platform::Transform> kasikEriyenLastPos;
    float eriyenMetalicTarget = 0;
    float eriyenSmoothTarget = 0;

    // Run time.
    float eriyenMetalic = 0;
    float eriyenSmooth = 0;
    float targetAnimSpeed = 1;
    bool kasikErimeStart = false;
    bool isFinOnce = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    // One melting step.
    void KasikErit();
    platform::Routine KasikEritmePosGec();
    void DokumeGec();

private:
    platform::Animation& MeltClip() const;
    // Position and Euler angles blended toward the pose.
    void BlendToward(const platform::Transform& pose);
    bool melting_ = false;
};
