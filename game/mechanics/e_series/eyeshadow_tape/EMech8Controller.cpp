/*
 * Runs the level through two gates: `StageIndex` picks what StageStart launches, and `stage`
 * decides what a frame does. While painting, LateUpdate pulls the brush after its guide, uses up
 * the points it reaches, and steers eyelids and camera. While peeling, OnDrag and the twitch
 * tweens change two floats that Update turns into tape poses. Coroutines and tween callbacks open
 * a phase by setting its flag last, so input that comes early finds the gate shut.
 */
#include "game/mechanics/e_series/eyeshadow_tape/EMech8Controller.h"

#include "game/flow/KUVO_SceneManager.h"
#include "game/mechanics/e_series/ECameraCut.h"
#include "game/mechanics/e_series/ECoreLink.h"
#include "game/mechanics/e_series/EDragRate.h"
#include "game/mechanics/e_series/EMech8Touch.h"
#include "game/mechanics/e_series/EScrubbedClip.h"
#include "game/mechanics/e_series/ETutorialManager.h"
#include "game/mechanics/shared/ChosenTool.h"
#include "platform/base/Time.h"
#include "platform/engine/QualitySettings.h"
#include "platform/engine/Random.h"
#include "platform/input/Input.h"
#include "platform/tween/RenderTweens.h"
#include "platform/tween/Tweens.h"

using namespace platform;

namespace {
constexpr float ShadowDistance = 103.2f;
constexpr float Reach = 0.8f;
constexpr float PaintedEnough = 0.9f;
constexpr float Off = 0.1f;
const std::string Peel = "Take 002";

float Dt() {
    return static_cast<float>(Time::deltaTime);
}

ETutorialManager* Hints() {
    return ETutorialManager::instance.Get();
}
} // namespace

void EMech8Controller::OnEnable() {
    QualitySettings::shadowDistance = ShadowDistance;
    ECoreLink::Hook(this, &EMech8Controller::StageStart, &EMech8Controller::SetBoya, false);
}

void EMech8Controller::OnDisable() {
    ECoreLink::Unhook(this, &EMech8Controller::StageStart, &EMech8Controller::SetBoya, false);
}

void EMech8Controller::Start() {
    // The total comes from the markers and not from `posList`, which shrinks while painting.
    max = static_cast<float>(positions->childCount());
    posList.clear();
    for (int i = 0; i < positions->childCount(); ++i)
        posList.push_back(positions->GetChild(i)->position());
}

void EMech8Controller::StageStart() {
    if (StageIndex == 0)
        StartCoroutine(PaintStart());
    else if (StageIndex == 1)
        Stage2Start();
}

void EMech8Controller::StageComplete() {
    ECoreLink::Complete(guard_, StageIndex, false);
}

void EMech8Controller::SetBoya() {
    if (auto index = ChosenTool(boya->transform()->childCount()))
        boyaIndex = *index;
    SetBoyaFake(boyaIndex);
}

void EMech8Controller::SetBoyaFake(int index) {
    boyaIndex = index;
    auto* variants = boya->transform();
    // Hiding them before showing one leaves at most one variant on. An index outside the list is
    // still stored, but shows nothing.
    for (int i = 0; i < variants->childCount(); ++i)
        variants->GetChild(i)->gameObject()->SetActive(false);
    if (index >= 0 && index < variants->childCount())
        variants->GetChild(index)->gameObject()->SetActive(true);
}

void EMech8Controller::CutTo(const Ref<Camera>& reference, float duration, bool fieldOfView) {
    if (fieldOfView)
        ECameraCut::To(*myCam, *reference, duration);
    else
        ECameraCut::To(*myCam->transform(), *reference->transform(), duration);
}

void EMech8Controller::ShowBar(bool shown) {
    bar->transform()->parent()->gameObject()->SetActive(shown);
}

