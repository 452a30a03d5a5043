/*
 * Turns drags into three peel values and shows each as a position in an animation. OnDrag raises
 * the running peel's value and sets `once1` when it finds half reached; Update then carries the
 * value to 1 and calls Peeled, which hides the object and starts StageEnd for the camera move and
 * the stage's completion. `ver` says which peel is running, and NextPeel must clear `once1` and
 * `dur` before another can be dragged and shown.
 */
#include "game/mechanics/e_series/lash_mask_peel/YoltMech9Controller.h"

#include "game/mechanics/e_series/ECameraCut.h"
#include "game/mechanics/e_series/ECoreLink.h"
#include "game/mechanics/e_series/EDragRate.h"
#include "game/mechanics/e_series/EScrubbedClip.h"
#include "game/mechanics/e_series/ETutorialManager.h"
#include "platform/base/Time.h"
#include "platform/engine/QualitySettings.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/tween/RenderTweens.h"

using namespace platform;

namespace {
constexpr float ShadowDistance = 20;
// From half way the peel finishes by itself, at 2 a second.
constexpr float Half = 0.5f;
constexpr float AutoRate = 2;
constexpr float LashK = 10;
constexpr float MaskK = 5;
constexpr int Peels = 3;
const char* const States[Peels] = {"kirpik1", "kirpik2", "maske"};

float Dt() {
    return static_cast<float>(Time::deltaTime);
}

ETutorialManager* Hints() {
    return ETutorialManager::instance.Get();
}
} // namespace

void YoltMech9Controller::Start() {
    QualitySettings::shadowDistance = ShadowDistance;
}

void YoltMech9Controller::OnEnable() {
    ECoreLink::Hook(this, &YoltMech9Controller::StageStart, true);
}

void YoltMech9Controller::OnDisable() {
    ECoreLink::Unhook(this, &YoltMech9Controller::StageStart, true);
}

void YoltMech9Controller::StageStart() {
    if (StageIndex == 0)
        GameStart();
    else if (StageIndex == 1)
        Stage2Start();
    else if (StageIndex == 2)
        Stage3Start();
}

void YoltMech9Controller::StageComplete() {
    ECoreLink::Complete(guard_, StageIndex, false);
}

void YoltMech9Controller::GameStart() {
    ECameraCut::To(*myCam, *cam1, 0.9f);
    StartCoroutine(FirstBlink());
}

Routine YoltMech9Controller::FirstBlink() {
    // Longer than the 0.9 s camera move, so the blink starts after the camera has arrived.
    co_await WaitForSeconds{1.1};
    Blink(kirpik1);
    gamestarted = true;
    if (auto* hints = Hints())
        hints->StageStart();
}

void YoltMech9Controller::Blink(const Ref<GameObject>& strip) {
    auto renderer = strip->GetComponentInChildren<Renderer>();
    if (!renderer)
        return;
    auto material = renderer->material();
    Color stored = material->color();
    // Four yoyo legs of 0.5 s last 2 s and end on the starting colour; writing the stored one back
    // makes that exact.
    DOColor(material, Color::white(), 0.5f).SetLoops(4, LoopType::Yoyo).OnComplete([material, stored] {
        material->SetColor(stored);
    });
}

void YoltMech9Controller::Stage2Start() {
    Blink(kirpik2);
    NextPeel();
}

void YoltMech9Controller::Stage3Start() {
    NextPeel();
}

void YoltMech9Controller::NextPeel() {
    dur = false;
    once1 = false;
    // The peel of the running stage: a debug re-run of this start re-arms it instead of skipping to the next peel.
    ver = StageIndex;
    if (auto* hints = Hints())
        hints->StageStart();
}

float& YoltMech9Controller::Value() {
    return ver == 0 ? kirpikVal1 : ver == 1 ? kirpikVal2 : maskeVal;
}

void YoltMech9Controller::OnDrag(PointerEventData& data) {
    if (auto* hints = Hints())
        hints->OnTouch();
    if (!gamestarted || once1 || ver < 0 || ver >= Peels)
        return;
    float& value = Value();
    // Tested before the step: if a drag brings the value to 0.52, the next drag event adds nothing
    // and just sets the flag, and Update covers the remaining 0.48 in about 0.24 s.
    if (value >= Half) {
        once1 = true;
        return;
    }
    // The first strip comes off leftward, the second rightward, the mask upward.
    bool wanted = ver == 0 ? data.delta.x < 0 : ver == 1 ? data.delta.x > 0 : data.delta.y > 0;
    if (!wanted)
        return;
    haptic.SeriHaptic(Dt());
    value += ver == 2 ? EDragRate::Step(data.delta.y, MaskK) : EDragRate::Step(data.delta.x, LashK);
}

void YoltMech9Controller::Update() {
    if (Input::GetKeyDown(KeyCode::Space))
        StageStart();
    if (!gamestarted || dur || ver < 0 || ver >= Peels)
        return;
    float& value = Value();
    EScrubbedClip::Show(*maskeAnimator, States[ver], value);
    if (!once1)
        return;
    if (value < 1)
        value += AutoRate * Dt();
    if (value >= 1)
        Peeled();
}

void YoltMech9Controller::Peeled() {
    // Holds addresses, so the table copies no references; `ver` is in range because Update checked
    // it before calling.
    const Ref<GameObject>* peeled[Peels] = {&kirpik1, &kirpik2, &maske};
    (*peeled[ver])->SetActive(false);
    // Stops Update for this peel, so the ending is started once although the value stays at 1.
    dur = true;
    if (auto* hints = Hints())
        hints->StageComplete();
    const Ref<Camera>* next[Peels] = {&cam2, &cam3, &camSon};
    StartCoroutine(StageEnd(ver, *next[ver], ver == Peels - 1));
}

Routine YoltMech9Controller::StageEnd(int stage, Ref<Camera> next, bool last) {
    co_await WaitForSeconds{0.5};
    ECameraCut::To(*myCam, *next, 0.3f);
    co_await WaitForSeconds{0.4};
    if (last) {
        playerAnimator->SetTrigger("sevin");
        co_await WaitForSeconds{1};
    }
    ECoreLink::Complete(guard_, StageIndex, stage, false);
}
