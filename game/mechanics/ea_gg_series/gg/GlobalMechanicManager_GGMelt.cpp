// The lipstick-melt type of GlobalMechanicManager_GG: cut, melt, pour and tear the wrap.
#include "game/flow/KUVO_SceneManager.h"
#include "game/mechanics/ea_gg_series/EaPose.h"
#include "game/mechanics/ea_gg_series/gg/GlobalMechanicManager_GG.h"
#include "game/mechanics/ea_gg_series/gg/jelatinStartAnim.h"
#include "game/services/HapticMngr.h"
#include "platform/base/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/tween/TargetTweens.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/tween/Tweens.h"

using namespace platform;

namespace {
constexpr float CamTime = 0.3f;
constexpr float Pulse = 0.15f;
const Vector3 SpoonIn{0.172f, 0.3735142f, -0.5768633f};
const Vector3 SpoonOut{-0.02436521f, 0.3735142f, -0.5768633f};
const Vector3 PourRest{5.846f, 50.917f, 3.196f};
const Vector3 PourTilt{-19.808f, 55.161f, -29.912f};

// Frame time as float, for steps that are meant as amounts per second.
float Dt() {
    return static_cast<float>(Time::deltaTime);
}

// A null controller counts as not held, so the frame methods then take their released branch.
bool Held(const Ref<GlobalTouch_GG>& touch) {
    return touch && touch->clicked;
}
} // namespace

// The spoon's parent, looked up again on each call because the pour stage moves, tilts and hides
// the whole assembly rather than the spoon alone. The spoon must have a parent. Child 1 of the
// assembly is the melt that shrinks while pouring, so the child order matters.
Transform* GlobalMechanicManager_GG::SpoonAssembly() const {
    return spoon->transform()->parent();
}

void GlobalMechanicManager_GG::LipsMeltStageStart() {
    Ref<GlobalMechanicManager_GG> self(this);
    switch (LipsmeltstageIndex) {
    case 0:
        KUVO_SceneManager::_instance->CallRwToolPanel();
        StartLipsStage1();
        break;
    case 1:
        KUVO_SceneManager::_instance->CloseRwToolPanel();
        Invoke("StartLipstStage2", 0.5, [self] { self->StartLipstStage2(); });
        break;
    case 2:
        Invoke("StartLipsStage3", 0.5, [self] { self->StartLipsStage3(); });
        break;
    case 3:
        Invoke("StartLipsStage4", 0.5, [self] { self->StartLipsStage4(); });
        break;
    default:
        break;
    }
}

void GlobalMechanicManager_GG::StartLipsStage1() {
    Ref<GlobalMechanicManager_GG> self(this);
    Transform* box = lipstickBox->transform();
    // The idle animation and any tween on the box must stop before the angles are set; one still
    // running would go on writing the rotation against the tweens below.
    if (auto idle = lipstickBox->GetComponent<TweenAnimation>())
        idle->DOKill();
    DOKill(box);
    box->SetLocalEulerAngles({0, -90, 0});
    CamStep(myCamforLips, lipscamposparent, 0, CamTime);
    DOLocalRotate(box, {0, -90, -33}, 0.2f);
    DOLocalMove(brokenlipstick->transform(), {0, 0.25f, 0}, 0.2f).OnComplete([self] {
        // The manager can be gone by the time a tween completes, so the completions here test self
        // before they touch a member.
        if (!self)
            return;
        Transform* lipstick = self->brokenlipstick->transform();
        Transform* case_ = self->lipstickBox->transform();
        // Rehung before the box leaves, so the box's move no longer carries the lipstick along.
        lipstick->SetParent(self->ALLPARENT.Get());
        DOLocalMove(case_, {-18.179f, 13.6261f, -15.56597f}, 1);
        DOLocalRotate(case_, {0, -90, 0}, 1);
        // When this 0.6 s turn ends, the whole lipstick is swapped for the cutting rig. Touch and
        // tutorial come on only then, so the player cannot cut during the set-up.
        EaPose::Local(lipstick, *self->Cutposbrokenlipstick, 0.6f).turn.OnComplete([self] {
            if (!self)
                return;
            self->cutlipstickparent->SetActive(true);
            self->brokenlipstick->SetActive(false);
            self->CamStep(self->myCamforLips, self->lipscamposparent, 1, CamTime);
            self->touchController->SetEnabled(true);
            self->cutAnim->SetTrigger("animplay");
            self->tutorials->ShowTutorial();
        });
    });
}