Routine EMech8Controller::PaintStart() {
    ShowBar(true);
    CutTo(stage1Cam, 0.6f, true);
    yanson->SetActive(true);
    auto area = karakter->materials()[3];
    // Six yoyo legs of 0.2 s last 1.2 s, and the two waits below add up to 1.3 s, so the flashing
    // is over before painting opens.
    DOColor(area, Color::red(), 0.2f).SetLoops(6, LoopType::Yoyo).OnComplete([area] {
        area->SetColor(Color::white());
    });
    co_await WaitForSeconds{0.6};
    sagBant->gameObject()->SetActive(true);
    solBant->gameObject()->SetActive(true);
    co_await WaitForSeconds{0.7};
    if (auto* hints = Hints())
        hints->StageStart();
    ECoreLink::CallRwToolPanel();
    lookat = true;
    firca->gameObject()->SetActive(true);
    if (auto touch = EMech8Touch::instance)
        touch->Basla();
    stage = STAGE::BOYA;
}

void EMech8Controller::OnTap(PointerEventData&) {
    if (stage != STAGE::BOYA)
        return;
    farNormal->SetActive(false);
    farKapali->SetActive(true);
    boya->SetActive(true);
    indicator->SetActive(true);
}

void EMech8Controller::OnExit(PointerEventData&) {
    if (stage != STAGE::BOYA)
        return;
    farNormal->SetActive(true);
    farKapali->SetActive(false);
    boya->SetActive(false);
    indicator->SetActive(false);
}

void EMech8Controller::Update() {
    if (Input::GetKeyDown(KeyCode::Alpha1))
        SetBoyaFake(0);
    if (Input::GetKeyDown(KeyCode::Alpha2))
        SetBoyaFake(1);
    if (Input::GetKeyDown(KeyCode::Alpha3))
        SetBoyaFake(2);
    if (Input::GetKeyDown(KeyCode::Space))
        StageStart();
    if (Input::GetKeyDown(KeyCode::R))
        SetBoya();
    // Both tapes are posed from their values each frame, so drags and twitches only have to write
    // the floats: 1 is at rest, and peeling runs toward 0.
    if (stage == STAGE::SOK) {
        EScrubbedClip::Show(*sagBant, Peel, sagBantValue);
        EScrubbedClip::Show(*solBant, Peel, solBantValue);
    }
}

void EMech8Controller::LateUpdate() {
    if (stage == STAGE::BOYA)
        Paint(Dt());
}

void EMech8Controller::Paint(float dt) {
    // Covers a share of the remaining gap, 40 % of it at 0.02 s a frame; the clamp keeps a frame
    // over 0.05 s from throwing the brush past its guide.
    firca->SetPosition(Vec3::Lerp(firca->position(), fircaTEMP->position(), Mathf::Clamp01(20 * dt)));
    // A reached point is erased, so it counts once. The break is needed because erasing
    // invalidates the iterator; a second point in reach waits for the next frame.
    for (auto point = posList.begin(); point != posList.end(); ++point)
        if (Vec3::Distance(*point, firca->position()) < Reach) {
            posList.erase(point);
            count += 1;
            break;
        }
    float fill = max > 0 ? count / max : 0;
    bar->SetFillAmount(fill);
    // Strictly above: of 20 points, 18 give 0.9 and do not end the stage, 19 do. Painting goes on
    // for another second after this, so the flag keeps the ending from starting again.
    if (fill > PaintedEnough && !stage1once) {
        stage1once = true;
        Stage1Complete();
    }
    Eyes(dt);
    if (lookat)
        Follow(dt);
}

void EMech8Controller::Eyes(float dt) {
    bool right = fircaTEMP->position().x > 0;
    if (farAnimator->GetBool("sag") != right)
        farAnimator->SetBool("sag", right);
    // References to the two fields let one pair of steps serve both sides. When the brush changes
    // sides, each lid carries on from its present weight; going from 0 to 100 takes half a second.
    float& closing = right ? sagGozValue : solGozValue;
    float& opening = right ? solGozValue : sagGozValue;
    if (closing < 100)
        closing += 200 * dt;
    if (opening > 0)
        opening -= 200 * dt;
    karakter->SetBlendShapeWeight(2, sagGozValue);
    karakter->SetBlendShapeWeight(1, solGozValue);
}

