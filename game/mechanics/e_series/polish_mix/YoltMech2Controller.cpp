/*
 * Lets the player tilt two bottles to fill a bowl, then brush with the colour that came out.
 * Update drives the first part: Press picks a bottle, Held turns the downward drag into tilt, and
 * AddTotalVal feeds both the colour weights and the fill until OnGameEnd. `renkSonuc` links the
 * parts: it is recomputed while pouring, and Stage2Start reads it for the paint. Brushing is gated
 * by `ojesuruyor`: OnDragg changes `ojeValue` and LateUpdate places the cap from it.
 */
#include "game/mechanics/e_series/polish_mix/YoltMech2Controller.h"

#include "game/mechanics/e_series/ECameraCut.h"
#include "game/mechanics/e_series/ECoreLink.h"
#include "game/mechanics/e_series/EDragRate.h"
#include "game/mechanics/e_series/EScrubbedClip.h"
#include "game/mechanics/e_series/ETutorialManager.h"
#include "platform/base/Time.h"
#include "platform/engine/QualitySettings.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenAnimation.h"

using namespace platform;

namespace {
constexpr float ShadowDistance = 40.55f;
constexpr float PourTilt = 0.95f;
// At a fifth per second this takes about 4.35 s of filling; the value then jumps to 1.
constexpr float Full = 0.87f;
constexpr float BrushedEnough = 0.95f;
const Vector3 Lift{0, 1, 0};

float Dt() {
    return static_cast<float>(Time::deltaTime);
}

ETutorialManager* Hints() {
    return ETutorialManager::instance.Get();
}
} // namespace

Color YoltMech2Controller::Mix(const Color& red, float redWeight, const Color& blue, float blueWeight,
                               const Color& last) {
    // A weighted mean: 0.3 red and 0.1 blue give three quarters red and one quarter blue. Before
    // anything is poured the weights are 0, and returning the last colour avoids a division by
    // zero.
    float sum = blueWeight + redWeight;
    if (sum <= 0)
        return last;
    return (blue * blueWeight + red * redWeight) * (1 / sum);
}

void YoltMech2Controller::Start() {
    QualitySettings::shadowDistance = ShadowDistance;
    firstScale = particleParent->localScale();
    stream_ = dokulmeParticle->GetComponent<Renderer>();
    // These are the resting poses Pour returns the bottles to, one unit above where they were
    // placed.
    kirmiziFirstPos = kirmiziObj->position() + Lift;
    maviFirstPos = maviObj->position() + Lift;
    kirmiziFirstRot = kirmiziObj->rotation();
    maviFirstRot = maviObj->rotation();
}

void YoltMech2Controller::OnEnable() {
    ECoreLink::Hook(this, &YoltMech2Controller::StageStart, false);
}

void YoltMech2Controller::OnDisable() {
    ECoreLink::Unhook(this, &YoltMech2Controller::StageStart, false);
}

void YoltMech2Controller::StageStart() {
    if (StageIndex == 0)
        GameStart();
    else if (StageIndex == 1)
        Stage2Start();
}

void YoltMech2Controller::StageComplete() {
    ECoreLink::Complete(guard_, StageIndex, false);
}

void YoltMech2Controller::GameStart() {
    transparanBG->SetActive(true);
    gamestart = true;
    myPanel->SetActive(true);
    auto* camera = myCam->transform();
    Ref<YoltMech2Controller> self(this);
    DOMove(camera, gamecam->transform()->position(), 0.4f).SetDelay(3).OnComplete([self] {
        // A bowl filled before the camera settled needs no hint.
        if (self && !self->isgameend)
            self->tutorial->gameObject()->SetActive(true);
    });
    DORotateQuaternion(camera, gamecam->transform()->rotation(), 0.4f);
}

void YoltMech2Controller::Update() {
    // Runs before the early return, so the pose for the final value of 1 is still shown after the
    // bowl is full.
    EScrubbedClip::Show(*myAnimator, "Take 001", totalVal);
    if (Input::GetKeyDown(KeyCode::Space))
        StageStart();
    if (!gamestart || isgameend)
        return;
    renkSonuc = Mix(kirmizi, kirmiziDeger, mavi, maviDeger, renkSonuc);
    bar->SetFillAmount(totalVal);
    Pour();
    if (isgameend)
        return;
    if (Input::GetMouseButtonDown(0))
        Press();
    if (Input::GetMouseButtonUp(0))
        Release();
}

