#pragma once

#include "platform/anim/Animation.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

// The ADM1 pouring spoon (stage 4): 0.8 s after it appears, a downward drag tilts it and pours the melted
// material; the pour ends at 80 % of the stream's clip, which ends the level, and the poured material cools.
class KasikDokme_A : public platform::Behaviour {
public:
    static platform::Ref<KasikDokme_A> kasikDokme;

    // Authored.
    // The fully tilted pose (local Euler angles).
    platform::Ref<platform::Transform> kasikDokmeLastPos;
    // The stream: its clip's progress is the pour's progress.
    platform::Ref<platform::Animation> dokum;
    float targetMetalic = 0;
    float targetSmooth = 0;
    // The material inside the spoon that empties as it pours.
    platform::Ref<platform::GameObject> dokulen;
    platform::Ref<platform::GameObject> dokmeParticle;
    bool isDokumFin = false;

    // Run time.
    float screenRatioAdjustment = 1;
    float dokumMetalicValue = 0;
    float dokumSmoothValue = 0;
    bool isStartable = false;
    platform::Vector3 firstPos{0, 0, 0};
    platform::Quaternion firstRot{1, 0, 0, 0};
    bool canGetCool = false;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    // One frame of cooling, once it may run.
    void ChangeMaterialsCool();
    void ParticleDok();
    void ParticleKapat();
    void MakeStartable();
    void DokumFin();
    void StartGettingCool();

private:
    void Pour(platform::AnimationState& stream);
};