void GlobalMechanicManager_GG::StartLipstStage2() {
    Ref<GlobalMechanicManager_GG> self(this);
    KUVO::HapticMngr::HapticMedium();
    // Kinematic bodies are not moved by physics, which would otherwise pull the pieces away from
    // the poses tweened below.
    for (auto& piece : cuttedLipstickPieces)
        piece->GetComponent<Rigidbody>()->isKinematic = true;
    CamStep(myCamforLips, lipscamposparent, 3, CamTime);
    meltingStageObjects->SetActive(true);
    DOLocalMoveX(meltingStageObjects->transform(), -17.717f, 0.5f);
    DOLocalMove(cuttedLipstickPiecesParent->transform(), {-17.7509f, 14.108f, -15.592f}, 0.3f).OnComplete([self] {
        if (!self)
            return;
        Transform* pieces = self->cuttedLipstickPiecesParent->transform();
        // Melting starts 0.2 + 0.5 = 0.7 s from here. The pieces need 0.3 s to move and 0.3 s to
        // shake, 0.6 s together, so they are done before StartMeltingLipstick hides their parent.
        DOLocalMoveY(pieces, 13.868f, 0.2f).OnComplete([self] {
            if (self)
                self->Invoke("StartMeltingLipstick", 0.5, [self] { self->StartMeltingLipstick(); });
        });
        DOLocalRotate(pieces, {86.786f, -174.644f, -113.498f}, 0.5f);
        struct Pose {
            Vector3 euler, position;
        };
        // One local pose per piece, matched by index, so cuttedLipstickPieces must hold at least
        // three entries.
        const Pose poses[3] = {{{4.051f, -165.837f, 76.814f}, {0.0364f, 0.0143f, 0.0227f}},
                               {{12.953f, 189.257f, 73.481f}, {-0.0273f, -0.0039f, 0.0223f}},
                               {{5.317f, -2.778f, 58.044f}, {0.01289936f, -0.04819949f, 0.04569981f}}};
        for (int i = 0; i < 3; ++i) {
            Transform* piece = self->cuttedLipstickPieces[static_cast<std::size_t>(i)]->transform();
            DOLocalRotate(piece, poses[i].euler, 0.3f);
            // The three moves take equally long; `last` lets only the third one show the tutorial
            // and the melt bar, so that happens once.
            DOLocalMove(piece, poses[i].position, 0.3f).OnComplete([self, piece, last = i == 2] {
                if (!self)
                    return;
                DOShakeRotation(piece, 0.3f, 2, 1, 0, true);
                if (!last)
                    return;
                self->tutorials->ShowTutorial();
                self->meltbar->SetActive(true);
            });
        }
    });
}

void GlobalMechanicManager_GG::StartMeltingLipstick() {
    Ref<GlobalMechanicManager_GG> self(this);
    cuttedLipstickPiecesParent->SetActive(false);
    blendshapedMeltingLipsticks->SetActive(true);
    fireParticle->SetActive(true);
    CamStep(myCamforLips, lipscamposparent, 4, CamTime);
    Invoke("EnableTouch", 0.7, [self] { self->EnableTouch(); });
    meltanim->SetTrigger("animplay");
    cantouchactiveformelt = true;
}

void GlobalMechanicManager_GG::EnableTouch() {
    touchController->SetEnabled(true);
}

// Routes the frame by the same index that LipsMeltStageStart uses, so input meant for one stage
// cannot drive another. Inside a stage, flags such as canplayliquidnowlips hold the work back
// until its set-up is done.
void GlobalMechanicManager_GG::MeltFrame() {
    switch (LipsmeltstageIndex) {
    case 0:
        CutFrame();
        break;
    case 1:
        SpoonFrame();
        break;
    case 2:
        PourFrame();
        break;
    case 3:
        WrapFrame();
        break;
    default:
        break;
    }
}

// The clip runs freely while controlcutanim is false. Once it is true the finger decides: held
// gives speed 1, released gives 0, which freezes the cut where it is instead of rewinding it.
void GlobalMechanicManager_GG::CutFrame() {
    cutAnim->speed = !controlcutanim || Held(touchController) ? 1.0f : 0.0f;
}

