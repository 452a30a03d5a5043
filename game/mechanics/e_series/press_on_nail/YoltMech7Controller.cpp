/*
 * Runs the press-on nail level from trimming the nail to fixing it on the finger. StageStart picks
 * the entry step from StageIndex, while `stage` decides what Update and the touch handlers do at
 * the moment. The handlers record progress in shared values such as nesterValue and sonValue, or
 * just the `tap` flag, and Update turns these into clip poses, bar fill and effects. Steps hand
 * over through coroutines that wait for camera moves, and completing a step puts `stage` back to
 * NONE so that late touches do nothing. Filling, filing and attaching are chained inside the one
 * StageIndex 3, so completion is reported once for the three of them.
 */
#include "game/mechanics/e_series/press_on_nail/YoltMech7Controller.h"

#include "game/flow/KUVO_SceneManager.h"
#include "game/mechanics/e_series/ECameraCut.h"
#include "game/mechanics/e_series/ECoreLink.h"
#include "game/mechanics/e_series/EScrubbedClip.h"
#include "game/mechanics/e_series/ETutorialManager.h"
#include "game/mechanics/e_series/YoltTouch7.h"
#include "game/mechanics/e_series/press_on_nail/ECimbiz7.h"
#include "game/mechanics/shared/ChosenTool.h"
#include "game/services/HapticMngr.h"
#include "platform/base/Time.h"
#include "platform/engine/Engine.h"
#include "platform/engine/QualitySettings.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Renderer.h"
#include "platform/tween/TransformTweens.h"

using namespace platform;

Ref<YoltMech7Controller> YoltMech7Controller::instance;

namespace {
// The bool exists only so that its initialiser registers the shutdown hook once, as the program
// loads; the hook clears the static reference, which would otherwise outlive the level.
const bool resetRegistered = (Engine::OnShutdown([] { YoltMech7Controller::instance = nullptr; }), true);

constexpr float ShadowDistance = 10.84f;
constexpr float CutTime = 0.3f;
constexpr int Pieces = 70;

ETutorialManager* Hints() {
    return ETutorialManager::instance.Get();
}

float Dt() {
    return static_cast<float>(Time::deltaTime);
}

// Hides every variant before showing the chosen one, so two are never visible together. An index
// outside the list leaves them all hidden.
void Show(const std::vector<Ref<GameObject>>& variants, int chosen) {
    for (const auto& v : variants)
        v->SetActive(false);
    if (chosen >= 0 && chosen < static_cast<int>(variants.size()))
        variants[static_cast<std::size_t>(chosen)]->SetActive(true);
}
} // namespace

void YoltMech7Controller::Awake() {
    instance = this;
    patlamaPool = std::make_unique<YoltPooling7>(patlamaParticle, poolParent.Get());
    // Kinematic bodies ignore gravity and forces, so the coating pieces under parentObj stay on
    // the nail.
    for (auto& body : parentObj->gameObject()->GetComponentsInChildren<Rigidbody>(true)) {
        body->Sleep();
        body->isKinematic = true;
    }
    slider_.emplace(normScrollbar, Vector2{1, 0});
}

// Fill blends the bottle from this pose to siseSonPos, so it has to be recorded before the first
// pour moves the bottle.
void YoltMech7Controller::Start() {
    siseFirstPos = sise->position();
    siseFirstRot = sise->rotation();
}

void YoltMech7Controller::OnEnable() {
    QualitySettings::shadowDistance = ShadowDistance;
    ECoreLink::Hook(this, &YoltMech7Controller::StageStart, &YoltMech7Controller::SetTasinanObj, true);
}

void YoltMech7Controller::OnDisable() {
    ECoreLink::Unhook(this, &YoltMech7Controller::StageStart, &YoltMech7Controller::SetTasinanObj, true);
}

// Stage 3 is the last entry point: filing and attaching are reached from Stage4End and Stage5End,
// not from here. Any other index does nothing.
void YoltMech7Controller::StageStart() {
    switch (StageIndex) {
    case 0:
        return Stage1Start();
    case 1:
        return Stage2Start();
    case 2:
        StartCoroutine(Stage3Begin());
        return;
    case 3:
        return Stage4Start();
    default:
        return;
    }
}

void YoltMech7Controller::StageComplete() {
    ECoreLink::Complete(guard_, StageIndex, false);
}

