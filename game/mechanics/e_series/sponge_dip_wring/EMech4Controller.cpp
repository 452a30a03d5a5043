/*
 * Runs a two-stage sponge level: the sponge is held under water until it has soaked for three
 * seconds, then wrung out by dragging down. The touch handlers set `tap`, `dragged` and the twist,
 * and LateUpdate passes each frame to Dip or Wring according to `mekanik`. Coroutines carry the
 * level between stages: Dipping opens the first once the camera has settled, and DipEnd closes it
 * after the last drips. Stage2Complete sets `oyunbitti`, after which touches and the per-frame
 * work stop and only the closing tweens go on.
 */
#include "game/mechanics/e_series/sponge_dip_wring/EMech4Controller.h"

#include <cmath>

#include "game/mechanics/e_series/ECameraCut.h"
#include "game/mechanics/e_series/ECoreLink.h"
#include "game/mechanics/e_series/EScrubbedClip.h"
#include "game/mechanics/e_series/ETutorialManager.h"
#include "platform/base/Time.h"
#include "platform/engine/QualitySettings.h"
#include "platform/input/Input.h"
#include "platform/tween/TransformTweens.h"

using namespace platform;

namespace {
constexpr float ShadowDistance = 40.55f;
// Soaking counts from this fraction of the way down, a little short of the full depth of 1.
constexpr float Bottom = 0.96f;
constexpr float CleanSeconds = 3;
// Rates are in dip depths per second: sinking takes 0.25 s, rising on release 0.2 s, and the final
// rise after soaking 0.5 s.
constexpr float SinkRate = 4;
constexpr float RiseRate = 5;
constexpr float OutRate = 2;

float Dt() {
    return static_cast<float>(Time::deltaTime);
}

ETutorialManager* Hints() {
    return ETutorialManager::instance.Get();
}

// Clamps first, so the result fits a byte, then rounds to the nearest: 0.5 becomes 127.5 and is
// stored as 128.
std::uint8_t Byte(float channel) {
    return static_cast<std::uint8_t>(std::nearbyint(Mathf::Clamp01(channel) * 255));
}

// The cast drops the fraction instead of rounding: 10 to 20 at 0.55 gives 15.5, stored as 15. `t`
// must lie in 0 to 1, which Blend ensures.
std::uint8_t Between(std::uint8_t first, std::uint8_t last, float t) {
    return static_cast<std::uint8_t>(static_cast<float>(first) + (static_cast<float>(last) - first) * t);
}
} // namespace

