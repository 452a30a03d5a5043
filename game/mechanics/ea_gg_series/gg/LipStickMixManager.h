#pragma once

#include <vector>

#include "game/mechanics/ea_gg_series/DragTestPirn.h"
#include "game/mechanics/ea_gg_series/EaPose.h"
#include "game/mechanics/ea_gg_series/turorialforLipsMix.h"
#include "game/mechanics/shared/StageGuard.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Image.h"

// The lipstick mix level: hold to melt the pieces in the spoon over the candle (stage 0), hold to pour the melt
// into the mould, which hands over the new lipstick (stage 1), then carry the lipstick over the lips until 17 of
// their targets are painted (stage 2). Stages 0 and 1 end on their clips' "animend".
class LipStickMixManager : public platform::Behaviour {
public:
    static platform::Ref<LipStickMixManager> lipsmix;
    // The distinct lip targets that end the paint stage.
    static constexpr int TargetsToPaint = 17;

    // Run time.
    bool gamestarted = false;
    int stageIndex = 0;

    // Authored.
    platform::Ref<turorialforLipsMix> tutos;
    platform::Ref<platform::GameObject> paintableLipstick;
    platform::Ref<platform::Animator> girlanim;
    platform::Ref<DragTestPirn> touch;
    platform::Ref<platform::Transform> kapfinishanimpos;
    std::vector<platform::Ref<platform::ParticleSystem>> liquidParticle;
    platform::Ref<platform::Transform> kasikakmapos;
    platform::Ref<platform::Transform> RujKutulariParent;
    platform::Ref<platform::Transform> kasikstartmeltpos;
    platform::Ref<platform::GameObject> kasik;
    platform::Ref<platform::GameObject> kasikerimebs;
    platform::Ref<platform::GameObject> kabadolmabs;
    platform::Ref<platform::GameObject> mum;
    platform::Ref<platform::GameObject> fireParticleMum;
    std::vector<platform::Ref<platform::GameObject>> kirikObjeler;
    platform::Ref<platform::GameObject> originalRuj;
    platform::Ref<platform::Transform> camposesParent;
    std::vector<platform::Ref<platform::Transform>> kirikobjectposes;
    platform::Ref<platform::Camera> cam;
    platform::Ref<platform::Image> meltbarfilled;
    float barfillspeed = 0.4f;
    platform::Ref<platform::GameObject> lastlipstick;

    // Run time.
    bool canstartmelting = false;
    bool onceerimehaptic = true;
    bool ismelting = false;
    bool canstartliquid = false;
    bool oncekaphaptic = true;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void StageStart();
    void StageComplete();
    // The clip of the running stage: a clip event from any other clip is stale.
    platform::GameObject* StageClip() const;
    void StartStage1();
    void erimehazirlik();
    void StartStage2();
    void StartStage3();
    void LipsMixErimeAnimEnd();
    void LipsMixKapAnimEnd();
    // The paint stage's end; once, however many targets follow the 17th.
    void EndEffect();
    void DelayedCloseParticles();

private:
    void EndStage(int stage);
    EaPose CamStep(int pose, float duration) const;
    void MeltFrame();
    void PourFrame();
    void KabaDoldurmaAnim();
    void KabaDoldurmaStop();

    StageGuard guard_;
    // The animators of `kasikerimebs` and `kabadolmabs`.
    platform::Ref<platform::Animator> meltClip_;
    platform::Ref<platform::Animator> mouldClip_;
};