void YoltMech2Controller::Pour() {
    if (kirmiziTutuldu)
        Held(true);
    else if (maviTutuldu)
        Held(false);
    else
        Emission(false);
    // Held may have ended the game; the tweens started there now move the bottles, and placing
    // them below would fight the way back.
    if (isgameend)
        return;
    float dt = Dt();
    for (bool red : {true, false}) {
        bool held = red ? kirmiziTutuldu : maviTutuldu;
        float& tilt = red ? kirmiziVal : maviVal;
        auto& rest = red ? tempKirmizi : tempMavi;
        auto& pouring = red ? kirmiziObjOrj : maviObjOrj;
        // A released bottle tilts back at 2 a second, so from 1 in half a second; only then does
        // the `rest` object replace the `pouring` one.
        if (!held) {
            if (tilt > 0) {
                tilt -= 2 * dt;
            } else {
                if (!rest->activeSelf())
                    rest->SetActive(true);
                if (pouring->activeSelf())
                    pouring->SetActive(false);
            }
        }
        auto& bottle = red ? kirmiziObj : maviObj;
        auto& end = red ? kirmiziSonPos : maviSonPos;
        // The last step back can take the tilt below 0, for example from 0.01 to -0.03 at 0.02 s a
        // frame; the clamp keeps the bottle at its resting pose.
        bottle->SetPosition(Vec3::Lerp(red ? kirmiziFirstPos : maviFirstPos, end->position(), Mathf::Clamp01(tilt)));
        bottle->SetRotation(Quat::Lerp(red ? kirmiziFirstRot : maviFirstRot, end->rotation(), Mathf::Clamp01(tilt)));
    }
}

void YoltMech2Controller::Held(bool red) {
    float pointer = Input::mousePosition().y;
    // The share of `PourDrag` the pointer has moved down since the press: half of it gives 0.5,
    // which only tilts the bottle; beyond 0.95 paint flows.
    float t = Mathf::InverseLerp(firstPos.y, firstPos.y - PourDrag, pointer);
    (red ? kirmiziVal : maviVal) = t;
    if (t > PourTilt)
        AddTotalVal(red);
    else
        Emission(false);
}

void YoltMech2Controller::Press() {
    Vector3 pointer = Input::mousePosition();
    RaycastHit hit;
    if (!Physics::Raycast(Camera::main()->ScreenPointToRay(pointer), hit, 1000, Physics::AllLayers))
        return;
    // The zero point for Held, so tilt depends on the drag from here and not on where the bottle
    // is on screen.
    firstPos = Vector2(pointer);
    Transform* what = hit.transform();
    if (what == kirmiziObj.Get()) {
        kirmiziObjOrj->SetActive(true);
        tempKirmizi->SetActive(false);
        tempMavi->SetActive(true);
        kirmiziTutuldu = true;
        kirmiziVal = 0.3f;
    } else if (what == maviObj.Get()) {
        maviObjOrj->SetActive(true);
        tempKirmizi->SetActive(true);
        tempMavi->SetActive(false);
        maviTutuldu = true;
        maviVal = 0.3f;
    }
}

void YoltMech2Controller::Release() {
    kirmiziTutuldu = false;
    maviTutuldu = false;
    Emission(false);
    delay = 0;
    StreamBack();
}

void YoltMech2Controller::Emission(bool on) {
    if (dokulmeParticle->emission.enabled != on)
        dokulmeParticle->emission.enabled = on;
}

void YoltMech2Controller::StreamBack() {
    if (!once1)
        return;
    once1 = false;
    particleParent->SetLocalScale(firstScale);
}

void YoltMech2Controller::AddTotalVal(bool red) {
    float dt = Dt();
    haptic.SeriHaptic(dt);
    (red ? kirmiziDeger : maviDeger) += dt / 5;
    if (stream_)
        stream_->sharedMaterial()->SetColor(red ? Color::red() : Color::blue());
    if (!once1) {
        // Grows the stream from nothing once per pour; StreamBack clears the flag on release.
        once1 = true;
        particleParent->SetLocalScale(Vec3::zero);
        DOScale(particleParent.Get(), firstScale, 0.5f);
    }
    Emission(true);
    // The stream runs for half a second before the bowl starts to fill, and Release makes the next
    // pour wait again. The colour weight above counts from the first frame, so 2 s of red add 0.4
    // to the weight but about 0.3 to the fill.
    if (delay < 1) {
        delay += 2 * dt;
        return;
    }
    totalVal += dt / 5;
    if (totalVal > Full) {
        totalVal = 1;
        // Set here because Update stops refreshing the bar once the game has ended.
        bar->SetFillAmount(1);
        OnGameEnd();
    }
    renderer->material()->SetColor(renkSonuc);
}