void EMech8Controller::Follow(float dt) {
    auto* camera = myCam->transform();
    Vector3 at = camera->position();
    at.x = Mathf::Lerp(at.x, 1.5f * target->position().x, Mathf::Clamp01(5 * dt));
    camera->SetPosition(at);
    Quaternion look = Quat::LookRotation(origin->position() - at, Vec3::up);
    camera->SetRotation(Quat::Lerp(camera->rotation(), look, Mathf::Clamp01(10 * dt)));
    Vector3 o = origin->position();
    // With the header's defaults a target at x = -7 puts the origin at -2.34, 0 at 0 and 7 at
    // 2.34, so the look point slides to the target's side over a shorter range.
    o.x = Mathf::Lerp(origSon, -origSon, Mathf::Clamp01(Mathf::InverseLerp(norSon, -norSon, target->position().x)));
    origin->SetPosition(o);
}

void EMech8Controller::Stage1Complete() {
    if (auto* hints = Hints())
        hints->StageComplete();
    ECoreLink::CloseRwToolPanel();
    StartCoroutine(Stage1End());
}

Routine EMech8Controller::Stage1End() {
    co_await WaitForSeconds{1};
    bar->SetFillAmount(1);
    // Paint writes the fill and both lid weights every frame, so painting must stop in the same
    // step as they are set here, or the next frame would overwrite them.
    stage = STAGE::NONE;
    karakter->SetBlendShapeWeight(1, 0);
    karakter->SetBlendShapeWeight(2, 0);
    CutTo(stage1SonCam, 0.3f, true);
    firca->gameObject()->SetActive(false);
    co_await WaitForSeconds{1};
    ShowBar(false);
    StageComplete();
}

void EMech8Controller::Stage2Start() {
    CutTo(stage2Cam, 0.3f, true);
    stage = STAGE::SOK;
    // No flag is passed: Stage2Begin opens the right tape's drag after 0.3 s, which is also how
    // long the three twitch legs take.
    Twitch(sagBantValue, nullptr);
    StartCoroutine(Stage2Begin());
}

Routine EMech8Controller::Stage2Begin() {
    co_await WaitForSeconds{0.3};
    if (auto* hints = Hints())
        hints->StageStart();
    stage2Started = true;
}

// The tape jerks three times toward peeling and settles on again; `opens` (when given) is set once it settled.
void EMech8Controller::Twitch(float& value, bool* opens) {
    // The tween outlives this call, so its lambdas hold the field's address rather than the
    // parameter. Three yoyo legs go 1, 0.95, 1, 0.95: the odd count stops off rest, hence the
    // write of 1 at the end.
    float* v = &value;
    Tweens::To<float>([v] { return *v; }, [v](float x) { *v = x; }, 0.95f, 0.1f)
        .SetLoops(3, LoopType::Yoyo)
        .SetTarget(this)
        .OnComplete([v, opens] {
            *v = 1;
            if (opens)
                *opens = true;
        });
}

void EMech8Controller::OnDrag(PointerEventData& data) {
    if (stage2Started) {
        sagBantValue += EDragRate::Step(data.delta.y, -9);
        haptic.SeriHaptic(Dt());
        karakter->SetBlendShapeWeight(2, static_cast<float>(Random::Range(0, 10)));
        if (sagBantValue < Off) {
            // Closed at once, so that drags during the camera cut move nothing; the left tape's
            // own flag is set only after the cut and its twitch.
            stage2Started = false;
            sagBant->gameObject()->SetActive(false);
            // The cut ends later, when the controller may be gone, so the callback keeps a
            // reference it can test.
            Ref<EMech8Controller> self(this);
            ECameraCut::To(*myCam->transform(), *solBantCam->transform(), 0.3f).OnComplete([self] {
                if (self)
                    self->Twitch(self->solBantValue, &self->stage2Started2);
            });
        }
    }
    if (stage2Started2) {
        solBantValue += EDragRate::Step(data.delta.y, -9);
        karakter->SetBlendShapeWeight(1, static_cast<float>(Random::Range(0, 10)));
        if (solBantValue < Off) {
            solBant->gameObject()->SetActive(false);
            stage2Started2 = false;
            Stage2Complete();
        }
        haptic.SeriHaptic(Dt());
    }
}

void EMech8Controller::Stage2Complete() {
    if (auto* hints = Hints())
        hints->StageComplete();
    StartCoroutine(Stage2End());
    CutTo(sonCam, 0.3f, false);
}

Routine EMech8Controller::Stage2End() {
    co_await WaitForSeconds{0.3};
    beforeAfter->SetActive(true);
    StageComplete();
}
