/*
 * Runs a three-stage repair in which the finger scrapes, wipes and then presses until each step's
 * progress passes its limit. StageStart picks the step; its Start method shows a bar, cuts the
 * camera and launches a set-up coroutine, which caches the parts the step needs and sets myType.
 * Update uses myType to choose the frame method, and the tools follow target objects handed to the
 * shared SilTestyolt panel. Each ending sets myType back to NONE before the stage completes, so no
 * frame method runs between steps.
 */
#include "game/mechanics/e_series/compact_repair/EController.h"

#include "game/mechanics/e_series/ECameraCut.h"
#include "game/mechanics/e_series/ECoreLink.h"
#include "game/mechanics/e_series/EToolSwitch.h"
#include "game/mechanics/e_series/ETutorialManager.h"
#include "game/mechanics/e_series/SilTestyolt.h"
#include "game/services/HapticMngr.h"
#include "platform/base/Time.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/fracture/DestructionGun.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Image.h"

using namespace platform;

Ref<EController> EController::instance;

namespace {
const bool resetRegistered = (Engine::OnShutdown([] { EController::instance = nullptr; }), true);

constexpr float CutTime = 0.5f;
// Compared with kaziciTimer, which grows by dt / 1.2, so scraping takes 3.6 s of counted movement.
constexpr float ScrapeEnd = 3;
// bezBarValue grows by dt / 2.5, so the wipe ends after about 2.1 s of counted movement, with the
// bar at roughly 85%.
constexpr float WipeEnd = 0.85f;
constexpr float Lag = 0.1f;
constexpr int PiecesFull = 150;

ETutorialManager* Hints() {
    return ETutorialManager::instance.Get();
}

Ref<Image> FillOf(const Ref<Transform>& bar) {
    return bar->GetChild(0)->GetComponent<Image>();
}

void Show(const Ref<Transform>& bar, bool shown) {
    bar->gameObject()->SetActive(shown);
}

// Reads the pointer itself rather than the panel, so a press counts wherever it lands on the
// screen.
bool FingerDown() {
    return Input::GetMouseButton(0);
}
} // namespace

void EController::Awake() {
    instance = this;
}

void EController::OnEnable() {
    ECoreLink::Hook(this, &EController::StageStart, &EController::ChangeMyTool, false);
}

void EController::OnDisable() {
    ECoreLink::Unhook(this, &EController::StageStart, &EController::ChangeMyTool, false);
}

void EController::StageStart() {
    if (StageIndex == 0) {
        // Only the scraping stage opens this panel; DiggingEnd closes it again.
        ECoreLink::CallRwToolPanel();
        StartDigging();
    } else if (StageIndex == 1) {
        StartTemizlik();
    } else if (StageIndex == 2) {
        StartDuzeltici();
    }
}

void EController::StageComplete() {
    ECoreLink::Complete(guard_, StageIndex, false);
}

void EController::ChangeMyTool() {
    EToolSwitch::ChangeMyTool(tools);
}

void EController::Cut(const Ref<Camera>& reference) {
    ECameraCut::To(*myCamera, *reference, CutTime);
}

void EController::StartDigging() {
    Show(kirmaBar, true);
    dokulmeAnim->SetTrigger("open");
    Cut(cameraDigPos);
    // A stage can be started again while its set-up still waits, for instance by the Space key.
    // Stopping the pending coroutine keeps two set-ups from running.
    StopCoroutine(stageSetUp_);
    stageSetUp_ = StartCoroutine(Digging());
}

Routine EController::Digging() {
    co_await WaitForSeconds{0.5};
    mala->gameObject()->SetActive(true);
    barFill_ = FillOf(kirmaBar);
    shooter_ = gun->GetComponent<DestructionGun>();
    // Set after barFill_ because Scrape uses the bar without a null check as soon as Update sees
    // this type. The gun may be absent, and Scrape tests for that.
    myType = E_CONTROL_TYPE::KAZIMA;
    SilTestyolt::_instance->StartMove(malaTempObj);
    if (auto* hints = Hints())
        hints->StageStart();
}

void EController::Update() {
    DebugKeys();
    float dt = static_cast<float>(Time::deltaTime);
    if (myType == E_CONTROL_TYPE::KAZIMA && !once1)
        Scrape(dt);
    else if (myType == E_CONTROL_TYPE::SILME)
        Wipe(dt);
    else if (myType == E_CONTROL_TYPE::BASTIRMA)
        Press(dt);
}

