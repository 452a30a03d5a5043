#pragma once

#include "game/mechanics/shared/IdleHint.h"
#include "game/mechanics/shared/StageGuard.h"
#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/routine/Routine.h"

class ADM12TouchLimits;

// The ADM12 level manager: the broken box is poured into the pouch while the finger holds (stage 0), the pouch
// is emptied into the new box by dragging down (stage 1), and the face is brushed until its spots are wiped
// (stage 2) while the eyes follow the brush.
class SceneManagerADM12 : public platform::Behaviour {
public:
    static platform::Ref<SceneManagerADM12> scmn12;

    // The emptying ends at this fraction of the new box's clip.
    static constexpr double EmptyEnd = 0.95;

    // Authored.
    platform::Ref<platform::GameObject> myCamera;
    // The pouch; its clip plays the filling and the emptying.
    platform::Ref<platform::Transform> dolanPoset;
    platform::Ref<platform::Transform> dolamPosetDolumPos;
    platform::Ref<platform::Transform> dolanPosetBosaltmaPos;
    platform::Ref<platform::Transform> dolanPosetBosaltmaFinPos;
    platform::Ref<platform::Transform> kirikKutu;
    platform::Ref<platform::Transform> kirikKutuKapak;
    platform::Ref<platform::Transform> kirikKutuDoldururken;
    platform::Ref<platform::Transform> kirikKutuDolumPos;
    platform::Ref<platform::Transform> dokumParticle;
    platform::Ref<platform::Transform> bosaltmaParticle;
    // The new box; its clip plays the filling.
    platform::Ref<platform::Transform> yeniKutu;
    platform::Ref<platform::Transform> yeniKutuDolumPos;
    platform::Ref<platform::Transform> cameraFacePosFirst;
    platform::Ref<platform::Transform> cameraDolumPos;
    platform::Ref<platform::Transform> cameraBosaltmaPos;
    platform::Ref<platform::Transform> camerafircaAyarPos;
    platform::Ref<platform::Transform> cameraFacePos;
    platform::Ref<platform::Transform> cameraFinPos;
    platform::Ref<platform::Transform> dolanSiseKapak;
    platform::Ref<platform::Transform> dolanSiseKapakKapaliPos;
    platform::Ref<ADM12TouchLimits> touch;
    // The brush (its child 0 holds a clip), its holder, its pose in the holder, the inner part hidden as
    // brushing starts.
    platform::Ref<platform::GameObject> firca;
    platform::Ref<platform::GameObject> fircaParent;
    platform::Ref<platform::GameObject> fircaIcPos;
    platform::Ref<platform::GameObject> fircaIcOje;
    platform::Ref<platform::Transform> camTakipFirca;
    // The cloth counter that wipes the face's spots.
    platform::Ref<platform::GameObject> ortu;
    platform::Ref<platform::GameObject> faceObject;
    platform::Ref<platform::Transform> karakter;

    // Run time.
    int StageIndex = 0;
    bool isGameStarted = false;
    bool firstDokumStarted = false;
    bool firstDokumFinished = false;
    bool aktarmaStarted = false;
    bool aktarmaFinished = false;
    bool isOnFace = false;
    bool isCleanFin = false;
    // Hints 0, 1 and 2 of the three stages.
    IdleHint idle{*this, IdleHint::Form::Embedded, 2};

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void StageStart();
    void StageComplete();
    void DokumParticle(bool on);
    void BosaltmaParticle(bool on);
    void CleanFinDelay();
    void CleanFin();

private:
    // Ends `stage` once, when it is the running one.
    void End(int stage);
    void Pour();
    void Empty();
    void Brush();
    void OnCleaned();
    void TutorialAyarla();
    void CameraPosGec(platform::Ref<platform::Transform> target, float speed, float time);
    void PosGecisler(platform::Ref<platform::Transform> mover, platform::Ref<platform::Transform> target, float speed,
                     float time);

    float doldurmaFirstRatio_ = 0;
    StageGuard stageGuard;
};
