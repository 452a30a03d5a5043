/*
 * Drives the melting spoon from the held finger. KasikEritmePosGec moves the spoon to its idle
 * pose and then sets kasikErimeStart, which opens the input. From there Update blends the spoon
 * toward the melting pose and calls KasikErit while the finger is down, or blends it back to idle
 * with the clip stopped. At 0.9 of the clip isFinOnce latches, and DokumeGec completes the stage
 * half a second later.
 */
#include "game/mechanics/a_series/adm1/Kasik_A.h"

#include "game/mechanics/a_series/adm1/SceneController_A.h"
#include "game/mechanics/shared/FillBarAMCH1.h"
#include "game/mechanics/shared/FingerClip.h"
#include "game/mechanics/shared/PoseBlend.h"
#include "game/services/HapticMngr.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"

using namespace platform;

Ref<Kasik_A> Kasik_A::kasikSurErit;

namespace {
const bool resetRegistered = (Engine::OnShutdown([] { Kasik_A::kasikSurErit = nullptr; }), true);
} // namespace

void Kasik_A::Awake() {
    kasikSurErit = this;
}

void Kasik_A::Start() {
    auto material = kasikEriyen->GetComponent<Renderer>()->material();
    eriyenMetalic = material->GetFloat("_Metallic");
    eriyenSmooth = material->GetFloat("_Glossiness");
}

void Kasik_A::Update() {
    auto& clip = FingerClip::State(MeltClip());
    if (kasikErimeStart) {
        // The finished state takes the released branch too, so the spoon returns to idle even if
        // the finger stays down.
        if (!Input::GetMouseButton(0) || isFinOnce) {
            clip.speed = 0;
            BlendToward(*eritmeIdle);
        } else {
            BlendToward(*kasikEritmePos);
            if (FingerClip::PulseFrame(5))
                KUVO::HapticMngr::HapticMedium();
            KasikErit();
        }
    }
    // isFinOnce lets this run a single time, so StageComplete is scheduled once. The bar jumps
    // from about 0.9 to full because the clip is cut short.
    if (clip.normalizedTime() >= 0.9 && !isFinOnce) {
        SceneController_A::sceneController->isEritmeFin = true;
        isFinOnce = true;
        FillBarAMCH1::fillScr->FillImage(1);
        Invoke("DokumeGec", 0.5, [this] { DokumeGec(); });
    }
}

// Runs after Update has moved the spoon, so the melting material takes the anchor's pose of the
// same frame and does not trail behind.
void Kasik_A::LateUpdate() {
    if (!kasikErimeStart)
        return;
    kasikEriyen->transform()->SetPosition(kasikEriyenLastPos->position());
    kasikEriyen->transform()->SetRotation(kasikEriyenLastPos->rotation());
}

void Kasik_A::KasikErit() {
    auto& clip = FingerClip::State(MeltClip());
    // The first held frame swaps the spread material for the melting one and starts its clip;
    // melting_ stays set, so later presses resume the clip instead of restarting it.
    if (!melting_) {
        melting_ = true;
        kasikSurulen->SetActive(false);
        kasikEriyen->SetActive(true);
        MeltClip().Play();
        clip.speed = 1;
    }
    float k = PoseBlend::FrameFactor(2);
    eriyenMetalic = Mathf::Lerp(eriyenMetalic, eriyenMetalicTarget, k);
    eriyenSmooth = Mathf::Lerp(eriyenSmooth, eriyenSmoothTarget, k);
    auto material = kasikEriyen->GetComponent<Renderer>()->material();
    material->SetFloat("_Metallic", eriyenMetalic);
    material->SetFloat("_Glossiness", eriyenSmooth);
    // From 0.3 rising toward 0.9 while held.
    targetAnimSpeed = Mathf::Lerp(targetAnimSpeed, 3, PoseBlend::FrameFactor(5));
    clip.speed = targetAnimSpeed * 0.3f;
    FillBarAMCH1::fillScr->FillImage(static_cast<float>(clip.normalizedTime()));
}

// A plain function handing back the blend, as Spatula_A::MoveToLastPos.
Routine Kasik_A::KasikEritmePosGec() {
    FillBarAMCH1::fillScr->CloseFillImage();
    PoseBlend::Pose target{eritmeIdle->position(), Quat::Euler(eritmeIdle->eulerAngles())};
    return PoseBlend::MoveTo(
        transform(), target,
        {.duration = 1, .rate = 10, .waitBefore = 0.05f, .waitAfter = 0.1f, .space = PoseBlend::Space::World},
        [] { Log::Info("Going Out"); }, [this] { kasikErimeStart = true; });
}

void Kasik_A::DokumeGec() {
    FillBarAMCH1::fillScr->CloseFillImage();
    SceneController_A::sceneController->StageComplete();
}

Animation& Kasik_A::MeltClip() const {
    return *kasikEriyen->GetComponent<Animation>();
}

void Kasik_A::BlendToward(const Transform& pose) {
    float k = PoseBlend::FrameFactor(10);
    transform()->SetPosition(Vec3::Lerp(transform()->position(), pose.position(), k));
    transform()->SetEulerAngles(Vec3::Lerp(transform()->eulerAngles(), pose.eulerAngles(), k));
}