// Space starts the current stage again. E, R and T only arrange scene objects for the wipe, the
// press and the end; they leave myType and StageIndex alone.
void EController::DebugKeys() {
    if (Input::GetKeyDown(KeyCode::Space))
        StageStart();
    if (Input::GetKeyDown(KeyCode::E)) {
        dokulmeAnim->SetEnabled(true);
        malaObj->SetActive(false);
        gunObj->SetActive(false);
        if (auto collider = kirCollider->GetComponent<Collider>())
            collider->SetEnabled(true);
        temizleyici->SetActive(true);
        bez->gameObject()->SetActive(true);
    }
    if (Input::GetKeyDown(KeyCode::R)) {
        kir2Points->parent()->parent()->gameObject()->SetActive(false);
        dokulmeAnim->SetTrigger("getir");
        temizleyici->SetActive(false);
        bez->gameObject()->SetActive(false);
        duzeltici->gameObject()->SetActive(true);
        for (int i = 0; i < sonList->childCount(); ++i) {
            auto* piece = sonList->GetChild(i);
            Vector3 at = piece->localPosition();
            // About one piece in five is left standing higher than the rest.
            at.y = Random::value() < 0.2f ? 0.0124f : 0.0105f;
            piece->SetLocalPosition(at);
        }
    }
    // The end set-up hides the presser: not while the pressing still needs it.
    if (Input::GetKeyDown(KeyCode::T) && myType != E_CONTROL_TYPE::BASTIRMA) {
        sonPanel->SetActive(true);
        dokulmeAnim->SetTrigger("bitti");
        duzeltici->gameObject()->SetActive(false);
    }
}

void EController::Scrape(float dt) {
    // The bar is drawn before progress is added, so it shows the previous frame's value.
    barFill_->SetFillAmount(yuzdeBarKirma);
    if (!FingerDown())
        return;
    auto* target = malaTempObj->transform();
    // MoveTowards lands exactly on the target, so the distance drops to 0 once the trowel catches
    // up and a finger held still earns no progress. At 8 units a second the trowel trails a quick
    // drag, and that trailing time is what counts.
    if (Vec3::Distance(mala->position(), target->position()) > 0) {
        kaziciTimer += dt / 1.2f;
        yuzdeBarKirma = kaziciTimer / 3;
        haptic.SeriHaptic(dt);
        // Returning here skips the trowel's last move and shot, and once1 keeps Scrape from being
        // called again.
        if (kaziciTimer > ScrapeEnd) {
            once1 = true;
            OnEndDigging();
            return;
        }
    }
    mala->SetPosition(Vec3::MoveTowards(mala->position(), target->position(), dt * 8));
    mala->SetRotation(Quat::Lerp(mala->rotation(), target->rotation(), Mathf::Clamp01(dt * 15)));
    // Fires on every frame with the finger down, including those when the trowel rests on its
    // target and no progress is made.
    if (shooter_)
        shooter_->Shoot(1);
}

void EController::OnEndDigging() {
    SilTestyolt::_instance->StopMove();
    Show(kirmaBar, false);
    myType = E_CONTROL_TYPE::NONE;
    // The callback holds its own reference to the trowel's object and hides it only after the
    // shrink has finished.
    Ref<GameObject> trowel = mala->gameObject();
    DOScale(mala.Get(), 0.0f, 0.4f).OnComplete([trowel] {
        if (trowel)
            trowel->SetActive(false);
    });
    gunObj->SetActive(false);
    if (auto* hints = Hints())
        hints->StageComplete();
    StartCoroutine(DiggingEnd());
}

Routine EController::DiggingEnd() {
    // Longer than the trowel's 0.4 s shrink, so the tool is gone before the next animation is
    // triggered.
    co_await WaitForSeconds{0.5};
    dokulmeAnim->SetTrigger("dok");
    StageComplete();
    ECoreLink::CloseRwToolPanel();
}

void EController::StartTemizlik() {
    Show(temizlikBar, true);
    Cut(cameraTemizlemePos);
    StopCoroutine(stageSetUp_);
    stageSetUp_ = StartCoroutine(Temizlik());
}

Routine EController::Temizlik() {
    auto touch = SilTestyolt::_instance;
    // The panel gets its target half a second before SILME is set, so the target can already be
    // dragged while the cloth is hidden and nothing counts yet.
    touch->StartMove(siliciTempObj);
    touch->radius = 4.75f;
    touch->movespeed = 50;
    co_await WaitForSeconds{0.5};
    bezCollider->SetActive(true);
    temizleyici->SetActive(true);
    bez->gameObject()->SetActive(true);
    barFill_ = FillOf(temizlikBar);
    cloth_ = bez->GetComponent<Rigidbody>();
    myType = E_CONTROL_TYPE::SILME;
    if (auto* hints = Hints())
        hints->StageStart();
}

void EController::Wipe(float dt) {
    barFill_->SetFillAmount(bezBarValue);
    Vector3 target = siliciTempObj->transform()->position();
    // Progress needs the finger down and the cloth more than 0.1 behind its target, so holding
    // still adds nothing.
    if (FingerDown() && Vec3::Distance(cloth_->transform()->position(), target) > Lag) {
        bezBarValue += dt / 2.5f;
        haptic.SeriHaptic(dt);
    }
    // The cloth follows even with the finger up. At 60 frames a second or fewer the factor reaches
    // 1 and the full distance is requested at once; at 120 it is half.
    cloth_->MovePosition(Vec3::Lerp(cloth_->transform()->position(), target, Mathf::Clamp01(dt * 60)));
    if (bezBarValue > WipeEnd)
        OnEndTemizlik();
}