// Holding only slides the spoon's holder between SpoonOut and SpoonIn. Whether the melt advances
// depends on ismelting alone, so a press by itself moves neither the clip nor the bar.
void GlobalMechanicManager_GG::SpoonFrame() {
    if (!spoon->activeInHierarchy())
        return;
    // Done ahead of the input gate, so the melt stays with its follow point even while input is
    // closed.
    if (canfollowspoon)
        blendshapedMeltingLipsticks->transform()->SetPosition(meltedfollowobjecT->transform()->position());
    if (!cantouchactiveformelt)
        return;
    Transform* holder = kasikparent->transform();
    // With a fixed step of 0.02 s this is 0.04 per call, so the 0.196 between the two ends takes
    // five calls.
    float step = 2 * static_cast<float>(Time::fixedDeltaTime);
    if (Held(touchController)) {
        // A latch: the haptic starts on the first held frame, not on each one, and releasing arms
        // it again.
        if (onceerimehaptic) {
            onceerimehaptic = false;
            KUVO::HapticMngr::RegularHaptic(Pulse);
        }
        holder->SetLocalPosition(Vec3::MoveTowards(holder->localPosition(), SpoonIn, step));
    } else {
        holder->SetLocalPosition(Vec3::MoveTowards(holder->localPosition(), SpoonOut, step));
        KUVO::HapticMngr::StopRegularHaptic();
        onceerimehaptic = true;
    }
    if (ismelting) {
        meltanim->speed = 1;
        // The bar fills by barfillspeed per second and stops at 1. It only shows progress: the
        // stage ends through MeltAnimEnd, not through a full bar.
        meltbarfilled->SetFillAmount(Mathf::MoveTowards(meltbarfilled->fillAmount(), 1, barfillspeed * Dt()));
    } else {
        meltanim->speed = 0;
    }
}

// Ends stage 0; a call that arrives in another stage is ignored. The loose pieces shown here are
// the ones StartLipstStage2 then carries to the spoon.
void GlobalMechanicManager_GG::CutAnimEnd() {
    if (LipsmeltstageIndex != 0)
        return;
    cutlipstickparent->SetActive(false);
    cuttedLipstickPiecesParent->SetActive(true);
    EndStage(0);
}

// Ends stage 1. The flag is tested beside the index and cleared below, so a second call does
// nothing even if the index has not moved on yet.
void GlobalMechanicManager_GG::MeltAnimEnd() {
    if (LipsmeltstageIndex != 1 || !cantouchactiveformelt)
        return;
    touchController->SetEnabled(false);
    // The controller lets go of what it was moving; the pour stage only reads whether it is
    // pressed.
    touchController->objectToMove = nullptr;
    touchController->func = GlobalTouch_GG::TouchFunc::other;
    canfollowspoon = false;
    // Under ALLPARENT from here on, which is the space of the local pose StartLipsStage3 tweens
    // the assembly to.
    SpoonAssembly()->SetParent(ALLPARENT.Get());
    DOLocalMoveX(fireParticle->transform()->parent()->parent(), 1, 1);
    EndStage(1);
    meltbar->SetActive(false);
    cantouchactiveformelt = false;
    KUVO::HapticMngr::StopRegularHaptic();
}

// Prepares the pour and caches the renderer and particle streams that FillLipsAnim and Emission
// use, so it must run before either. The clip is held at speed 0, and PourFrame stays idle until
// the spoon has finished turning to PourRest.
void GlobalMechanicManager_GG::StartLipsStage3() {
    Ref<GlobalMechanicManager_GG> self(this);
    meltingStageObjects->SetActive(false);
    CamStep(myCamforLips, lipscamposparent, 7, CamTime);
    Transform* assembly = SpoonAssembly();
    assembly->GetChild(1)->GetChild(0)->gameObject()->SetActive(true);
    liquidfillAnim->speed = 0;
    // Found by position: child 1 of the clip's object must carry the Renderer, and children 0 and
    // 1 of liquidParticlelips a ParticleSystem each.
    pourLiquid_ = liquidfillAnim->transform()->GetChild(1)->GetComponent<Renderer>();
    for (int i = 0; i < 2; ++i)
        pourStreams_[i] = liquidParticlelips->transform()->GetChild(i)->GetComponent<ParticleSystem>();
    // Turned off before the object is shown, so no liquid appears until the first press.
    pourLiquid_->SetEnabled(false);
    liquidfillAnim->gameObject()->SetActive(true);
    DOLocalMoveX(liquidfillAnim->transform(), -17.51606f, 0.5f);
    DOLocalMove(assembly, {-17.547f, 13.898f, -15.385f}, 0.3f);
    DOLocalRotate(assembly, PourRest, 0.3f).OnComplete([self] {
        if (!self)
            return;
        self->canplayliquidnowlips = true;
        self->touchController->SetEnabled(true);
        self->tutorials->ShowTutorial();
    });
}

