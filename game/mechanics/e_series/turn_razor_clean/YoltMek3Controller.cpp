/*
 * Runs three play stages from one frame loop. StageStart opens the stage that StageIndex selects,
 * a short coroutine looks up the parts that stage needs before play begins, and Update sends each
 * frame to Turn, Razor or Clean according to myType. Each of these plays until its progress value
 * reaches a threshold, then calls its stage's completion, which ends in a report through
 * ECoreLink. The frame loop keeps running between stages, so donuyor and kaziyor hold a finished
 * stage idle until the next coroutine changes myType.
 */
#include "game/mechanics/e_series/turn_razor_clean/YoltMek3Controller.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "game/mechanics/e_series/ECameraCut.h"
#include "game/mechanics/e_series/ECoreLink.h"
#include "game/mechanics/e_series/EScrubbedClip.h"
#include "game/mechanics/e_series/EToolSwitch.h"
#include "game/mechanics/e_series/ETutorialManager.h"
#include "game/mechanics/e_series/SilTestyolt.h"
#include "platform/base/Time.h"
#include "platform/engine/QualitySettings.h"
#include "platform/input/Input.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Image.h"

using namespace platform;

namespace {
constexpr float ShadowDistance = 30;
constexpr float CutTime = 0.4f;
// From here the turn finishes by itself.
constexpr float TurnAlone = 0.9f;
constexpr float Turned = 0.99f;
constexpr float Scraped = 0.95f;
constexpr float Cleaned = 0.95f;
// The razor's tween plays while the pointer is farther than this from its trailing point.
constexpr float Moving = 5;

float Dt() {
    return static_cast<float>(Time::deltaTime);
}

ETutorialManager* Hints() {
    return ETutorialManager::instance.Get();
}

Ref<Image> FillOf(const Ref<Transform>& bar) {
    return bar->GetChild(0)->GetComponent<Image>();
}
} // namespace

// slider_ is empty until this runs, and OnTap and OnDragg use it without a check.
void YoltMek3Controller::Awake() {
    slider_.emplace(normScrollbar, Vector2{0, -1});
}

void YoltMek3Controller::Start() {
    QualitySettings::shadowDistance = ShadowDistance;
}

void YoltMek3Controller::OnEnable() {
    ECoreLink::Hook(this, &YoltMek3Controller::StageStart, &YoltMek3Controller::ChangeMyTool, true);
}

void YoltMek3Controller::OnDisable() {
    ECoreLink::Unhook(this, &YoltMek3Controller::StageStart, &YoltMek3Controller::ChangeMyTool, true);
}

void YoltMek3Controller::StageStart() {
    if (StageIndex == 0)
        StartGame();
    else if (StageIndex == 1)
        Stage2Start();
    else if (StageIndex == 2)
        Stage3Start();
}

void YoltMek3Controller::StageComplete() {
    ECoreLink::Complete(guard_, StageIndex, true);
}

void YoltMek3Controller::ChangeMyTool() {
    EToolSwitch::ChangeMyTool(tools);
}

void YoltMek3Controller::CutTo(const Ref<Camera>& reference) {
    ECameraCut::To(*myCamera->transform(), *reference->transform(), CutTime);
}

void YoltMek3Controller::Update() {
    if (Input::GetKeyDown(KeyCode::Alpha1))
        StageStart();
    // The button is not polled before this point, yet OnTap can already set tap, so a finger
    // pressed on the panel during the opening and still held turns the object as soon as play
    // begins.
    if (!started)
        return;
    if (Input::GetMouseButtonDown(0))
        tap = true;
    if (Input::GetMouseButtonUp(0))
        tap = false;
    float dt = Dt();
    if (myType == MEK3_ENUM::DONDURME)
        Turn(dt);
    else if (myType == MEK3_ENUM::KAZMA)
        Razor(dt);
    else
        Clean(dt);
}

// Stage 0.