void EController::OnEndTemizlik() {
    if (auto* hints = Hints())
        hints->StageComplete();
    SilTestyolt::_instance->StopMove();
    Show(temizlikBar, false);
    clearedParticle->Play();
    bezCollider->SetActive(false);
    myType = E_CONTROL_TYPE::NONE;
    temizleyici->SetActive(false);
    bez->gameObject()->SetActive(false);
    // These two renderers stay visible and lose only their main textures, while textre3 is hidden
    // as a whole.
    for (const auto& dirty : {textre1, texture2})
        for (auto& material : dirty->materials())
            material->SetMainTexture(nullptr);
    textre3->gameObject()->SetActive(false);
    StageComplete();
}

void EController::PiecesAt(float height) {
    for (int i = 0; i < sonList->childCount(); ++i) {
        auto* piece = sonList->GetChild(i);
        Vector3 at = piece->localPosition();
        at.y = height;
        piece->SetLocalPosition(at);
    }
}

void EController::StartDuzeltici() {
    Show(ezmeBar, true);
    Cut(cameraDigPos);
    StopCoroutine(stageSetUp_);
    stageSetUp_ = StartCoroutine(Duzeltici());
    dokulmeAnim->SetTrigger("getir");
    // The pieces are levelled at 0.0105 for the pressing; OnEndDuzeltici lowers them to 0.0103 as
    // the finished look.
    PiecesAt(0.0105f);
}

Routine EController::Duzeltici() {
    co_await WaitForSeconds{1};
    barFill_ = FillOf(ezmeBar);
    pressMotion_ = duzeltici->GetChild(0)->GetComponent<TweenAnimation>();
    // No wait follows the one above, so the rest of the set-up finishes before Press can run in a
    // later frame.
    myType = E_CONTROL_TYPE::BASTIRMA;
    kir2Points->parent()->parent()->gameObject()->SetActive(false);
    duzeltici->gameObject()->SetActive(true);
    auto touch = SilTestyolt::_instance;
    touch->StartMove(duzelticiTemp);
    touch->radius = 2;
    if (auto* hints = Hints())
        hints->StageStart();
}

void EController::Press(float dt) {
    barFill_->SetFillAmount(yuzdeBarEzme);
    auto* head = duzeltici->GetChild(0);
    // While the pressing head stays below the rim, a puff and a pulse every second frame.
    if (once2) {
        once2 = false;
    } else if (head->localPosition().y < 0 && once3) {
        particleDman->transform()->SetPosition(duzeltici->position());
        if (!particleDman->activeSelf())
            particleDman->SetActive(true);
        if (auto puff = particleDman->GetComponentInChildren<ParticleSystem>()) {
            puff->Stop();
            puff->Play();
        }
        once2 = true;
        KUVO::HapticMngr::HapticMedium();
    }
    if (FingerDown()) {
        // The puff test above reads once3 before it is set here, so the first puff comes no
        // earlier than the frame after the press.
        once3 = true;
        if (!pressMotion_->tween().IsPlaying())
            pressMotion_->DOPlay();
        Vector3 target = duzelticiTemp->transform()->position();
        // The presser closes 40% of the gap in a 0.01 s frame and all of it in a frame of 0.025 s
        // or longer.
        duzeltici->SetPosition(Vec3::Lerp(duzeltici->position(), target, Mathf::Clamp01(dt * 40)));
    } else {
        once3 = false;
        // Pausing keeps the head where it is in its stroke, and the next press resumes from there.
        if (pressMotion_->tween().IsPlaying())
            pressMotion_->DOPause();
    }
}

// Each call counts one piece, and calls outside the pressing step are ignored. 75 calls fill the
// bar to 0.5 and 150 to 1; the 151st ends the step.
void EController::Set() {
    if (myType != E_CONTROL_TYPE::BASTIRMA)
        return;
    xFloat += 1;
    yuzdeBarEzme = static_cast<float>(xFloat) / PiecesFull;
    if (xFloat > PiecesFull)
        OnEndDuzeltici();
}

void EController::OnEndDuzeltici() {
    if (myType != E_CONTROL_TYPE::BASTIRMA)
        return;
    if (auto* hints = Hints())
        hints->StageComplete();
    Show(ezmeBar, false);
    myType = E_CONTROL_TYPE::NONE;
    allikRoot->SetActive(false);
    // Child 0 is moved up to the root's parent so that hiding the root does not hide it too.
    allikRoot->transform()->GetChild(0)->SetParent(allikRoot->transform()->parent());
    temizleyici->SetActive(false);
    duzeltici->gameObject()->SetActive(false);
    PiecesAt(0.0103f);
    particleDman->SetActive(false);
    StartCoroutine(DuzelticiEnd());
}

Routine EController::DuzelticiEnd() {
    // From the last counted piece to StageComplete takes 1.1 s: 0.2 here, then 0.2 and 0.7 in Son,
    // with the camera cut starting after the first wait.
    co_await WaitForSeconds{0.2};
    EndGame();
}

void EController::EndGame() {
    Cut(cameraSon);
    StartCoroutine(Son());
}

Routine EController::Son() {
    co_await WaitForSeconds{0.2};
    dokulmeAnim->SetTrigger("bitti");
    co_await WaitForSeconds{0.7};
    StageComplete();
}
