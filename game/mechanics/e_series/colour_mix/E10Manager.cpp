/*
 * Runs a two-stage painting level: the player mixes a colour on the brush, then paints a final
 * surface with it. In stage 0 Palette, called from Update, loads a blob's colour when the finger
 * lifts over it, blends in the reading last stored by OnColorS while the brush is held over the
 * canvas, and scores a lift there. Stage1Complete ends the mixing, and Stage2Begin hands the mixed
 * colour to paintSon. FixedUpdate then clears checkpoints until End plays the finish. Coroutines
 * do the timed set-up, and the flags gamestarted and stage2 gate the per-frame work.
 */
#include "game/mechanics/e_series/colour_mix/E10Manager.h"

#include <cmath>

#include "game/mechanics/e_series/E10Touch.h"
#include "game/mechanics/e_series/ECoreLink.h"
#include "game/mechanics/e_series/ETutorialManager.h"
#include "game/mechanics/e_series/colour_mix/E10Color.h"
#include "game/services/HapticMngr.h"
#include "platform/base/Time.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture2D.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"

using namespace platform;

Ref<E10Manager> E10Manager::instance;

namespace {
const bool resetRegistered = (Engine::OnShutdown([] { E10Manager::instance = nullptr; }), true);

constexpr float CanvasLeft = -0.8f;
constexpr float CanvasRight = 0.65f;
constexpr float CanvasTop = 13.65f;
const Vector3 BrushRest{-2.116103f, 0, 0};
const Vector3 BrushTurn{180, 180, 180};

// Squared distance over all four channels, so colours match when less than about 0.00001 apart.
// Alpha counts, which is why clear white has its own test in MixesNothing.
bool Same(const Color& a, const Color& b) {
    Color d = a - b;
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 9.9999994e-11f;
}

// What mixes nothing: bare canvas, black, and nothing read at all, opaque or clear.
bool MixesNothing(const Color& c) {
    return Same(c, Color::white()) || Same(c, Color::black()) || Same(c, Color::clear()) || Same(c, {1, 1, 1, 0});
}

ETutorialManager* Hints() {
    return ETutorialManager::instance.Get();
}

Animator& Own(E10Manager& manager) {
    return *manager.GetComponent<Animator>();
}
} // namespace

// Each channel gives 1 minus its difference, and the mean of the three is returned. Target (1,
// 0.5, 0) against brush (0.5, 0.5, 0.5) gives 0.5 + 1 + 0.5 = 2, so about 0.67.
float E10Manager::Score(const Color& target, const Color& brush) {
    return (Mathf::Clamp01(1 - std::fabs(target.r - brush.r)) + Mathf::Clamp01(1 - std::fabs(target.g - brush.g)) +
            Mathf::Clamp01(1 - std::fabs(target.b - brush.b))) *
           100 / 300;
}

// The comparison is exact and leaves alpha out: (1, 1, 1, 0) also yields the loaded colour, while
// a channel of 0.99 lets the reading through unchanged.
Color E10Manager::Read(const Color& under, const Color& loaded) {
    return under.r == 1 && under.g == 1 && under.b == 1 ? loaded : under;
}

void E10Manager::Mix(Color& brush, Color& loaded, const Color& read, float dt) {
    if (MixesNothing(read))
        return;
    // Both blends start from the loaded colour as it was before this frame. With dt 0.02, a red of
    // 1 in brush and loaded and 0 in the reading, the midpoint is 0.5: the brush moves 4% of the
    // way, to 0.98, and the loaded colour about 0.7%, to 0.997.
    Color before = loaded;
    brush = Color::Lerp(brush, (read + before) * 0.5f, Mathf::Clamp01(2 * dt));
    loaded = Color::Lerp(before, (before + read) * 0.5f, Mathf::Clamp01(dt / 3));
}

void E10Manager::Awake() {
    instance = this;
}

void E10Manager::OnEnable() {
    ECoreLink::Hook(this, &E10Manager::StageStart, true);
}

void E10Manager::OnDisable() {
    ECoreLink::Unhook(this, &E10Manager::StageStart, false);
}

void E10Manager::StageStart() {
    if (StageIndex == 0) {
        boyaAnimator->SetEnabled(true);
        Own(*this).SetTrigger("getir");
        StartCoroutine(Stage1Begin());
    } else if (StageIndex == 1) {
        Stage2Start();
    }
}

void E10Manager::StageComplete() {
    ECoreLink::Complete(guard_, StageIndex, true);
}