// The index is used unchecked. The steps here pass 0 to 5, so camST needs at least six entries.
void YoltMech7Controller::Cut(int index) {
    ECameraCut::To(*myCamera, *camST[static_cast<std::size_t>(index)], CutTime);
}

// With `empty` false the fill is left alone, so a bar can be hidden while still showing its last
// value.
void YoltMech7Controller::ShowBar(bool shown, bool empty) {
    bar->transform()->parent()->gameObject()->SetActive(shown);
    if (empty)
        bar->SetFillAmount(0);
}

// The burst is activated before Play because an inactive object would not run it. The pool hands
// its entries out in turn, so nothing has to be given back.
void YoltMech7Controller::Burst(const Vector3& at) {
    auto burst = patlamaPool->getAvailabeParticle();
    burst->gameObject()->SetActive(true);
    burst->transform()->SetPosition(at);
    burst->Play();
}

void YoltMech7Controller::SetTasinanObj() {
    int previous = tasinanIndex;
    // With no tool chosen the old index stays, and the same variants are shown again.
    if (auto index = ChosenTool(static_cast<int>(tasinanMeshes.size())))
        tasinanIndex = *index;
    // The picked charm is hidden with its variant: the pick goes with it, so the chosen one can be picked.
    if (tasinanIndex != previous && tutulanAlet)
        DropPick();
    Show(siluetMeshes, tasinanIndex);
    Show(tasinanMeshes, tasinanIndex);
}

// Clears the pick and the over-silhouette flag together, so lifting the finger afterwards cannot
// place a charm that is no longer held. tasinanIndex has already changed by then, so the white
// goes to the new variant's silhouette.
void YoltMech7Controller::DropPick() {
    if (cimbizUcu && cimbizUcu->tutulan)
        cimbizUcu->Drop();
    tutulanAlet = nullptr;
    AkrepDegdi(false);
}

void YoltMech7Controller::Update() {
    if (Input::GetKeyDown(KeyCode::R))
        SetTasinanObj();
    if (Input::GetKeyDown(KeyCode::Space))
        StageStart();
    float dt = Dt();
    // KAZ has no case here: scraping advances through calls to SetKazma, not by frames.
    switch (stage) {
    case STAGE::KES:
        EScrubbedClip::Show(*nesterAnimator, "nesterDondur", nesterValue);
        break;
    case STAGE::YERLESTIR: {
        if (tap && !siluet->activeSelf())
            siluet->SetActive(true);
        Vector3 proxy = cimbizTemp->transform()->position();
        Vector3 at = cimbiz->position();
        // The tweezers chase the proxy in x and z but keep their own height. At 60 frames a second
        // they cover 50/60, about 83%, of the gap each frame; from 50 frames a second down, the
        // clamp makes them arrive in one step instead of overshooting.
        tweezersBody_->MovePosition(Vec3::Lerp(at, {proxy.x, at.y, proxy.z}, Mathf::Clamp01(50 * dt)));
        break;
    }
    case STAGE::DOLDURMA:
        Fill(dt);
        break;
    case STAGE::TORPU:
        File(dt);
        break;
    case STAGE::SON:
        Attach(dt);
        break;
    default:
        break;
    }
}

// A charm is picked only while none is held. Lifting the finger away from the silhouette does not
// clear tutulanAlet, so the next press carries on with the same charm.
void YoltMech7Controller::OnTap(PointerEventData& data) {
    tap = true;
    if (stage == STAGE::KES)
        slider_->Press(data);
    else if (stage == STAGE::YERLESTIR && !tutulanAlet)
        Pick(data);
}

// The charm under the finger, seen through the level camera.
void YoltMech7Controller::Pick(const PointerEventData& data) {
    RaycastHit hit;
    Ray ray = myCamera->ScreenPointToRay(Vector3(data.position, 0));
    // On a miss nothing has been changed yet, so the next press simply tries again.
    if (!Physics::Raycast(ray, hit, 1000, aletMask))
        return;
    tutulanAlet = hit.transform();
    YoltTouch7::instance->StartMove(cimbizTemp);
    auto* proxy = cimbizTemp->transform();
    Vector3 charm = tutulanAlet->position();
    // The proxy takes the charm's x and z and keeps its height; Update then draws the tweezers
    // over the charm even if the finger stays still.
    proxy->SetPosition({charm.x, proxy->position().y, charm.z});
}

