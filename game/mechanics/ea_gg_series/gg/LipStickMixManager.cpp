/*
 * Runs the level as three stages picked by stageIndex. StageStart opens the current one through a
 * chain of tweens. In stages 0 and 1, Update then polls the finger each frame, and holding or
 * letting go only plays or freezes the stage's clip. The handlers for the clips' ends, and
 * EndEffect for stage 2, tidy the scene and lead to EndStage, which reports to the guard. The
 * canstart flags keep the per-frame code shut until a set-up has finished and after its end has
 * begun.
 */
#include "game/mechanics/ea_gg_series/gg/LipStickMixManager.h"

#include "game/flow/KUVO_SceneManager.h"
#include "game/services/HapticMngr.h"
#include "platform/base/Time.h"
#include "platform/engine/Engine.h"
#include "platform/engine/QualitySettings.h"
#include "platform/input/Input.h"
#include "platform/tween/TransformTweens.h"

using namespace platform;

Ref<LipStickMixManager> LipStickMixManager::lipsmix;

namespace {
// The comma expression registers the hook during static initialisation and yields true. The hook
// empties the static reference at shutdown, so it does not outlast the engine.
const bool resetRegistered = (Engine::OnShutdown([] { LipStickMixManager::lipsmix = nullptr; }), true);
constexpr float CamTime = 0.5f;
const Vector3 SpoonIn{-15.35f, 27.73f, -50.737f};
const Vector3 SpoonOut{-15.462f, 27.73f, -50.737f};
const Vector3 PourTilt{-8.598f, 37.254f, -35.119f};
const Vector3 PourRest{-19.662f, 33.307f, -19.123f};

float Dt() {
    return static_cast<float>(Time::deltaTime);
}
} // namespace

void LipStickMixManager::Awake() {
    lipsmix = this;
    meltClip_ = kasikerimebs->GetComponent<Animator>();
    mouldClip_ = kabadolmabs->GetComponent<Animator>();
    // The tutorial may call this after the component is gone, so the lambda tests its reference
    // and answers -1, which matches no stage.
    Ref<LipStickMixManager> self(this);
    tutos->currentTutorial = [self] { return self ? self->stageIndex : -1; };
}

void LipStickMixManager::OnEnable() {
    QualitySettings::shadowDistance = 5;
    KUVO_SceneManager::_instance->stageStart.Add(this, &LipStickMixManager::StageStart);
}

void LipStickMixManager::OnDisable() {
    // The scene manager may already be gone at teardown, hence the check. OnEnable has none and
    // needs the instance to exist by then.
    if (auto manager = KUVO_SceneManager::_instance)
        manager->stageStart.Remove(this, &LipStickMixManager::StageStart);
}

void LipStickMixManager::StageStart() {
    if (stageIndex == 0) {
        StartStage1();
        // Stays set for the later stages too; from here on canstartmelting and canstartliquid
        // decide whether a frame does anything.
        gamestarted = true;
    } else if (stageIndex == 1) {
        StartStage2();
    } else if (stageIndex == 2) {
        StartStage3();
    }
}

void LipStickMixManager::StageComplete() {
    EndStage(stageIndex);
}

void LipStickMixManager::EndStage(int stage) {
    // An end that arrives late is dropped before it can touch the finger or the haptics:
    // EndStage(0) does nothing once stageIndex is 1.
    if (stage != stageIndex)
        return;
    // A finger still down must be lifted and pressed again to count in the next stage.
    touch->clicked = false;
    KUVO::HapticMngr::StopRegularHaptic();
    guard_.Complete(stageIndex, stage);
}

GameObject* LipStickMixManager::StageClip() const {
    if (stageIndex == 0)
        return kasikerimebs.Get();
    if (stageIndex == 1)
        return kabadolmabs.Get();
    // The paint stage has no clip, so no clip event can match it.
    return nullptr;
}

EaPose LipStickMixManager::CamStep(int pose, float duration) const {
    return EaPose::Local(cam->transform(), *camposesParent->GetChild(pose), duration);
}

void LipStickMixManager::Update() {
    if (Input::GetKeyDown(KeyCode::Space))
        StageStart();
    if (!gamestarted)
        return;
    if (stageIndex == 0)
        MeltFrame();
    else if (stageIndex == 1)
        PourFrame();
}

