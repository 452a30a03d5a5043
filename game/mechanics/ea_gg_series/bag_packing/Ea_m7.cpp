/*
 * Drives the bag packing level from stage start to completion. The stageStart event leads to a
 * camera move whose end raises Isplay; after that Update opens and closes the bag cover and
 * carries Target, which Eaobject_m7 sets and the bag or the catch zone may clear. Both the tick
 * poll in UIControl and the bag's item count can call Stage1_FINISH, and `finished` lets one call
 * through. The finish then reaches ActiveAnimator and StageComplete through timed Invokes.
 */
#include "game/mechanics/ea_gg_series/bag_packing/Ea_m7.h"

#include "game/flow/KUVO_SceneManager.h"
#include "game/mechanics/ea_gg_series/EaCarryRay.h"
#include "game/mechanics/ea_gg_series/EaPose.h"
#include "game/mechanics/ea_gg_series/bag_packing/Eaobject_m7.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/engine/Engine.h"
#include "platform/engine/QualitySettings.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/tween/TransformTweens.h"

using namespace platform;

Ref<Ea_m7> Ea_m7::Ea;

namespace {
const bool resetRegistered = (Engine::OnShutdown([] { Ea_m7::Ea = nullptr; }), true);

// Child 2 of a checklist entry is its tick, the same child Ea_m7_bag::Tick switches on, so the
// order of an entry's children matters.
bool TickShown(const Transform* entry) {
    return entry->GetChild(2)->gameObject()->activeSelf();
}
} // namespace

Ea_m7::Ea_m7() {
    hint.running = [this] { return Isplay; };
    hint.fingerDown = [this] { return Click; };
}

void Ea_m7::Awake() {
    Ea = this;
    QualitySettings::shadowDistance = ShadowDistance;
    hint.hint = Tutorial;
    hint.period = TutorialTime;
    Invoke("UIControl", 1, [this] { UIControl(); });
}

void Ea_m7::OnEnable() {
    if (auto core = KUVO_SceneManager::_instance)
        core->stageStart.Add(this, &Ea_m7::StageStart);
}

void Ea_m7::OnDisable() {
    if (auto core = KUVO_SceneManager::_instance)
        core->stageStart.Remove(this, &Ea_m7::StageStart);
}

void Ea_m7::StageStart() {
    if (StageIndex == 0)
        Invoke("Stage1_START", 0.1, [this] { Stage1_START(); });
}

void Ea_m7::Stage1_START() {
    EaPose::To(Cam->transform(), *Cameratarget_v1, 1).move.OnComplete([this] {
        Image_Panel->SetActive(true);
        Isplay = true;
        Tutorial->SetActive(true);
        hint.Begin(3);
    });
}

// An index other than 1 or 2 gives the third entry, so there is no error value for a wrongly
// authored SelectedIndex.
Transform* Ea_m7::Entry(int index) const {
    return (index == 1 ? Sprite_obj1 : index == 2 ? Sprite_obj2 : Sprite_obj3).Get();
}

void Ea_m7::UIControl() {
    if (!Isplay)
        return;
    if (TickShown(Sprite_obj1.Get()) && TickShown(Sprite_obj2.Get()) && TickShown(Sprite_obj3.Get())) {
        Isplay = false;
        Stage1_FINISH();
        return;
    }
    Invoke("UIControl", 0.3, [this] { UIControl(); });
}

void Ea_m7::Update() {
    if (Input::GetKeyDown(KeyCode::Space))
        Stage1_START();
    if (!Isplay)
        return;
    if (Input::GetMouseButtonDown(0)) {
        Click = true;
        hint.Pressed();
        if (Target)
            DORotate(Bagcover.Get(), Bagcover_Open->eulerAngles(), 0.5f);
    } else if (Input::GetMouseButton(0)) {
        Click = true;
        hint.Pressed();
        Carry();
    } else if (Input::GetMouseButtonUp(0)) {
        Click = false;
        DORotate(Bagcover.Get(), Bagcover_Closed->eulerAngles(), 0.5f);
        Drop();
    }
}

// `point` is written only on a hit, so the caller must test the result before reading it.
bool Ea_m7::HitUnder(Vector3& point) const {
    auto hit = EaCarryRay::NearestBesides(Cam->ScreenPointToRay(Input::mousePosition()), Raydistance, Mask.value,
                                          Target.Get());
    if (!hit)
        return false;
    point = hit->point;
    return true;
}

void Ea_m7::Carry() {
    Vector3 point;
    if (!Target || !HitUnder(point))
        return;
    Log::Info("Lerp");
    // As a trigger the carried item passes through other items instead of shoving them.
    Target->gameObject()->GetComponent<BoxCollider>()->isTrigger = true;
    auto body = Target->gameObject()->GetComponent<Rigidbody>();
    Vector3 to = point + Vector3(0, 0.2f, 0.15f);
    // The item heads for a spot 0.2 above the hit at 8 units per second: a frame of 0.02 s moves
    // it 0.16 at most.
    body->MovePosition(Vec3::MoveTowards(Target->position(), to, 8 * static_cast<float>(Time::deltaTime)));
}

void Ea_m7::Drop() {
    if (!Target)
        return;
    // Undoes the trigger state set by Carry and the kinematic state set by the press, so the item
    // falls and collides again. Target is cleared last because both lines go through it.
    Target->gameObject()->GetComponent<BoxCollider>()->isTrigger = false;
    Target->gameObject()->GetComponent<Rigidbody>()->isKinematic = false;
    Target = nullptr;
}

void Ea_m7::Stage1_FINISH() {
    if (finished)
        return;
    finished = true;
    Isplay = false;
    hint.Stop();
    for (auto& item : Clears) {
        if (!item)
            continue;
        // Kinematic bodies are not moved by physics during the closing moves. Wanted items are
        // switched off, the unwanted ones stay active.
        item->GetComponent<Rigidbody>()->isKinematic = true;
        if (item->GetComponent<Eaobject_m7>()->Selected)
            item->SetActive(false);
    }
    Image_Panel->SetActive(false);
    DOMove(Case.Get(), Case_target->position(), 0.8f);
    DOMove(Bag.Get(), Bag_target->position(), 1);
    DOScale(Bag.Get(), Bag_target->localScale().x, 0.5f);
    EaPose::To(Cam->transform(), *Cameratarget_v2, 1);
    // 1.2 s outlasts the longest move above, 1 s, so the animator starts with the bag and the
    // camera at rest.
    Invoke("ActiveAnimator", 1.2, [this] { ActiveAnimator(); });
}

void Ea_m7::ActiveAnimator() {
    if (GirlsAnim)
        GirlsAnim->SetEnabled(true);
    Invoke("StageComplete", 1.9, [this] { StageComplete(); });
}

void Ea_m7::StageComplete() {
    stageGuard.Complete(StageIndex, 0);
}