Routine E10Manager::Stage1Begin() {
    co_await WaitForSeconds{1};
    if (auto* hints = Hints())
        hints->StageStart();
    // The level's own animator is off while the player paints; Stage1Complete and End switch it on
    // again before setting their triggers.
    Own(*this).SetEnabled(false);
    touchPanel->SetActive(true);
    gamestarted = true;
    co_await WaitForSeconds{1};
    for (auto& blob : colorAnims)
        blob->DOPlayById("anim");
    boyaAnimator->SetEnabled(false);
    // The blobs' tween is cut off two seconds after it starts, while painting is already open.
    co_await WaitForSeconds{2};
    for (auto& blob : colorAnims)
        blob->DOKill();
}

Vector3 E10Manager::Brush() const {
    auto touch = E10Touch::instance;
    return touch && touch->objectToMove ? touch->objectToMove->transform()->position() : Vec3::zero;
}

// The bounds are strict and y has no lower one. Since boyama is set only when SetColor loads a
// colour, a brush that has loaded none neither paints nor scores.
bool E10Manager::InsideCanvas() const {
    Vector3 at = Brush();
    return boyama && at.x > CanvasLeft && at.x < CanvasRight && at.y < CanvasTop;
}

void E10Manager::ResetBrush() {
    firca->transform()->SetLocalPosition(BrushRest);
    firca->transform()->SetLocalEulerAngles(BrushTurn);
}

Material& E10Manager::BrushPaint() {
    if (!brushPaint_)
        brushPaint_ = firca->materials()[2];
    return *brushPaint_;
}

void E10Manager::Update() {
    if (Input::GetKeyDown(KeyCode::Alpha1))
        StageStart();
    // The final surface's painter follows the finger in stage 1: its parent is active only while
    // the panel is pressed.
    if (stage2)
        paintSon->transform()->parent()->gameObject()->SetActive(E10Touch::instance && E10Touch::instance->clicked);
    if (!gamestarted)
        return;
    Palette();
}

// onceTouch is true while the finger is up, so comparing it with the panel's state finds the first
// frame of a press and of a lift. Paths that don't return early end by switching the painter off.
void E10Manager::Palette() {
    bool down = E10Touch::instance && E10Touch::instance->clicked;
    auto painter = fircaSphere->gameObject();
    if (down) {
        if (onceTouch) {
            onceTouch = false;
            ResetBrush();
            yuzdeBar->transform()->parent()->gameObject()->SetActive(false);
        }
        if (InsideCanvas()) {
            painter->SetActive(true);
            // Mixing comes first so that the bristles and the painter both get this frame's
            // colour.
            Mix(simdikiRenk, secilenRenk, glenColor, static_cast<float>(Time::deltaTime));
            haptic.SeriHaptic(static_cast<float>(Time::deltaTime));
            BrushPaint().SetColor(simdikiRenk);
            fircaSphere->color = simdikiRenk;
            if (Input::GetKeyDown(KeyCode::Space))
                Kaydet();
            return;
        }
    } else if (!onceTouch) {
        // Blobs are picked by the pointer's ray, the canvas by the brush's position. The blob test
        // goes first, so a lift that meets both loads a colour and shows no score.
        onceTouch = true;
        RaycastHit hit;
        Ray ray = Camera::main()->ScreenPointToRay(Input::mousePosition());
        // A surface on the palette layer without a colour is no blob.
        if (Physics::Raycast(ray, hit, 1000, rayLayer))
            if (auto blob = hit.collider->GetComponent<E10Color>()) {
                SetColor(blob->myColor, blob->transform()->position());
                return;
            }
        if (InsideCanvas()) {
            // The brush is parked in a display pose beside the score; the next press puts it back
            // through ResetBrush. The painter is still on after this return and goes off in the
            // next frame if the finger stays up.
            firca->transform()->SetPosition(fircaTempPos->position());
            firca->transform()->SetRotation(fircaTempPos->rotation());
            ShowScore();
            return;
        }
    }
    if (painter->activeSelf())
        painter->SetActive(false);
    if (Input::GetKeyDown(KeyCode::Space))
        Kaydet();
}

void E10Manager::ShowScore() {
    auto* frame = yuzdeBar->transform()->parent()->gameObject();
    frame->SetActive(true);
    auto text = frame->GetComponentInChildren<Text>(true);
    Ref<Image> bar = yuzdeBar;
    // The bar counts up from empty at every lift. The percentage is truncated, not rounded, so a
    // score of 0.667 ends at 66%.
    Tweens::To<float>([] { return 0.0f; },
                      [bar, text](float value) {
                          if (bar)
                              bar->SetFillAmount(value);
                          if (text)
                              text->text = std::to_string(static_cast<int>(value * 100)) + "%";
                      },
                      Score(FinalColor, simdikiRenk), 0.3f)
        .SetTarget(this);
}

