#pragma once

#include <vector>

#include "game/mechanics/ea_gg_series/GlobalTouch_GG.h"
#include "game/mechanics/ea_gg_series/TutorialManagerLipstick.h"
#include "game/mechanics/shared/StageGuard.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"

class jelatinStartAnim;

// The GG levels' one controller, running the level type chosen in `_mymachanics`: lipstick melt (cut, melt,
// pour, tear the wrap: four stages), garbage sorting (one stage) or card stamping (cream, stamp: two stages).
// Stages end on the "animend" events of their clips (AnimEventControl_GG) or on the last put-away item; each end
// acts only while its own stage runs and reports once.
class GlobalMechanicManager_GG : public platform::Behaviour {
public:
    enum class MyMechanics { lipsticksmelt = 0, garbage = 1, kart = 2 };

    static platform::Ref<GlobalMechanicManager_GG> _instance;

    // Authored.
    MyMechanics _mymachanics = MyMechanics::lipsticksmelt;
    platform::Ref<GlobalTouch_GG> touchController;

    // Card.
    platform::Ref<platform::Animator> kremsivamaanim;
    platform::Ref<platform::Camera> camKart;
    platform::Ref<TutorialManagerLipstick> karttutorials;
    platform::Ref<GlobalTouch_GG> touchKart;
    platform::Ref<platform::Transform> camKartposes;
    int kartStageIndex = 0;
    platform::Ref<platform::GameObject> bsObject;
    platform::Ref<platform::GameObject> kapak;
    platform::Ref<platform::GameObject> kart;
    platform::Ref<platform::GameObject> originalsurface;
    // The stamped surface (its authored name carries a dotless i).
    platform::Ref<platform::GameObject> damgalisurface;
    platform::Ref<platform::GameObject> damga;
    platform::Ref<platform::Transform> damgalastpos;

    // Garbage.
    platform::Ref<platform::Camera> camforGarbage;
    platform::Ref<platform::Transform> camposesGarbage;
    platform::Ref<platform::GameObject> cop;
    platform::Ref<platform::GameObject> kutu;
    int garbageStageIndex = 0;
    platform::Ref<platform::GameObject> currentHoldedObject;
    int puttedcount = 0;
    std::vector<platform::Ref<platform::GameObject>> AllObjects;
    platform::Ref<platform::Camera> myCamforGarbage;
    platform::Ref<TutorialManagerLipstick> tutorialManagerGarbage;
    platform::Ray ray;
    platform::RaycastHit hit;
    platform::Ray rayBG;
    platform::RaycastHit hitBG;
    platform::Vector3 hittedBGPos{0, 0, 0};
    platform::LayerMask maskforGarbageBG;
    platform::LayerMask maskforGarbageObjects;
    platform::Vector3 initialObjectTransform{0, 0, 0};
    platform::Ref<platform::Transform> rightedge;
    platform::Ref<platform::Transform> leftedge;
    platform::Ref<platform::Transform> topedge;
    platform::Ref<platform::Transform> downedge;
    bool isGarbageStageStarted = false;
    bool oncedamgashake = true;
    bool candowndamga = true;
    bool oncekarthaptic = true;
    bool cancontrolkartsiva = true;

    // Lipstick melt.
    platform::Ref<jelatinStartAnim> jelatinstartanim_;
    platform::Ref<platform::GameObject> kasikparent;
    platform::Ref<platform::GameObject> meltbar;
    platform::Ref<platform::Image> meltbarfilled;
    float barfillspeed = 0;
    platform::Ref<platform::Transform> ALLPARENT;
    platform::Ref<platform::GameObject> lipstickBox;
    platform::Ref<platform::GameObject> brokenlipstick;
    platform::Ref<platform::GameObject> originallipstick;
    platform::Ref<platform::Transform> Cutposbrokenlipstick;
    int LipsmeltstageIndex = 0;
    platform::Ref<platform::Transform> lipscamposparent;
    platform::Ref<platform::Camera> myCamforLips;
    platform::Ref<platform::Animator> JelatinAnim;
    platform::Ref<platform::GameObject> cutlipstickparent;
    platform::Ref<platform::Animator> cutAnim;
    platform::Ref<platform::GameObject> cuttedLipstickPiecesParent;
    std::vector<platform::Ref<platform::GameObject>> cuttedLipstickPieces;
    platform::Ref<platform::GameObject> meltingStageObjects;
    platform::Ref<platform::GameObject> blendshapedMeltingLipsticks;
    platform::Ref<platform::GameObject> fireParticle;
    platform::Ref<platform::GameObject> spoon;
    platform::Ref<platform::Animator> meltanim;
    bool ismelting = false;
    platform::Ref<platform::GameObject> meltedfollowobjecT;
    bool controlcutanim = true;
    bool cantouchactiveformelt = false;
    bool canfollowspoon = true;
    platform::Ref<platform::Animator> liquidfillAnim;
    platform::Ref<platform::ParticleSystem> liquidParticlelips;
    platform::Ref<platform::GameObject> brokenJelatinObject;
    platform::Ref<platform::GameObject> newjelatinObject;
    platform::TextureRef yirtiktexture;
    platform::Color withtexturecolor = platform::Color::white();
    platform::Color withouttexturecolor = platform::Color::white();
    platform::Ref<platform::GameObject> newLipstickKalip;
    platform::Ref<TutorialManagerLipstick> tutorials;
    std::vector<platform::Ref<platform::GameObject>> tools;
    bool canplayliquidnowlips = false;
    bool canjelatinactiveenable = false;
    bool oncejelatinhaptic = true;
    bool onceerimehaptic = true;
    bool onceliquidhaptic = true;
    bool stopjelatinstartanim = true;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void StageStart();
    void ChangeMyTool();
    // Ends the running stage of the level's type.
    void StageComplete();
    // The clip of the running stage: a clip event from any other clip is stale.
    platform::GameObject* StageClip() const;

    // Lipstick melt.
    void LipsMeltStageStart();
    void StartLipsStage1();
    void StartLipstStage2();
    void StartLipsStage3();
    void StartLipsStage4();
    void StartMeltingLipstick();
    void EnableTouch();
    void DelayedEndLiquid();
    void CutAnimEnd();
    void MeltAnimEnd();
    void LiquidAnimEnd();
    void JelatinAnimEnd();
    void PutNewLipstick();

    // Garbage.
    void GarbageStageStart();
    void CheckFinis();
    void CloseAllBoxes();

    // Card.
    void KartStart();
    void StartKartStage1();
    void StartKartStage2();
    void DamgaDown();
    void KapakKapat();
    void KremSivamaEnd();

private:
    // Ends `stage` of the level's type when it is the running one.
    void EndStage(int stage);
    int& StageOfType();
    void CamStep(const platform::Ref<platform::Camera>& camera, const platform::Ref<platform::Transform>& poses,
                 int pose, float duration);
    void MeltFrame();
    void CutFrame();
    void SpoonFrame();
    void PourFrame();
    void WrapFrame();
    void FillLipsAnim();
    void FillLipsStop();
    void GarbageFrame();
    void KartFrame();
    platform::Transform* SpoonAssembly() const;
    void Emission(float rate) const;

    StageGuard guard_;
    // Held from the pour stage's start: the poured liquid's renderer and the two streams under the lips' stream.
    platform::Ref<platform::Renderer> pourLiquid_;
    platform::Ref<platform::ParticleSystem> pourStreams_[2];
};
