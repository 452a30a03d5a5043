/*
 * Lets a box or a stick blink, follow the finger and snap into a matching slot. `once` switches
 * Update between drifting home and dragging, and Life, cleared by Place, ends both, along with
 * blinking and input. Drag keeps Target on the matching slot below, so OnMouseUp only has to test
 * it: the piece is placed, or it drifts home and blinks again. Each placement is reported to
 * Eamanagerxx through PlaceControll.
 */
#include "game/mechanics/ea_gg_series/colour_box/Colorboxea.h"

#include "game/mechanics/ea_gg_series/EaPose.h"
#include "game/mechanics/ea_gg_series/colour_box/Eamanagerxx.h"
#include "game/services/HapticMngr.h"
#include "platform/base/Time.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Renderer.h"
#include "platform/tween/RenderTweens.h"
#include "platform/tween/TargetTweens.h"
#include "platform/tween/TransformTweens.h"

using namespace platform;

namespace {
constexpr int SlotLayer = 31;

float Step() {
    return static_cast<float>(Time::fixedDeltaTime);
}

Eamanagerxx& Level() {
    return *Eamanagerxx::eamangerxx;
}

// A box needs a slot with both layer 31 and the name "Box"; a stick is matched by name alone.
bool Matches(bool isBox, const GameObject& slot) {
    return isBox ? slot.layer() == SlotLayer && slot.name() == "Box" : slot.name() == "BoxCubuk";
}

// Accepts a null slot or one without a second child, so callers can pass Target unchecked. Child 1
// is the highlight, child 0 the snap pose used by Place.
void Highlight(const Ref<Transform>& slot, bool shown) {
    if (slot && slot->childCount() > 1)
        slot->GetChild(1)->gameObject()->SetActive(shown);
}
} // namespace

MaterialRef Colorboxea::Body() const {
    return GetComponent<Renderer>()->materials()[0];
}

// A box therefore needs at least two materials and a stick at least three.
MaterialRef Colorboxea::Accent() const {
    return GetComponent<Renderer>()->materials()[Isbox ? 1 : 2];
}

void Colorboxea::Start() {
    Firstposition = transform()->position();
    Firsteular = transform()->eulerAngles();
    Mycolors = Body()->color();
    Mycolortest = Accent()->color();
}

void Colorboxea::Delaycoloring() {
    CancelInvoke("Colorchange");
    // The random delay keeps pieces from blinking in step, and the cancel above keeps a repeated
    // call from running two chains.
    Invoke("Colorchange", Random::Range(0.5f, 1.5f), [this] { Colorchange(); });
}

void Colorboxea::Colorchange() {
    // Returning without a new Invoke ends the blink chain; Delaycoloring or a release without a
    // slot starts another.
    if (!Life || !Level().Stage1 || !IColor)
        return;
    Iscolor = !Iscolor;
    // A box blinks its body, a stick its accent; each goes back to that material's own start colour.
    MaterialRef blink = Isbox ? Body() : Accent();
    Color own = Isbox ? Mycolors : Mycolortest;
    DOColor(blink, Iscolor ? own : Level().Transcolor, 1);
    Invoke("Colorchange", 0.5, [this] { Colorchange(); });
}

void Colorboxea::RestoreColours() {
    IColor = false;
    CancelInvoke("Colorchange");
    // The tweens go before the colours are set, or a running DOColor would overwrite the restored
    // values.
    DOKill(Body().get());
    DOKill(Accent().get());
    Body()->SetColor(Mycolors);
    Accent()->SetColor(Mycolortest);
}

void Colorboxea::OnMouseDown() {
    if (!Level().Stage1 || !Life)
        return;
    RestoreColours();
    once = true;
    // With its collider off the piece blocks neither the finger's ray nor the downward ray in
    // Drag.
    GetComponent<BoxCollider>()->SetEnabled(false);
}

void Colorboxea::Update() {
    if (!Life)
        return;
    if (!once) {
        DriftBack();
        return;
    }
    if (Input::GetMouseButton(0) && Level().Stage1)
        Drag();
}

void Colorboxea::DriftBack() {
    Transform* t = transform();
    // The distance is squared, so 1e-10 means within 0.00001 units of home.
    if (glm::dot(t->position() - Firstposition, t->position() - Firstposition) < 1e-10f)
        return;
    float most = 15 * Step();
    t->SetPosition(Vec3::MoveTowards(t->position(), Firstposition, most));
    Vector3 euler = t->eulerAngles();
    t->SetEulerAngles({Mathf::MoveTowardsAngle(euler.x, Firsteular.x, most),
                       Mathf::MoveTowardsAngle(euler.y, Firsteular.y, most),
                       Mathf::MoveTowardsAngle(euler.z, Firsteular.z, most)});
}

void Colorboxea::Drag() {
    Transform* t = transform();
    RaycastHit hit;
    // With a fixedDeltaTime of 0.02 the factor is 15 * 0.02 = 0.3, so each frame covers 30% of the
    // remaining way; Clamp01 prevents overshooting at larger steps.
    if (Physics::Raycast(Level().Cam->ScreenPointToRay(Input::mousePosition()), hit, 10))
        t->SetPosition(Vec3::Lerp(t->position(), hit.point + Vector3(0, 0.3f, 0.3f), Mathf::Clamp01(15 * Step())));
    RaycastHit below;
    // A miss leaves Target as it was, so a release there still uses the last matching slot; a hit
    // on something that does not match clears it.
    if (!Physics::Raycast(t->position(), -t->up(), below, 5, Mask))
        return;
    Ref<Transform> slot = below.transform();
    if (Matches(Isbox, *slot->gameObject())) {
        // When the piece passes straight from one matching slot to another, the old highlight goes
        // off before the new one comes on.
        if (Target.Get() != slot.Get())
            Highlight(Target, false);
        Target = slot;
        Highlight(Target, true);
    } else {
        Highlight(Target, false);
        Target = nullptr;
    }
}

void Colorboxea::OnMouseUp() {
    if (!Level().Stage1 || !Life)
        return;
    if (Target) {
        Place();
        return;
    }
    once = false;
    GetComponent<BoxCollider>()->SetEnabled(true);
    IColor = true;
    CancelInvoke("Colorchange");
    Invoke("Colorchange", 0.2, [this] { Colorchange(); });
}

void Colorboxea::Place() {
    // Cleared first, so Update stops dragging and the snap tween has the piece to itself.
    Life = false;
    RestoreColours();
    KUVO::HapticMngr::HapticMedium();
    Transform* snap = Target->GetChild(0);
    Ref<Transform> self = transform();
    EaPose::To(transform(), *snap, 0.15f).move.OnComplete([self] {
        DOPunchRotation(self.Get(), {5, 0, 0}, 0.67f, 12, 0.157f).SetDelay(0.05f);
    });
    Highlight(Target, false);
    // Without its collider the slot cannot be found by another piece's ray, and without its own
    // the placed piece cannot be pressed again.
    if (auto slotCollider = Target->gameObject()->GetComponent<BoxCollider>())
        Destroy(slotCollider.Get());
    if (auto own = GetComponent<BoxCollider>())
        Destroy(own.Get());
    Level().PlaceControll();
}
