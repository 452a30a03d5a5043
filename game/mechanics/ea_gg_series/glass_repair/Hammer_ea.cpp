/*
 * Turns a held finger into hammer blows and counts the shards they knock out. Update casts a ray
 * from the pointer and starts a swing, whose tweens carry Hammerparent to the hit point and back;
 * Stage1_damage stays false for that whole trip. Contact is judged separately in OnTriggerEnter,
 * which raises Glasvalue, and the ControlGlass poll reads that count and hands the finished stage
 * to Eamanager.
 */
#include "game/mechanics/ea_gg_series/glass_repair/Hammer_ea.h"

#include <algorithm>

#include "game/mechanics/ea_gg_series/Eatouch_new.h"
#include "game/mechanics/ea_gg_series/glass_repair/Eamanager.h"
#include "game/services/HapticMngr.h"
#include "platform/base/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ForceMode.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/RenderTweens.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/UiTweens.h"

using namespace platform;

namespace {
constexpr int ShardLayer = 31;
constexpr double CountingPause = 0.2;

// The speed fields are multiplied by this to give tween durations, so a larger value makes a
// slower blow: 10 with a 0.02 s step lasts 0.2 s.
float Step() {
    return static_cast<float>(Time::fixedDeltaTime);
}
} // namespace

void Hammer_ea::OnEnable() {
    // Keeps a re-enable from adding a second poll or taking a mid-swing pose as the rest height.
    if (started_)
        return;
    started_ = true;
    Hammer_firstposition = Hammerparent->position();
    Ref<Hammer_ea> self(this);
    InvokeRepeating("ControlGlass", 2, 0.3, [self] { self->ControlGlass(); });
}

void Hammer_ea::Update() {
    auto touch = Eatouch_new::_instance;
    auto manager = Eamanager::ea;
    if (!touch || !touch->clicked || !manager || !manager->Cam)
        return;
    Ray ray = manager->Cam->ScreenPointToRay(Input::mousePosition());
    RaycastHit hit;
    // The first hit within 10 units decides: an object of another masked layer in front of a shard
    // blocks the blow.
    if (Physics::Raycast(ray, hit, 10, Stage1Mask.value) && hit.gameObject()->layer() == ShardLayer && Stage1_damage)
        Swing(hit.point);
}

void Hammer_ea::Swing(const Vector3& point) {
    Ref<Hammer_ea> self(this);
    Stage1_damage = false;
    Direction = point - Hammerparent->position();
    // The tilt follows the offset to the target: 0.2 along x and 0.1 along z give 15 degrees about
    // z and -7.5 about x.
    DORotate(Hammerparent.Get(), {Direction.z * -75, Direction.y * -66, Direction.x * 75}, DamageSpeed * Step());
    DOMove(Hammerparent.Get(), point, DamageSpeed * Step()).OnComplete([self] {
        if (!self)
            return;
        self->Direction = Vec3::zero;
        Transform* swung = self->Hammerparent.Get();
        // Only the height is restored, so the next blow starts from above the last one.
        Vector3 back{swung->position().x, self->Hammer_firstposition.y, swung->position().z};
        DORotate(swung, Vec3::zero, self->Damgebackspeed * Step());
        DOMove(swung, back, self->Damgebackspeed * Step()).OnComplete([self] {
            if (self)
                self->Stage1_damage = true;
        });
    });
}

void Hammer_ea::OnTriggerEnter(Collider& other) {
    GameObject* shard = other.gameObject();
    auto manager = Eamanager::ea;
    if (shard->name() != "Pine" || !manager)
        return;
    auto& cleared = manager->PinesClears;
    // A shard already knocked out gives no second haptic or count, yet still reaches the hint code
    // at the end.
    bool known = std::any_of(cleared.begin(), cleared.end(), [&](const Ref<GameObject>& s) { return s == shard; });
    auto body = shard->GetComponent<Rigidbody>();
    if (!known) {
        KUVO::HapticMngr::HapticMedium();
        // Counting closes for 0.2 s after a counted shard: the shards one swing meets at once count once, and the
        // others stay in the frame for a later blow.
        if (IsG && body && body->isKinematic) {
            IsG = false;
            Ref<Hammer_ea> self(this);
            Invoke("OpenCounting", CountingPause, [self] { self->IsG = true; });
            Glasvalue += 1;
            // The capped count keeps the bar within its three steps: 0.33, 0.66 and 0.99.
            DOFillAmount(manager->Bar_fil.Get(),
                         static_cast<float>(std::min(Glasvalue, Eamanager::HitsToFinish)) * 0.33f, 0.2f);
            shard->transform()->SetParent(manager->transform());
            if (auto renderer = shard->GetComponent<Renderer>(); renderer && manager->Defaultmaterial)
                renderer->SetSharedMaterial(manager->Defaultmaterial);
            cleared.emplace_back(shard);
            // A kinematic body ignores forces, so it has to be released before the explosion.
            body->isKinematic = false;
            body->AddExplosionForce(Force * Step(), transform()->position(), Radius, Upwards, ForceMode::Acceleration);
            if (Isglasscolor) {
                Isglasscolor = false;
                InvokeRepeating("Glascolor", 0, 0.3, [self] { self->Glascolor(); });
            }
        }
    }
    if (manager->Tutorial1 && manager->Tutorial1->activeSelf()) {
        manager->Tutorial1->SetActive(false);
        if (Istutorial) {
            Ref<Hammer_ea> self(this);
            Invoke("TutorialControl", manager->TutorialTime, [self] { self->TutorialControl(); });
        }
    }
}

// Runs TutorialTime after a contact hid the hint, so Istutorial and Stage1 are tested here again:
// the stage may have ended meanwhile.
void Hammer_ea::TutorialControl() {
    auto manager = Eamanager::ea;
    if (manager && manager->Tutorial1)
        manager->Tutorial1->SetActive(Istutorial && manager->Stage1);
}

void Hammer_ea::Glascolor() {
    auto manager = Eamanager::ea;
    if (Glasfinish || !manager || !manager->Pinesroot) {
        CancelInvoke("Glascolor");
        return;
    }
    // Flipped before use, so the first tick heads for Glascolor1.
    Gcolor = !Gcolor;
    const Color& to = Gcolor ? manager->Glascolor1 : manager->Glascolor2;
    for (auto& renderer : manager->Pinesroot->gameObject()->GetComponentsInChildren<Renderer>())
        DOColor(renderer->material(), to, 1);
}

void Hammer_ea::ControlGlass() {
    auto manager = Eamanager::ea;
    if (!manager || !manager->Pinesroot) {
        CancelInvoke("ControlGlass");
        return;
    }
    if (Glasvalue < Eamanager::HitsToFinish)
        return;
    CancelInvoke("ControlGlass");
    Glasfinish = true;
    // Isonce belongs to the manager, so of several hammers just the first to see the full count
    // calls Stage1_v1.
    if (manager->Isonce) {
        manager->Isonce = false;
        manager->Stage1_v1();
    }
    Istutorial = false;
    if (manager->Tutorial1)
        manager->Tutorial1->SetActive(false);
}