// Places the charm only when the finger lifts while AkrepDegdi has reported it over the
// silhouette. sonMeshes, siluetMeshes and tasinanMeshes run in parallel: one tasinanIndex names
// the same variant in all three.
void YoltMech7Controller::OnExit(PointerEventData&) {
    tap = false;
    if (stage != STAGE::YERLESTIR || !akrepDegdi)
        return;
    auto fixed = sonMeshes[static_cast<std::size_t>(tasinanIndex)];
    // Without a held charm the start is the final mesh's own position, so Place has no distance to
    // cover.
    Vector3 from = tutulanAlet ? tutulanAlet->position() : fixed->transform()->position();
    fixed->SetActive(true);
    StartCoroutine(Place(fixed, from));
    siluetMeshes[static_cast<std::size_t>(tasinanIndex)]->SetActive(false);
    tasinanMeshes[static_cast<std::size_t>(tasinanIndex)]->SetActive(false);
    Stage3Complete();
}

Routine YoltMech7Controller::Place(Ref<GameObject> fixed, Vector3 from) {
    // The resting position must be read before the mesh is moved to `from`, since it is the target
    // of the tween.
    Vector3 home = fixed->transform()->position();
    fixed->transform()->SetPosition(from);
    DOMove(fixed->transform(), home, 0.4f);
    co_return;
}

void YoltMech7Controller::OnDragg(PointerEventData& data) {
    if (auto* hints = Hints())
        hints->OnTouch();
    if (stage == STAGE::KES) {
        // Only rightward movement pulses, but the slider receives every drag, leftward ones too.
        if (data.delta.x > 0)
            haptic.SeriHaptic(Dt());
        slider_->Drag(data);
        nesterValue = slider_->value();
        // Stage1Complete sets `stage` to NONE at once, so further drag events from the same
        // gesture cannot complete the step twice.
        if (nesterValue > 0.95f)
            Stage1Complete();
    } else if (stage == STAGE::SON && !once1 && data.delta.y > 0 && sonValue < 1) {
        haptic.SeriHaptic(Dt());
        // Progress depends on the number of upward drag events, not on their length. At 60 frames
        // a second each adds about 0.033, so about 24 events reach the 0.8 at which Attach takes
        // over and once1 shuts this branch.
        sonValue += 2 * Dt();
    }
}

void YoltMech7Controller::Stage1Start() {
    karakterAnimator->SetLayerWeight(1, 0);
    nesterAnimator->gameObject()->SetActive(true);
    StartCoroutine(Stage1Begin());
}

// KES is set only after the 0.5 s wait, which outlasts the 0.3 s camera move, so drags made during
// the move do not cut.
Routine YoltMech7Controller::Stage1Begin() {
    Cut(0);
    co_await WaitForSeconds{0.5};
    if (auto* hints = Hints())
        hints->StageStart();
    stage = STAGE::KES;
}

void YoltMech7Controller::Stage1Complete() {
    stage = STAGE::NONE;
    tirnakIzi->gameObject()->SetActive(false);
    if (auto* hints = Hints())
        hints->StageComplete();
    StartCoroutine(Stage1End());
}

Routine YoltMech7Controller::Stage1End() {
    nesterAnimator->SetTrigger("gonder");
    co_await WaitForSeconds{0.5};
    karakterAnimator->SetTrigger("geri");
    tirnakAnimator->SetTrigger("cikar");
    Cut(1);
    // This wait is as long as CutTime, so the stage is reported complete when the camera has
    // arrived.
    co_await WaitForSeconds{0.3};
    StageComplete();
}

void YoltMech7Controller::Stage2Start() {
    if (auto* hints = Hints())
        hints->StageStart();
    ShowBar(true);
    stage = STAGE::KAZ;
    kazici->SetActive(true);
    kaziciCollider->SetActive(true);
    YoltTouch7::instance->opeened = true;
}

// Counts one removed piece; calls outside KAZ are ignored. The cast keeps the division from being
// a whole-number one: 35 pieces give 35 / 70 = 0.5. The bar is full at the 70th piece and the step
// ends with the 71st.
void YoltMech7Controller::SetKazma() {
    if (stage != STAGE::KAZ)
        return;
    kazmaCounter += 1;
    bar->SetFillAmount(static_cast<float>(kazmaCounter) / Pieces);
    KUVO::HapticMngr::HapticMedium();
    if (kazmaCounter > Pieces)
        Stage2Complete();
}

