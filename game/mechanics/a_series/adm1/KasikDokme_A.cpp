/*
 * Turns a downward drag into the spoon's tilt, the progress of the stream's clip and the shrinking
 * of the material left inside. Once startable, FixedUpdate shows the clip's progress on the fill
 * bar and lets Pour set the clip's speed from the finger, until the clip reaches 0.8. Then
 * isDokumFin latches, the finger no longer counts, and delayed calls end the stage and set
 * canGetCool. Start reads the melt's targets through Kasik_A's static instance, so that spoon must
 * have woken first.
 */
#include "game/mechanics/a_series/adm1/KasikDokme_A.h"

#include "game/mechanics/a_series/adm1/Kasik_A.h"
#include "game/mechanics/a_series/adm1/SceneController_A.h"
#include "game/mechanics/a_series/adm1/TouchController_A.h"
#include "game/mechanics/shared/FillBarAMCH1.h"
#include "game/mechanics/shared/FingerClip.h"
#include "game/services/HapticMngr.h"
#include "platform/base/Time.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Screen.h"
#include "platform/input/Input.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"

using namespace platform;

Ref<KasikDokme_A> KasikDokme_A::kasikDokme;

namespace {
// The comma expression registers the reset while the file's statics are initialised; the bool only
// gives that call a place to run.
const bool resetRegistered = (Engine::OnShutdown([] { KasikDokme_A::kasikDokme = nullptr; }), true);

void SetEmission(GameObject& particles, bool on) {
    particles.GetComponent<ParticleSystem>()->emission.enabled = on;
}
} // namespace

void KasikDokme_A::Awake() {
    kasikDokme = this;
    firstPos = transform()->position();
    firstRot = transform()->rotation();
    Invoke("MakeStartable", 0.8, [this] { MakeStartable(); });
}

void KasikDokme_A::Start() {
    // Scales drags to a screen 1920 high: at height 960 the factor is 2, so a diff.y of -100
    // weighs as -200.
    screenRatioAdjustment = 1920.0f / static_cast<float>(Screen::height);
    isDokumFin = false;
    auto stream = dokum->GetComponent<Renderer>()->material();
    dokumMetalicValue = stream->GetFloat("_Metallic");
    dokumSmoothValue = stream->GetFloat("_Glossiness");
    // The material in the spoon starts as the melt left it.
    auto poured = dokulen->GetComponent<Renderer>()->material();
    poured->SetFloat("_Metallic", Kasik_A::kasikSurErit->eriyenMetalicTarget);
    poured->SetFloat("_Glossiness", Kasik_A::kasikSurErit->eriyenSmoothTarget);
}

void KasikDokme_A::FixedUpdate() {
    FingerClip::State(*dokulen->GetComponent<Animation>()).speed = 500;
    if (!isStartable)
        return;
    auto& stream = FingerClip::State(*dokum);
    // Full at two thirds of the stream, before the pour ends.
    FillBarAMCH1::fillScr->FillImage(static_cast<float>(stream.normalizedTime()) * 1.2f);
    if (!isDokumFin)
        Pour(stream);
    if (stream.normalizedTime() >= 0.8) {
        stream.speed = 3;
        // Tested before the latch below is set, so DokumFin is scheduled once although this branch
        // runs on every later tick. The controller's flag goes up at once, StagesFin follows after
        // 0.2 s and canGetCool 0.5 s after that.
        if (!isDokumFin) {
            SceneController_A::sceneController->isDokumFin = true;
            Invoke("DokumFin", 0.2, [this] { DokumFin(); });
        }
        isDokumFin = true;
    }
    // Repeated on each tick after the end, which keeps the clip held and the particles off
    // whatever the finger does.
    if (isDokumFin) {
        FingerClip::HoldAtEnd(*dokum);
        ParticleKapat();
        FillBarAMCH1::fillScr->CloseFillImage();
    }
}

void KasikDokme_A::Pour(AnimationState& stream) {
    if (!Input::GetMouseButton(0)) {
        // Speed zero freezes the clip where it is, so the next press continues the pour from the
        // same progress.
        stream.speed = 0;
        ParticleKapat();
        return;
    }
    if (!dokum->gameObject()->activeSelf())
        dokum->gameObject()->SetActive(true);
    if (!dokum->isPlaying())
        dokum->Play();
    float step = static_cast<float>(Time::deltaTime);
    // A downward drag pours.
    float s = FingerClip::Speed(screenRatioAdjustment * TouchController_A::touchA->diff.y * step * -2);
    // Blends from the current angles, so each frame covers a share of the remaining tilt: s = 0.5
    // and a step of 0.02 give 0.08. The clamp keeps a long frame from overshooting the last pose.
    transform()->SetLocalEulerAngles(Vec3::Lerp(transform()->localEulerAngles(), kasikDokmeLastPos->localEulerAngles(),
                                                Mathf::Clamp01(s * step * 8)));
    stream.speed = s * 12;
    // It flattens five times faster than it narrows.
    Transform* inside = dokulen->transform();
    inside->SetLocalScale(inside->localScale() + Vector3(-s * step * 10, -s * 5 * step * 10, -s * step * 10));
    if (s > 0) {
        ParticleDok();
        if (FingerClip::PulseFrame(5))
            KUVO::HapticMngr::HapticLight();
    } else {
        // Replaces the speed set above, so a negative s cannot run the stream's clip backwards.
        stream.speed = 0;
        ParticleKapat();
    }
}

void KasikDokme_A::ChangeMaterialsCool() {
    if (!canGetCool)
        return;
    float k = Mathf::Clamp01(static_cast<float>(Time::deltaTime) * 1.5f);
    dokumMetalicValue = Mathf::Lerp(dokumMetalicValue, targetMetalic, k);
    dokumSmoothValue = Mathf::Lerp(dokumSmoothValue, targetSmooth, k);
    auto material = dokum->GetComponent<Renderer>()->material();
    material->SetFloat("_Metallic", dokumMetalicValue);
    material->SetFloat("_Glossiness", dokumSmoothValue);
}

void KasikDokme_A::ParticleDok() {
    SetEmission(*dokmeParticle, true);
}

void KasikDokme_A::ParticleKapat() {
    SetEmission(*dokmeParticle, false);
}

void KasikDokme_A::MakeStartable() {
    isStartable = true;
}

void KasikDokme_A::DokumFin() {
    SceneController_A::sceneController->StagesFin();
    FingerClip::HoldAtEnd(*dokum);
    Invoke("StartGettingCool", 0.5, [this] { StartGettingCool(); });
}

void KasikDokme_A::StartGettingCool() {
    canGetCool = true;
}