void YoltMech2Controller::OnGameEnd() {
    myPanel->SetActive(false);
    isgameend = true;
    tutorial->gameObject()->SetActive(false);
    Release();
    for (bool red : {true, false}) {
        auto& bottle = red ? kirmiziObj : maviObj;
        // Held by value, because the callback runs 0.3 s later, after this loop's locals are gone.
        Ref<GameObject> rest = red ? tempKirmizi : tempMavi;
        Ref<GameObject> pouring = red ? kirmiziObjOrj : maviObjOrj;
        DOMove(bottle.Get(), red ? kirmiziFirstPos : maviFirstPos, 0.3f).OnComplete([rest, pouring] {
            if (pouring)
                pouring->SetActive(false);
            if (rest)
                rest->SetActive(true);
        });
        DORotateQuaternion(bottle.Get(), red ? kirmiziFirstRot : maviFirstRot, 0.3f);
    }
    StartCoroutine(GameEnd());
}

Routine YoltMech2Controller::GameEnd() {
    co_await WaitForSeconds{0.3};
    StageComplete();
}

Transform* YoltMech2Controller::Bristles() const {
    return ojeKapak->GetChild(0);
}

void YoltMech2Controller::Stage2Start() {
    paintObject->color = renkSonuc;
    transparanBG->SetActive(false);
    animatorSon->SetEnabled(true);
    playerAnimator->SetTrigger("kaldir");
    StartCoroutine(Brushing());
}

Routine YoltMech2Controller::Brushing() {
    co_await WaitForSeconds{1.2};
    Bristles()->GetComponent<Renderer>()->material()->SetColor(renkSonuc);
    ECameraCut::To(*myCam->GetComponent<Camera>(), *sonCam, 0.9f);
    co_await WaitForSeconds{0.9};
    if (auto* hints = Hints())
        hints->StageStart();
    // LateUpdate blends from this pose, so it has to be read before the flag is set, and after the
    // waits that give the triggered animation and the camera cut their time.
    ojeStartPos = ojeKapak->position();
    ojeStartRot = ojeKapak->rotation();
    ojesuruyor = true;
}

void YoltMech2Controller::LateUpdate() {
    if (!ojesuruyor)
        return;
    // The clamp holds the cap on the end pose: the limit is tested before a drag step, so the
    // value may pass 1.
    ojeKapak->SetPosition(Vec3::Lerp(ojeStartPos, ojeSonPos->position(), Mathf::Clamp01(ojeValue)));
    ojeKapak->SetRotation(Quat::Lerp(ojeStartRot, ojeSonPos->rotation(), Mathf::Clamp01(ojeValue)));
}

void YoltMech2Controller::OnTap(PointerEventData&) {
    if (!ojesuruyor)
        return;
    Bristles()->GetComponent<SkinnedMeshRenderer>()->SetBlendShapeWeight(0, 100);
    Bristles()->GetComponent<TweenAnimation>()->DORestartById("aa");
}

void YoltMech2Controller::OnExit(PointerEventData&) {
    if (!ojesuruyor)
        return;
    Bristles()->GetComponent<SkinnedMeshRenderer>()->SetBlendShapeWeight(0, 0);
    Bristles()->GetComponent<TweenAnimation>()->DORestartById("ss");
}

void YoltMech2Controller::OnDragg(PointerEventData& data) {
    if (data.delta.y >= 0 || !ojesuruyor)
        return;
    // The end is noticed by the next downward drag after 0.95 was reached; Stage2Complete clears
    // the flag, so later drags are turned away at the top.
    if (ojeValue >= BrushedEnough) {
        Stage2Complete();
        return;
    }
    ojeValue += EDragRate::Step(data.delta.y, 9);
    haptic.SeriHaptic(Dt());
}

void YoltMech2Controller::Stage2Complete() {
    if (auto* hints = Hints())
        hints->StageComplete();
    ojesuruyor = false;
    StartCoroutine(Finish());
}

Routine YoltMech2Controller::Finish() {
    ECameraCut::To(*myCam->GetComponent<Camera>(), *ensonCam, 0.9f);
    playerAnimator->SetTrigger("sevin");
    // Outlasts the 0.9 s camera cut, so the stage is not completed in mid-move.
    co_await WaitForSeconds{1};
    StageComplete();
}