void YoltMech7Controller::Stage2Complete() {
    if (auto* hints = Hints())
        hints->StageComplete();
    ShowBar(false);
    stage = STAGE::NONE;
    kazici->SetActive(false);
    kaziciCollider->SetActive(false);
    // Clears whatever coating is left. Pieces already inactive are skipped, so only those still on
    // the nail get a burst.
    for (auto& body : parentObj->gameObject()->GetComponentsInChildren<Rigidbody>(true))
        if (body->gameObject()->activeSelf()) {
            body->gameObject()->SetActive(false);
            Burst(body->transform()->position());
        }
    StageComplete();
    YoltTouch7::instance->opeened = false;
}

Routine YoltMech7Controller::Stage3Begin() {
    akrepParent->SetActive(true);
    siluetParent->SetActive(true);
    ECoreLink::CallRwToolPanel();
    Cut(2);
    co_await WaitForSeconds{0.3};
    if (auto* hints = Hints())
        hints->StageStart();
    // Update uses tweezersBody_ without a check while in YERLESTIR, so it has to be found before
    // `stage` is set.
    tweezersBody_ = cimbiz->GetComponent<Rigidbody>();
    stage = STAGE::YERLESTIR;
    YoltTouch7::instance->radius = 0.21f;
    kaziciCollider->SetActive(true);
}

// The flag arms the placing in OnExit and is stored before the range check, so it follows the
// trigger even when there is no silhouette to colour.
void YoltMech7Controller::AkrepDegdi(bool over) {
    akrepDegdi = over;
    if (tasinanIndex < 0 || tasinanIndex >= static_cast<int>(siluetMeshes.size()))
        return;
    if (auto renderer = siluetMeshes[static_cast<std::size_t>(tasinanIndex)]->GetComponent<Renderer>())
        renderer->material()->SetColor(over ? Color::green() : Color::white());
}

void YoltMech7Controller::Stage3Complete() {
    if (auto* hints = Hints())
        hints->StageComplete();
    stage = STAGE::NONE;
    StageComplete();
    YoltTouch7::instance->opeened = false;
    ECoreLink::CloseRwToolPanel();
}

void YoltMech7Controller::Stage4Start() {
    stage = STAGE::NONE;
    Cut(3);
    StartCoroutine(Stage4Begin());
}

Routine YoltMech7Controller::Stage4Begin() {
    referans->SetActive(true);
    co_await WaitForSeconds{0.5};
    if (auto* hints = Hints())
        hints->StageStart();
    sise->gameObject()->SetActive(true);
    stage = STAGE::DOLDURMA;
    ShowBar(true);
}

// Holding tilts the bottle first and pours only once siseVal reaches 0.95, about 0.24 s at 4 a
// second. Pouring then adds 0.5 a second, so some 2 s of it reach 0.98. Letting go stops the
// stream and tips the bottle back in about 0.14 s, but dolmaValue keeps what was poured.
void YoltMech7Controller::Fill(float dt) {
    EScrubbedClip::Show(*dolanAnim, "dokme", dolmaValue);
    bar->SetFillAmount(dolmaValue);
    if (dolmaValue > 0.1f && !dolan->activeSelf())
        dolan->SetActive(true);
    if (tap) {
        if (siseVal < 0.95f) {
            siseVal += 4 * dt;
        } else {
            dolmaParticle->emission.enabled = true;
            haptic.SeriHaptic(dt);
            dolmaValue += 0.5f * dt;
        }
    } else {
        dolmaParticle->emission.enabled = false;
        if (siseVal > 0)
            siseVal -= 7 * dt;
    }
    if (dolmaValue > 0.98f) {
        dolmaParticle->emission.enabled = false;
        Stage4Complete();
    }
    // siseVal can step slightly past either end within a frame; the clamp holds the bottle between
    // its two poses.
    sise->SetPosition(Vec3::Lerp(siseFirstPos, siseSonPos->position(), Mathf::Clamp01(siseVal)));
    sise->SetRotation(Quat::Lerp(siseFirstRot, siseSonPos->rotation(), Mathf::Clamp01(siseVal)));
}

void YoltMech7Controller::Stage4Complete() {
    // The step ends at once: its waits must not run again on the next frames.
    stage = STAGE::NONE;
    if (auto* hints = Hints())
        hints->StageComplete();
    ShowBar(false);
    sise->gameObject()->SetActive(false);
    StartCoroutine(Stage4End());
}