void E10Manager::SetColor(const Color& color, const Vector3& position) {
    if (!gamestarted)
        return;
    KUVO::HapticMngr::HapticMedium();
    smoke->transform()->SetPosition(position);
    smoke->main.startColor = color;
    smoke->Play();
    doneBT->SetActive(true);
    boyama = true;
    if (auto tween = firca->GetComponent<TweenAnimation>())
        tween->DORestartById("anim");
    // Painter, loaded colour and brush colour start out equal; Mix then shifts the brush colour
    // much faster than the loaded one.
    fircaSphere->color = color;
    secilenRenk = color;
    simdikiRenk = color;
    BrushPaint().SetColor(color);
    Kaydet();
}

void E10Manager::OnColorS(const Color& color) {
    if (!gamestarted)
        return;
    // Only stores the reading; Palette blends it in on frames when the brush is held over the
    // canvas.
    glenColor = Read(color, secilenRenk);
}

// Copies the pixels of on's texture into arka's. Nothing is copied when either main texture is
// missing or not a Texture2D, or when both are the same texture.
void E10Manager::Kaydet() {
    auto front = std::dynamic_pointer_cast<Texture2D>(on->material()->mainTexture());
    auto back = std::dynamic_pointer_cast<Texture2D>(arka->material()->mainTexture());
    if (!front || !back || front == back)
        return;
    back->SetPixels(front->GetPixels());
    back->Apply();
}

void E10Manager::Stage1Complete() {
    // Done is shown only while the palette plays; a second press before it hides ends nothing more.
    if (!gamestarted)
        return;
    doneBT->SetActive(false);
    if (auto* hints = Hints())
        hints->StageComplete();
    karakterAnimator->SetEnabled(false);
    // Palette, SetColor and OnColorS all depend on this flag, so clearing it stops the mixing and
    // fixes simdikiRenk for stage 1.
    gamestarted = false;
    Own(*this).SetEnabled(true);
    ResetBrush();
    Own(*this).SetTrigger("gotur");
    yuzdeBar->transform()->parent()->gameObject()->SetActive(false);
    StageComplete();
}

void E10Manager::Stage2Start() {
    StartCoroutine(Stage2Begin());
}

Routine E10Manager::Stage2Begin() {
    co_await WaitForSeconds{1};
    if (auto* hints = Hints())
        hints->StageStart();
    masa->SetActive(false);
    palet->SetActive(false);
    stage2 = true;
    paintSon->transform()->parent()->gameObject()->SetActive(true);
    paintSon->color = simdikiRenk;
    Own(*this).SetEnabled(false);
}

void E10Manager::FixedUpdate() {
    if (!stage2)
        return;
    float step = static_cast<float>(Time::fixedDeltaTime);
    Vector3 tip = fircaTransform->position();
    // The trailing point covers at most 10 units a second, 0.2 in a step of 0.02 s. Once it has
    // caught up, the tip must move over 0.3 in such a step to pulse, so slow strokes stay silent.
    tempFircaPos = Vec3::MoveTowards(tempFircaPos, tip, step * 10);
    if (Vec3::Distance(tempFircaPos, tip) > 0.1f)
        haptic.SeriHaptic(step);
    for (auto point = fircaPositions.begin(); point != fircaPositions.end(); ++point)
        if (Vec3::Distance((*point)->position(), tip) < Reach) {
            // Erasing invalidates the iterator, so the loop has to break here, and at most one
            // checkpoint clears per step. Two may stay unvisited: with ten, the eighth ends the
            // stage.
            fircaPositions.erase(point);
            if (fircaPositions.size() <= 2)
                Stage2Complete();
            break;
        }
}

void E10Manager::Stage2Complete() {
    // stage2 stays set during the ending, so clearing a leftover checkpoint calls this again;
    // once2 keeps End from starting twice.
    if (once2)
        return;
    once2 = true;
    StartCoroutine(End());
}

Routine E10Manager::End() {
    masa->SetActive(false);
    if (auto* hints = Hints())
        hints->StageComplete();
    // The brush and panel stay usable for these three seconds. The stage completes 4.3 s after the
    // last needed checkpoint: 3 + 0.8 + 0.5.
    co_await WaitForSeconds{3};
    cizgiler->SetActive(false);
    fircaTransform->gameObject()->SetActive(false);
    Own(*this).SetEnabled(true);
    Own(*this).SetTrigger("son");
    if (auto touch = E10Touch::instance)
        touch->gameObject()->SetActive(false);
    co_await WaitForSeconds{0.8};
    karakterAnimator->SetEnabled(true);
    karakterAnimator->SetTrigger("win");
    co_await WaitForSeconds{0.5};
    StageComplete();
}