void LipStickMixManager::StartStage1() {
    Ref<LipStickMixManager> self(this);
    // The set-up hangs on the camera's turn. Every callback in these chains tests self first,
    // because the component can be destroyed while a tween is running.
    CamStep(1, CamTime).turn.OnComplete([self] {
        if (!self)
            return;
        self->kasik->SetActive(true);
        // Needs at least three entries in both kirikObjeler and kirikobjectposes.
        for (std::size_t i = 0; i < 3; ++i) {
            Transform* piece = self->kirikObjeler[i]->transform();
            DOLocalMoveZ(piece, 0.212f, 0.3f).OnComplete([self, piece, i] {
                if (!self)
                    return;
                // All three pieces lift for 0.3 s side by side, then pose for 0.5, 0.5 and 0.6 s.
                // Piece 2 therefore lands last, at 0.9 s, and it alone carries the sequence on.
                auto pose = EaPose::Local(piece, *self->kirikobjectposes[i], i == 2 ? 0.6f : 0.5f);
                if (i != 2)
                    return;
                pose.turn.OnComplete([self, piece] {
                    if (!self)
                        return;
                    piece->parent()->gameObject()->SetActive(false);
                    self->kasikerimebs->SetActive(true);
                    self->Invoke("erimehazirlik", 0.3, [self] { self->erimehazirlik(); });
                });
            });
        }
    });
}

void LipStickMixManager::erimehazirlik() {
    CamStep(2, CamTime);
    DOLocalMove(kasik->transform(), kasikstartmeltpos->localPosition(), 0.5f);
    mum->SetActive(true);
    DOLocalMoveX(RujKutulariParent.Get(), -15.849f, 0.5f);
    // Opens MeltFrame, which from the next frame sets the clip's speed by the finger.
    canstartmelting = true;
    meltClip_->SetEnabled(true);
    meltbarfilled->transform()->parent()->gameObject()->SetActive(true);
    tutos->ShowTutorial();
}

void LipStickMixManager::MeltFrame() {
    if (!canstartmelting)
        return;
    Transform* spoon = kasik->transform();
    float step = 2 * static_cast<float>(Time::fixedDeltaTime);
    if (touch->clicked) {
        // Starts the haptic once per press; the release branch stops it and arms the flag again.
        if (onceerimehaptic) {
            onceerimehaptic = false;
            KUVO::HapticMngr::RegularHaptic(0.15f);
        }
        ismelting = true;
        spoon->SetLocalPosition(Vec3::MoveTowards(spoon->localPosition(), SpoonIn, step));
        // Speed 1 plays the clip and speed 0 freezes it where it stands, so its end comes only
        // after enough holding in total, over one press or several.
        meltClip_->speed = 1;
        // The bar is for show and does not end the stage. At the default speed of 0.4 an empty bar
        // fills after 2.5 s of holding.
        meltbarfilled->SetFillAmount(Mathf::MoveTowards(meltbarfilled->fillAmount(), 1, barfillspeed * Dt()));
    } else {
        spoon->SetLocalPosition(Vec3::MoveTowards(spoon->localPosition(), SpoonOut, step));
        KUVO::HapticMngr::StopRegularHaptic();
        onceerimehaptic = true;
        ismelting = false;
        meltClip_->speed = 0;
    }
}

void LipStickMixManager::LipsMixErimeAnimEnd() {
    // Clearing canstartmelting below makes a second call return here, and stops MeltFrame from
    // moving the spoon against the tween that carries it away.
    if (stageIndex != 0 || !canstartmelting)
        return;
    canstartmelting = false;
    fireParticleMum->SetActive(false);
    Transform* candle = mum->transform();
    DOLocalMoveX(candle, candle->localPosition().x - 1, 0.5f);
    meltbarfilled->transform()->parent()->gameObject()->SetActive(false);
    EaPose::Local(kasik->transform(), *kasikakmapos, 0.3f);
    tutos->StopTutorials();
    EndStage(0);
}

void LipStickMixManager::StartStage2() {
    kabadolmabs->SetActive(true);
    canstartliquid = true;
    mouldClip_->SetEnabled(true);
    DOLocalMove(kasik->transform()->GetChild(0), {0.0718f, 0.0154f, -0.0111f}, 0.2f);
    tutos->ShowTutorial();
}

void LipStickMixManager::PourFrame() {
    if (!canstartliquid)
        return;
    if (touch->clicked)
        KabaDoldurmaAnim();
    else
        KabaDoldurmaStop();
}