void YoltMek3Controller::StartGame() {
    hareketBar->gameObject()->SetActive(true);
    CutTo(cameraStartPos);
    tap = false;
    StartCoroutine(Opening());
}

Routine YoltMek3Controller::Opening() {
    animator->SetEnabled(true);
    co_await WaitForSeconds{0.5};
    torpu->SetActive(true);
    co_await WaitForSeconds{0.5};
    if (auto* hints = Hints())
        hints->StageStart();
    animator->SetTrigger("kazi");
    // Turn uses barFill_ on its first frame, so it must be found before started lets Update
    // through.
    barFill_ = FillOf(hareketBar);
    started = true;
}

void YoltMek3Controller::Turn(float dt) {
    if (!donuyor)
        return;
    // The bar shows the value computed on the frame before, which runs 0.05 ahead of the turn: it
    // is full once totalVal reaches 0.95, shortly before the turn ends at 0.99.
    barFill_->SetFillAmount(yuzdeBarAcma);
    yuzdeBarAcma = totalVal + 0.05f;
    EScrubbedClip::Show(*animator, "dondurme", totalVal);
    // Holding covers 0 to 0.9 at a third per second, 2.7 s in all; the rest up to 0.99 runs at a
    // fifth per second, about 0.45 s, with or without a finger.
    if (totalVal < TurnAlone) {
        if (tap)
            totalVal += dt / 3;
    } else if (totalVal < Turned) {
        totalVal += dt / 5;
    } else {
        torpuParticle->SetActive(false);
        animator->SetTrigger("gonder");
        // Update still calls Turn until RazorReady changes myType; with this cleared the stage
        // cannot complete a second time.
        donuyor = false;
        Stage1Complete();
    }
}

void YoltMek3Controller::Stage1Complete() {
    if (auto* hints = Hints())
        hints->StageComplete();
    hareketBar->gameObject()->SetActive(false);
    ECoreLink::Complete(guard_, StageIndex, 0, true);
}

// Stage 1.

void YoltMek3Controller::Stage2Start() {
    ECoreLink::CallRwToolPanel();
    CutTo(camera2StartPos);
    StartCoroutine(RazorReady());
}

Routine YoltMek3Controller::RazorReady() {
    co_await WaitForSeconds{0.5};
    jilet->gameObject()->SetActive(true);
    // Razor reads the tween as soon as myType is KAZMA, so the lookup has to come first.
    shaking_ = jilet->GetChild(0)->GetComponent<TweenAnimation>();
    myType = MEK3_ENUM::KAZMA;
    if (auto* hints = Hints())
        hints->StageStart();
}

void YoltMek3Controller::OnTap(PointerEventData& data) {
    if (auto* hints = Hints())
        hints->OnTouch();
    tap = true;
    if (myType == MEK3_ENUM::KAZMA)
        slider_->Press(data);
}

void YoltMek3Controller::OnDragg(PointerEventData& data) {
    if (auto* hints = Hints())
        hints->OnTouch();
    if (myType != MEK3_ENUM::KAZMA)
        return;
    slider_->Drag(data);
    haptic.SeriHaptic(Dt());
    // Only the value is stored here; Razor turns it into the clip's progress and the razor's
    // position from Update.
    kazimaVal = slider_->value();
}

void YoltMek3Controller::ExitTap(PointerEventData&) {
    if (auto* hints = Hints())
        hints->ExitTouch();
    tap = false;
}