void GlobalMechanicManager_GG::PourFrame() {
    if (!canplayliquidnowlips)
        return;
    if (Held(touchController)) {
        if (onceliquidhaptic) {
            onceliquidhaptic = false;
            KUVO::HapticMngr::RegularHaptic(Pulse);
        }
        FillLipsAnim();
    } else {
        onceliquidhaptic = true;
        KUVO::HapticMngr::StopRegularHaptic();
        FillLipsStop();
    }
}

// Sets the rate on the main system and both cached streams, so they start and stop together.
void GlobalMechanicManager_GG::Emission(float rate) const {
    liquidParticlelips->emission.rateOverTime = rate;
    for (const auto& stream : pourStreams_)
        stream->emission.rateOverTime = rate;
}

// One held frame of pouring: the clip runs, the spoon snaps to its tilt and the streams emit.
void GlobalMechanicManager_GG::FillLipsAnim() {
    Transform* assembly = SpoonAssembly();
    liquidfillAnim->speed = 1;
    assembly->SetLocalEulerAngles(PourTilt);
    pourLiquid_->SetEnabled(true);
    Transform* melt = assembly->GetChild(1);
    // The scale shrinks by 0.4 per second along its length and stops at zero. From (1, 1, 1),
    // whose length is about 1.73, that is some 4.3 s of holding.
    melt->SetLocalScale(Vec3::MoveTowards(melt->localScale(), Vec3::zero, 0.4f * Dt()));
    if (!liquidParticlelips->gameObject()->activeSelf())
        liquidParticlelips->gameObject()->SetActive(true);
    Emission(30);
}

// Stops the clip without rewinding it, so the next press goes on from the same fill. The particle
// objects stay active at rate 0, which lets drops already in the air finish.
void GlobalMechanicManager_GG::FillLipsStop() {
    SpoonAssembly()->SetLocalEulerAngles(PourRest);
    liquidfillAnim->speed = 0;
    Emission(0);
}

// Clearing the flag makes PourFrame return early, so a finger still down cannot restart the pour
// during the 0.8 s wait before the spoon and streams are hidden.
void GlobalMechanicManager_GG::LiquidAnimEnd() {
    if (LipsmeltstageIndex != 2 || !canplayliquidnowlips)
        return;
    Ref<GlobalMechanicManager_GG> self(this);
    FillLipsStop();
    SpoonAssembly()->GetChild(1)->gameObject()->SetActive(false);
    canplayliquidnowlips = false;
    Invoke("DelayedEndLiquid", 0.8, [self] { self->DelayedEndLiquid(); });
}

void GlobalMechanicManager_GG::DelayedEndLiquid() {
    Ref<GlobalMechanicManager_GG> self(this);
    SpoonAssembly()->gameObject()->SetActive(false);
    liquidParticlelips->gameObject()->SetActive(false);
    DOLocalMoveX(liquidfillAnim->transform(), -16.56f, 0.3f).OnComplete([self] {
        if (self)
            self->liquidfillAnim->gameObject()->SetActive(false);
    });
    // Needed if the finger was still down when the clip ended: PourFrame has been idle since then
    // and could not stop the pulse itself.
    KUVO::HapticMngr::StopRegularHaptic();
    EndStage(2);
}

// Brings in the wrap with its idle wobble running, and switches the controller to upward drags,
// because WrapFrame reads `dragging` rather than a plain press.
void GlobalMechanicManager_GG::StartLipsStage4() {
    jelatinstartanim_->SetEnabled(true);
    Transform* wrap = JelatinAnim->transform();
    JelatinAnim->gameObject()->SetActive(true);
    wrap->SetParent(ALLPARENT.Get());
    DOLocalMove(wrap, {-17.71606f, 13.60754f, -15.56135f}, 0.3f);
    CamStep(myCamforLips, lipscamposparent, 5, CamTime);
    touchController->func = GlobalTouch_GG::TouchFunc::Drag;
    touchController->_dragdir = GlobalTouch_GG::DragDir::Up;
    touchController->SetEnabled(true);
    canjelatinactiveenable = true;
    tutorials->ShowTutorial();
}