void LipStickMixManager::KabaDoldurmaAnim() {
    if (oncekaphaptic) {
        oncekaphaptic = false;
        KUVO::HapticMngr::RegularHaptic(0.15f);
    }
    kasik->transform()->SetLocalEulerAngles(PourTilt);
    for (auto& stream : liquidParticle) {
        if (!stream->gameObject()->activeSelf())
            stream->gameObject()->SetActive(true);
        stream->emission.rateOverTime = 30;
    }
    Transform* melt = kasikerimebs->transform()->parent();
    // The parent is scaled, so the melt shrinks with it. It shrinks only while the finger is down
    // and keeps its size between presses.
    melt->SetLocalScale(Vec3::MoveTowards(melt->localScale(), {0.01f, 0.5f, 0.2f}, 0.4f * Dt()));
    mouldClip_->speed = 1;
}

void LipStickMixManager::KabaDoldurmaStop() {
    KUVO::HapticMngr::StopRegularHaptic();
    kasik->transform()->SetLocalEulerAngles(PourRest);
    mouldClip_->speed = 0;
    // Only the emission stops. The stream objects stay active, so drops already in the air can
    // finish.
    for (auto& stream : liquidParticle)
        stream->emission.rateOverTime = 0;
}

void LipStickMixManager::LipsMixKapAnimEnd() {
    if (stageIndex != 1 || !canstartliquid)
        return;
    Ref<LipStickMixManager> self(this);
    // Shut first, so PourFrame can no longer tilt the spoon. As it will not run the release branch
    // either, KabaDoldurmaStop is called by hand below.
    canstartliquid = false;
    touch->clicked = false;
    kasikerimebs->SetActive(false);
    tutos->StopTutorials();
    KabaDoldurmaStop();
    // The second's wait lets the last drops fall before their objects are switched off.
    Invoke("DelayedCloseParticles", 1, [self] { self->DelayedCloseParticles(); });
    // The steps run one after another: 1.2 s for the spoon, 0.4 s for the mould's pose, 0.5 + 1 s
    // to lower it and 0.3 + 0.5 s to lift it. EndStage(1) comes about 3.9 s after the clip's end,
    // and stageIndex stays 1 throughout.
    DOLocalMoveX(kasik->transform(), -16.16f, 1.2f).OnComplete([self] {
        if (!self)
            return;
        self->kasik->SetActive(false);
        Transform* mould = self->kabadolmabs->transform();
        EaPose::Local(mould, *self->kapfinishanimpos, 0.4f).turn.OnComplete([self, mould] {
            if (!self)
                return;
            self->lastlipstick->SetActive(true);
            // Runs beside the lowering and is done after 0.8 s of its 1.5 s, so the chain
            // continues from the longer move.
            DOLocalRotate(mould, {-180, -85, 0}, 0.3f).SetDelay(0.5f);
            DOLocalMoveY(mould, 27.735f, 1).SetDelay(0.5f).OnComplete([self, mould] {
                if (!self)
                    return;
                mould->GetChild(1)->gameObject()->SetActive(false);
                self->originalRuj->SetActive(true);
                DOLocalMoveY(mould, 30, 0.5f).SetDelay(0.3f).OnComplete([self] {
                    if (!self)
                        return;
                    self->kabadolmabs->SetActive(false);
                    self->EndStage(1);
                });
            });
        });
    });
}

void LipStickMixManager::DelayedCloseParticles() {
    for (auto& stream : liquidParticle)
        stream->gameObject()->SetActive(false);
}

void LipStickMixManager::StartStage3() {
    Ref<LipStickMixManager> self(this);
    girlanim->SetTrigger("stopanim");
    // The paintable lipstick replaces the finished one only once the camera has turned, so
    // painting cannot begin during the move.
    CamStep(3, CamTime).turn.OnComplete([self] {
        if (!self)
            return;
        self->lastlipstick->SetActive(false);
        self->paintableLipstick->SetActive(true);
        self->tutos->ShowTutorial();
    });
}

void LipStickMixManager::EndEffect() {
    // The active state of paintableLipstick doubles as the latch. It is switched off at once, so
    // calls during the 1.5 s wait return here and schedule no second end.
    if (stageIndex != 2 || !paintableLipstick->activeSelf())
        return;
    Ref<LipStickMixManager> self(this);
    paintableLipstick->SetActive(false);
    CamStep(4, CamTime);
    tutos->StopTutorials();
    girlanim->SetTrigger("finish");
    Invoke("StageComplete", 1.5, [self] { self->EndStage(2); });
}
