/*
 * Runs the pair bags level from the opening camera move to completion, with the picking and
 * carrying in between. Update turns the pointer state into Pick, Carry or a release, all working
 * on Target; the tray clears Target when it takes an item and calls PairBagged after a match.
 * Isplay opens play as a whole, while IsRay lets the tray suspend input as it judges or returns
 * items.
 */
#include "game/mechanics/ea_gg_series/pair_bags/Eamanager_m6.h"

#include "game/flow/KUVO_SceneManager.h"
#include "game/mechanics/ea_gg_series/EaCarryRay.h"
#include "game/mechanics/ea_gg_series/EaPose.h"
#include "game/mechanics/ea_gg_series/pair_bags/Eaobjectcontrollerm6.h"
#include "game/mechanics/ea_gg_series/pair_bags/Myobject_ea.h"
#include "platform/base/Time.h"
#include "platform/engine/Engine.h"
#include "platform/engine/QualitySettings.h"
#include "platform/input/Input.h"
#include "platform/tween/TransformTweens.h"

using namespace platform;

Ref<Eamanager_m6> Eamanager_m6::Ea;

namespace {
// The constant exists to register the reset during static initialisation, so Ea is dropped at
// engine shutdown instead of at static destruction.
const bool resetRegistered = (Engine::OnShutdown([] { Eamanager_m6::Ea = nullptr; }), true);
} // namespace

Eamanager_m6::Eamanager_m6() {
    hint.running = [this] { return Isplay; };
    hint.fingerDown = [this] { return IsClick; };
    hint.Istutorial = true;
}

void Eamanager_m6::Awake() {
    Ea = this;
    QualitySettings::shadowDistance = ShadowDistance;
    hint.hint = Tutorial1->gameObject();
    hint.period = TutorialTime;
}

void Eamanager_m6::OnEnable() {
    if (auto core = KUVO_SceneManager::_instance)
        core->stageStart.Add(this, &Eamanager_m6::StageStart);
}

void Eamanager_m6::OnDisable() {
    if (auto core = KUVO_SceneManager::_instance)
        core->stageStart.Remove(this, &Eamanager_m6::StageStart);
}

void Eamanager_m6::StageStart() {
    if (StageIndex == 0)
        Invoke("STAGE1_START", 0.1, [this] { STAGE1_START(); });
}

void Eamanager_m6::STAGE1_START() {
    DOLocalRotate(Leftbag.Get(), {0, 0, 0}, 1);
    DOLocalRotate(Rightbag.Get(), {0, 0, -180}, 1);
    // Input and the hint wait for the camera to arrive, 0.8 s after the start.
    EaPose::To(Cam->transform(), *Camera_target_v1, 0.8f).move.OnComplete([this] {
        Isplay = true;
        Tutorial1->gameObject()->SetActive(true);
        hint.Begin(3);
    });
}

void Eamanager_m6::Update() {
    if (Input::GetKeyDown(KeyCode::Space))
        STAGE1_START();
    if (!Isplay || !IsRay)
        return;
    if (Input::GetMouseButtonDown(0))
        Pick();
    else if (Input::GetMouseButton(0))
        Carry();
    else if (Input::GetMouseButtonUp(0) && Target) {
        // Physics takes the item back and it drops from where it was let go. An item the tray has
        // seated is no longer Target, so it skips this and keeps its kinematic state.
        IsClick = false;
        Target->gameObject()->GetComponent<Rigidbody>()->isKinematic = false;
        Target = nullptr;
    }
}

bool Eamanager_m6::HitUnder(Vector3& point, Ref<GameObject>& object) const {
    // On a miss the output arguments keep their old values, so callers must test the result before
    // using them.
    auto hit = EaCarryRay::NearestBesides(Cam->ScreenPointToRay(Input::mousePosition()), 10, Mask.value, Target.Get());
    if (!hit)
        return false;
    point = hit->point;
    object = hit->gameObject();
    return true;
}

void Eamanager_m6::Pick() {
    Vector3 point;
    Ref<GameObject> object;
    if (!HitUnder(point, object))
        return;
    auto item = object->GetComponent<Myobject_ea>();
    if (!item)
        return;
    IsClick = true;
    hint.Pressed();
    // An item lifted off the tray must give up its slot, or the tray would go on counting it as
    // taken.
    if (item->Isleft || item->Isright)
        Objcontroller->Free(*item);
    Target = item->transform();
    // While kinematic the body follows MovePosition without gravity pulling against it.
    item->GetComponent<Rigidbody>()->isKinematic = true;
}

void Eamanager_m6::Carry() {
    Vector3 point;
    Ref<GameObject> object;
    if (!Target || !HitUnder(point, object))
        return;
    IsClick = true;
    hint.Pressed();
    auto body = Target->gameObject()->GetComponent<Rigidbody>();
    Vector3 to = point + Vector3(0, 0.2f, 0.13f);
    // The step is capped at 10 units per second, so a 0.02 s frame moves the item at most 0.2
    // units, however far the pointer jumped.
    body->MovePosition(Vec3::MoveTowards(Target->position(), to, 10 * static_cast<float>(Time::deltaTime)));
}

void Eamanager_m6::PairBagged() {
    IsRay = true;
    Bagvalue += 1;
    Value += 1;
    // The level ends on whichever runs out first: with Finishvalue 5 and three bags, the third
    // pair ends it. The second test also keeps the index into Bags below in range.
    if (Value >= Finishvalue || Bagvalue >= static_cast<int>(Bags.size())) {
        STAGE1_FINISH();
        return;
    }
    // The filled bag must be sent off before Bagparent moves on to the next one. Each bag needs
    // its right half as child 0 and its left half as child 1.
    DOMove(Bagparent.Get(), Left_bag_target->position(), 0.15f);
    Bagparent = Bags[static_cast<std::size_t>(Bagvalue)];
    Rightbag = Bagparent->GetChild(0);
    Leftbag = Bagparent->GetChild(1);
    DOMove(Bagparent.Get(), Bagdefault_position->position(), 0.2f).OnComplete([this] {
        DOLocalRotate(Rightbag.Get(), {0, 0, -180}, 0.2f);
        DOLocalRotate(Leftbag.Get(), {0, 0, 0}, 0.2f);
    });
}

void Eamanager_m6::STAGE1_FINISH() {
    Isplay = false;
    hint.Stop();
    EaPose::To(Bagparent.Get(), *Bag_target_finish, 1);
    EaPose::To(Cam->transform(), *Camera_target_finish, 1);
    Invoke("StageComplete", 0.6, [this] { StageComplete(); });
}

void Eamanager_m6::StageComplete() {
    stageGuard.Complete(StageIndex, 0);
}