EMech4Controller::Color32 EMech4Controller::Color32::From(const Color& color) {
    return {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
}

EMech4Controller::Color32 EMech4Controller::Color32::Blend(const Color32& first, const Color32& last, float t) {
    // Without the clamp a channel could leave the byte range, and converting such a float is
    // undefined: 100 to 255 at 1.5 would give 332.5.
    t = Mathf::Clamp01(t);
    return {Between(first.r, last.r, t), Between(first.g, last.g, t), Between(first.b, last.b, t),
            Between(first.a, last.a, t)};
}

Color EMech4Controller::Color32::ToColor() const {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

// Dip overwrites both material colours, so the starting ones are recorded here as the fixed ends
// of its blends.
void EMech4Controller::Start() {
    QualitySettings::shadowDistance = ShadowDistance;
    suFirstcolor = Color32::From(suRenderer->material()->color());
    sponge_ = sunger->GetComponent<Renderer>();
    sungerFirstColor = Color32::From(sponge_->material()->color());
    once1 = true;
}

void EMech4Controller::OnEnable() {
    ECoreLink::Hook(this, &EMech4Controller::StageStart, false);
}

void EMech4Controller::OnDisable() {
    ECoreLink::Unhook(this, &EMech4Controller::StageStart, false);
}

void EMech4Controller::StageStart() {
    if (StageIndex == 0)
        Stage1Start();
    else if (StageIndex == 1)
        Stage2Start();
}

void EMech4Controller::StageComplete() {
    ECoreLink::Complete(guard_, StageIndex, false);
}

void EMech4Controller::LateUpdate() {
    if (Input::GetKeyDown(KeyCode::Alpha1))
        StageStart();
    if (oyunbitti)
        return;
    float dt = Dt();
    Vector3 surface = suYuksek->localPosition();
    // The water's local height goes from -0.01 to -0.012 as suYValue runs from 0 to 1.
    surface.y = -0.01f - 0.0020000003f * Mathf::Clamp01(suYValue);
    suYuksek->SetLocalPosition(surface);
    islakSunger->material()->SetTextureOffset("_BumpMap", {static_cast<float>(Time::time) / 20, 0});
    // Dip refills the timer to 2 at full depth. At 4 a second it runs out 0.5 s after the sponge
    // leaves the bottom, so the effect fades out late instead of flickering.
    if (particleTimer > 0) {
        particleTimer -= 4 * dt;
        batirmaParticle->emission.enabled = true;
    } else {
        batirmaParticle->emission.enabled = false;
    }
    // The dipping's start re-runs only while it is the running stage: a later stage would wait for a dip end
    // that no longer counts.
    if (Input::GetKeyDown(KeyCode::Space) && StageIndex == 0)
        Stage1Start();
    if (mekanik == MEKANIK::BATIRMA)
        Dip(dt);
    else if (mekanik == MEKANIK::SIKMA)
        Wring();
}

// Moves the sponge by batirmaVal and soaks it while it is at the bottom. batirmaTime is not reset
// when the sponge rises, so several short dips add up to the three seconds.
void EMech4Controller::Dip(float dt) {
    sunger->SetPosition(Vec3::Lerp(sungerPos, sungerAltPos->position(), Mathf::Clamp01(batirmaVal)));
    // Once soaked, the sponge rises by itself and `tap` is ignored. batirmaVal may fall below 0;
    // the clamp above keeps the sponge at its start until Stage1Complete ends the dipping.
    if (!batirma) {
        batirmaVal -= OutRate * dt;
        return;
    }
    float cleaned = batirmaTime / CleanSeconds;
    sponge_->material()->SetColor(Color32::Blend(sungerFirstColor, sungerSonColor, cleaned).ToColor());
    // The water takes on the sponge's first colour at half the pace: after 1.5 s `cleaned` is 0.5,
    // so the sponge is halfway to its final colour and the water a quarter of the way to its own.
    // It ends about halfway.
    suRenderer->material()->SetColor(
        Color::Lerp(suFirstcolor.ToColor(), sungerFirstColor.ToColor(), Mathf::Clamp01(cleaned * 0.5f)));
    if (batirmaVal > Bottom) {
        clockFill_->SetFillAmount(cleaned);
        if (suYValue < 1)
            suYValue += dt / 3;
        particleTimer = 2;
        batirmaTime += dt;
        if (batirmaTime > CleanSeconds) {
            // Clearing `batirma` makes the next frames return early, so DipEnd is started once.
            batirma = false;
            StartCoroutine(DipEnd());
        }
        batirmaParticle->emission.enabled = true;
        islakSunger->transform()->SetLocalScale(islakSunger->transform()->localScale() + Vector3(0.08f * dt));
    }
    if (tap) {
        haptic.SeriHaptic(dt);
        if (batirmaVal < 1) {
            Drips(false);
            batirmaVal += SinkRate * dt;
        } else {
            // once1 is cleared only when a press reaches full depth. Back at the top it releases a
            // single Drip; a shallow dip alone releases none.
            once1 = false;
        }
    } else if (batirmaVal > 0) {
        batirmaVal -= RiseRate * dt;
    } else if (!once1) {
        once1 = true;
        StartCoroutine(Drip());
    }
}

void EMech4Controller::Wring() {
    EScrubbedClip::Show(*myAnimator, "dondur", sikmaVal);
    if (!dragged)
        return;
    // The stream runs only in frames where the twist passes its highest value so far, so it stops
    // when a held finger stops moving.
    if (sikmaVal > maxVal) {
        maxVal = sikmaVal;
        Drips(true);
    } else {
        Drips(false);
    }
}

void EMech4Controller::Drips(bool on) {
    dokulmeParticle->emission.enabled = on;
}

Routine EMech4Controller::Drip() {
    Drips(true);
    co_await WaitForSeconds{1};
    Drips(false);
}

// The stream is moved to where the sponge is as the soaking ends. The 1 s wait covers the 0.5 s
// rise, so the sponge is back up before the stage closes.
Routine EMech4Controller::DipEnd() {
    dokulmeParticle->transform()->SetPosition(sunger->position());
    Drips(true);
    co_await WaitForSeconds{1};
    Stage1Complete();
    Drips(false);
}

void EMech4Controller::OnEnter(PointerEventData&) {
    if (!oyunbitti)
        tap = true;
}

void EMech4Controller::OnExit(PointerEventData&) {
    if (oyunbitti)
        return;
    dragged = false;
    tap = false;
}

void EMech4Controller::OnDrag(PointerEventData& data) {
    if (oyunbitti)
        return;
    if (auto* hints = Hints())
        hints->OnTouch();
    if (data.delta.y >= 0 || mekanik != MEKANIK::SIKMA)
        return;
    dragged = true;
    // Tested before the twist is advanced, so the downward drag after the one that fills it ends
    // the stage.
    if (sikmaVal >= 1) {
        Stage2Complete();
        return;
    }
    haptic.SeriHaptic(Dt());
    wrings_ += 1;
    // Derived from the event count rather than summed in floats, so no rounding error builds up.
    // With a fixed step of 0.02 s each event is worth 0.01, and about 100 downward events make a
    // full twist.
    sikmaVal = static_cast<float>(wrings_ * Time::fixedDeltaTime * 0.5);
    float t = Mathf::Clamp01(sikmaVal);
    // Replaces the size the wet layer gained while dipping: it shrinks from 1 to nothing as the
    // twist completes.
    islakSunger->transform()->SetLocalScale(Vector3(1 - t));
}

void EMech4Controller::Stage1Start() {
    saat->gameObject()->SetActive(true);
    myAnimator->SetTrigger("start");
    ECameraCut::To(*myCamera->transform(), *firstCam->transform(), 0.5f);
    // A debug re-run starts the dipping over instead of adding a second set-up behind the first.
    StopCoroutine(dipping_);
    dipping_ = StartCoroutine(Dipping());
}

Routine EMech4Controller::Dipping() {
    co_await WaitForSeconds{0.7};
    if (auto* hints = Hints())
        hints->StageStart();
    // Read after the 0.7 s wait, as the resting point Dip blends from; it has to be known before
    // `mekanik` lets Dip run.
    sungerPos = sunger->position();
    dragged = false;
    clockFill_ = saat->transform()->GetChild(0)->GetComponent<Image>();
    mekanik = MEKANIK::BATIRMA;
    batirma = true;
    // Drops a press made during the set-up, so sinking needs a new one.
    tap = false;
}

void EMech4Controller::Stage1Complete() {
    if (auto* hints = Hints())
        hints->StageComplete();
    sponge_->material()->SetMainTexture(nullptr);
    saat->gameObject()->SetActive(false);
    myAnimator->SetTrigger("cikar");
    ECameraCut::To(*myCamera->transform(), *stage2Cam, 0.5f);
    mekanik = MEKANIK::NONE;
    StartCoroutine(Stage1End());
}

Routine EMech4Controller::Stage1End() {
    co_await WaitForSeconds{0.5};
    ECoreLink::Complete(guard_, StageIndex, 0, false);
}

void EMech4Controller::Stage2Start() {
    mekanik = MEKANIK::SIKMA;
    dragged = false;
    if (auto* hints = Hints())
        hints->StageStart();
}

void EMech4Controller::Stage2Complete() {
    if (auto* hints = Hints())
        hints->StageComplete();
    mekanik = MEKANIK::NONE;
    DOScale(suKabi.Get(), 0, 0.4f);
    dokulmeParticle->gameObject()->SetActive(false);
    islakSunger->gameObject()->SetActive(false);
    // The tween may outlive the controller, so the callback holds a reference it can test rather
    // than a bare `this`. Wring no longer runs by then, so the callback itself has to show the
    // unwinding; at 5 a second a full twist is undone in about 0.2 s.
    Ref<EMech4Controller> self(this);
    ECameraCut::To(*myCamera->transform(), *sonCam, 0.5f).OnUpdate([self] {
        // The twist unwinds as the camera turns away.
        if (!self)
            return;
        self->sikmaVal -= 5 * Dt();
        EScrubbedClip::Show(*self->myAnimator, "dondur", self->sikmaVal);
    });
    oyunbitti = true;
    StartCoroutine(Finish());
}

Routine EMech4Controller::Finish() {
    if (auto confetti = myCamera->gameObject()->GetComponentInChildren<ParticleSystem>())
        confetti->Play();
    // A loop count of -1 repeats without end, so the sponge keeps turning back and forth behind
    // the end of the level.
    DOLocalRotate(sunger.Get(), {0, 0, 359}, 4.5f).SetLoops(-1, LoopType::Yoyo);
    co_await WaitForSeconds{0.4};
    myAnimator->SetEnabled(false);
    co_await WaitForSeconds{0.4};
    ECoreLink::Complete(guard_, StageIndex, 1, false);
}