void YoltMek3Controller::Razor(float dt) {
    if (!kaziyor)
        return;
    if (kazimaVal < Scraped) {
        EScrubbedClip::Show(*kazimaAnimator, "Take 001", kazimaVal);
        jilet->SetPosition(Vec3::Lerp(jiletStartPos->position(), jiletEndPos->position(), Mathf::Clamp01(kazimaVal)));
        if (tap) {
            Vector2 pointer(Input::mousePosition());
            // The trailing point closes dt * 6 of the gap each frame, a tenth at 60 frames per
            // second. If the finger stops 50 pixels ahead, the gap falls below 5 on the 22nd
            // frame, and only then does the tween pause.
            lerpMouse = glm::mix(lerpMouse, pointer, Mathf::Clamp01(dt * 6));
            bool playing = shaking_->tween().IsPlaying();
            if (glm::distance(lerpMouse, pointer) > Moving) {
                if (!playing)
                    shaking_->DOPlay();
            } else if (playing) {
                shaking_->DOPause();
            }
        }
        // Update has already cleared tap on the release frame, so the block above is skipped and
        // the tween has to be paused here.
        if (Input::GetMouseButtonUp(0) && shaking_->tween().IsPlaying())
            shaking_->DOPause();
        return;
    }
    kaziyor = false;
    kazimaAnimator->SetTrigger("bitti");
    if (shaking_->tween().IsPlaying())
        shaking_->DOPause();
    DOLocalMoveX(jilet.Get(), jilet->localPosition().x + 1, 1.2f);
    Stage2Complete();
}

void YoltMek3Controller::Stage2Complete() {
    if (auto* hints = Hints())
        hints->StageComplete();
    ECoreLink::CloseRwToolPanel();
    ECoreLink::Complete(guard_, StageIndex, 1, true);
}

// Stage 2.

void YoltMek3Controller::Stage3Start() {
    if (auto touch = SilTestyolt::_instance) {
        touch->StartMove(tempMove);
        touch->func = TouchLimitCore::TouchFunc::offset;
    }
    normScrollbar->SetValue(0);
    temizlikBar->gameObject()->SetActive(true);
    colorEffect->gameObject()->SetActive(true);
    temizlemeObj->gameObject()->SetActive(true);
    CutTo(camera2StartPos);
    StartCoroutine(CleanReady());
}

Routine YoltMek3Controller::CleanReady() {
    co_await WaitForSeconds{0.5};
    if (auto* hints = Hints())
        hints->StageStart();
    tap = false;
    // Until now barFill_ still held the turn bar's fill; it must be replaced before myType lets
    // Clean write to it.
    barFill_ = FillOf(temizlikBar);
    myType = MEK3_ENUM::TEMIZLEME;
}

void YoltMek3Controller::Clean(float dt) {
    barFill_->SetFillAmount(yuzdeBarTemizleme);
    if (yuzdeBarTemizleme > Cleaned) {
        Stage3Complete();
        return;
    }
    if (!Input::GetMouseButton(0))
        return;
    Vector3 target = tempMove->transform()->position();
    // Progress counts only while the cleaner lags its target by more than 0.01 units, so a finger
    // held still adds nothing once the cleaner has caught up. At 0.5 per second, passing 0.95
    // takes about 1.9 s of movement.
    if (Vec3::Distance(temizlemeObj->position(), target) > 0.01f) {
        haptic.SeriHaptic(dt);
        yuzdeBarTemizleme += dt * 0.5f;
    }
    temizlemeObj->SetPosition(Vec3::MoveTowards(temizlemeObj->position(), target, dt * 10));
}

void YoltMek3Controller::Stage3Complete() {
    if (auto* hints = Hints())
        hints->StageComplete();
    if (auto touch = SilTestyolt::_instance)
        touch->StopMove();
    temizlikBar->gameObject()->SetActive(false);
    CutTo(camera3StartPos);
    kirObj->SetActive(false);
    // The cleaning value stays above its threshold, so without this Update would reach Clean on
    // the next frame and complete the stage again.
    started = false;
    temizlemeObj->gameObject()->SetActive(false);
    torpu->SetActive(false);
    StartCoroutine(Finish());
}

Routine YoltMek3Controller::Finish() {
    completeParticle->Play();
    co_await WaitForSeconds{0.5};
    animator->SetTrigger("finish");
    co_await WaitForSeconds{0.5};
    ECoreLink::Complete(guard_, StageIndex, 2, true);
}