void GlobalMechanicManager_GG::WrapFrame() {
    if (!canjelatinactiveenable)
        return;
    if (touchController->dragging) {
        // The first drag hands the film over from the wobble to the tearing clip, once, so the two
        // do not run together.
        if (stopjelatinstartanim) {
            stopjelatinstartanim = false;
            JelatinAnim->SetEnabled(true);
            jelatinstartanim_->SetEnabled(false);
            JelatinAnim->SetTrigger("animplay");
        }
        JelatinAnim->speed = 1;
        if (oncejelatinhaptic) {
            oncejelatinhaptic = false;
            KUVO::HapticMngr::RegularHaptic(Pulse);
        }
    } else {
        JelatinAnim->speed = 0;
        oncejelatinhaptic = true;
        KUVO::HapticMngr::StopRegularHaptic();
    }
}

// Ends the tear: the old film tips away, the new one shrinks into place, and PutNewLipstick
// finishes. From this call to EndStage(3) takes 0.3 + 1 + 0.5 + 1 = 2.8 s.
void GlobalMechanicManager_GG::JelatinAnimEnd() {
    if (LipsmeltstageIndex != 3 || !canjelatinactiveenable)
        return;
    Ref<GlobalMechanicManager_GG> self(this);
    tutorials->StopTutorials();
    Transform* film = brokenJelatinObject->transform();
    DOLocalMove(film, {-0.1641f, 0.2299f, 0.1326f}, 0.3f);
    DOLocalRotate(film, {0, 0, -70}, 0.3f).OnComplete([self] {
        if (!self)
            return;
        self->brokenJelatinObject->SetActive(false);
        // These edits go to shared materials, so they show on every renderer that uses them.
        self->newjelatinObject->GetComponent<Renderer>()->sharedMaterial()->SetMainTexture(nullptr);
        self->brokenJelatinObject->GetComponent<Renderer>()->sharedMaterial()->SetColor(self->withouttexturecolor);
        self->newjelatinObject->SetActive(true);
        auto skin = Ref<SkinnedMeshRenderer>(self->newjelatinObject->GetComponent<SkinnedMeshRenderer>());
        // Both lambdas outlive this callback, so the value they share lives on the heap. It runs
        // from 100 to 0 in 1 s, and the skin is tested at each step in case it goes first.
        auto weight = std::make_shared<float>(100.0f);
        Tweens::To<float>([weight] { return *weight; },
                          [weight, skin](float v) {
                              *weight = v;
                              if (skin)
                                  skin->SetBlendShapeWeight(2, v);
                          },
                          0.0f, 1)
            .SetTarget(self.Get())
            .OnComplete([self] {
                if (self)
                    self->PutNewLipstick();
            });
    });
    // Cleared at once, not when the tweens end: a repeated call is then ignored and WrapFrame
    // leaves the clip and haptic alone, which is why the pulse is stopped here.
    canjelatinactiveenable = false;
    KUVO::HapticMngr::StopRegularHaptic();
}

// Lowers the mould for 0.5 s, then hides its child 0 and shows the finished lipstick in the same
// frame. The stage ends only after the lipstick's own 1 s move.
void GlobalMechanicManager_GG::PutNewLipstick() {
    Ref<GlobalMechanicManager_GG> self(this);
    CamStep(myCamforLips, lipscamposparent, 6, CamTime);
    newLipstickKalip->SetActive(true);
    DOLocalMoveY(newLipstickKalip->transform(), 0.5631f, 0.5f).OnComplete([self] {
        if (!self)
            return;
        self->newLipstickKalip->transform()->GetChild(0)->gameObject()->SetActive(false);
        self->originallipstick->SetActive(true);
        Transform* lipstick = self->originallipstick->transform();
        DOLocalRotate(lipstick, {0, 50, 0}, 1);
        DOLocalMoveY(lipstick, -1, 1).OnComplete([self] {
            if (self)
                self->EndStage(3);
        });
    });
}