Routine YoltMech7Controller::Stage4End() {
    co_await WaitForSeconds{0.3};
    // The 10 s move is not awaited: the next step starts 0.3 s later while `referans` is still
    // travelling.
    DOMoveY(referans->transform(), 5, 10);
    co_await WaitForSeconds{0.3};
    Stage5Start();
}

// Called directly from Stage4End, so StageIndex does not change between filling and filing.
void YoltMech7Controller::Stage5Start() {
    stage = STAGE::NONE;
    StartCoroutine(Stage5Begin());
    dolan->SetActive(false);
    torpulenen->SetActive(true);
}

Routine YoltMech7Controller::Stage5Begin() {
    torpu->gameObject()->SetActive(true);
    co_await WaitForSeconds{0.3};
    if (auto* hints = Hints())
        hints->StageStart();
    ShowBar(true);
    // Both components are looked up once, before TORPU lets File run each frame. File checks them,
    // so a missing one costs only its colour or dust.
    filedNail_ = torpulenen->GetComponent<Renderer>();
    filingDust_ = torpu->GetComponentInChildren<ParticleSystem>(true);
    stage = STAGE::TORPU;
}

// Holding the finger adds 0.2 a second, so 0.9 takes about 4.5 s in all, with pauses kept. Past
// 0.9 the filing finishes by itself in roughly another 0.45 s, whether or not the finger is down.
void YoltMech7Controller::File(float dt) {
    bar->SetFillAmount(torpuValue);
    EScrubbedClip::Show(*dolanAnim, "torpu", torpuValue);
    EScrubbedClip::Show(*torpuAnimator, "torpu", torpuValue);
    if (filedNail_)
        filedNail_->material()->SetColor(Color::Lerp(Color::red(), torpulenenSonColor, Mathf::Clamp01(torpuValue)));
    if (tap && torpuValue < 0.9f) {
        haptic.SeriHaptic(dt);
        if (filingDust_)
            filingDust_->emission.enabled = true;
        torpuValue += dt / 5;
    } else if (!tap && filingDust_) {
        filingDust_->emission.enabled = false;
    }
    if (torpuValue > 0.9f) {
        torpuValue += dt / 5;
        // filed_ lets the completion run only once.
        if (torpuValue >= 0.99f && !filed_) {
            filed_ = true;
            Stage5Complete();
        }
    }
}

void YoltMech7Controller::Stage5Complete() {
    stage = STAGE::NONE;
    if (auto* hints = Hints())
        hints->StageComplete();
    torpu->gameObject()->SetActive(false);
    yapiskan->SetActive(true);
    StartCoroutine(Stage5End());
}

Routine YoltMech7Controller::Stage5End() {
    karakterAnimator->SetTrigger("ileri");
    co_await WaitForSeconds{0.3};
    Cut(4);
    co_await WaitForSeconds{0.3};
    // The bar stays visible during the camera move and is hidden with its fill untouched.
    ShowBar(false, false);
    stage = STAGE::SON;
    if (auto* hints = Hints())
        hints->StageStart();
}

void YoltMech7Controller::Attach(float dt) {
    EScrubbedClip::Show(*tirnakAnimator, "tak", sonValue);
    // From 0.8 on the nail goes home without the finger: once1 stops the drags from adding, and
    // the remaining 0.2 takes 0.2 s at one per second.
    if (sonValue >= 0.8f)
        once1 = true;
    if (once1) {
        sonValue += dt;
        if (sonValue > 1)
            StageSonComplete();
    }
}

void YoltMech7Controller::StageSonComplete() {
    if (auto* hints = Hints())
        hints->StageComplete();
    stage = STAGE::NONE;
    // The animator is switched off before the nail is parented to the finger, so the clip no
    // longer drives it and it follows the finger's movement.
    tirnakAnimator->SetEnabled(false);
    yapiskan->SetActive(false);
    tirnakAnimator->transform()->SetParent(isaretParmak.Get());
    ShowBar(false, false);
    StartCoroutine(StageSonEnd());
}

// The only completion report for StageIndex 3, made after the last camera move and 0.9 s of the
// closing animation.
Routine YoltMech7Controller::StageSonEnd() {
    co_await WaitForSeconds{0.3};
    Cut(5);
    karakterAnimator->SetTrigger("son");
    co_await WaitForSeconds{0.9};
    StageComplete();
}
