/*
 * Runs the level from its first stage to the end sequence. GameStart opens the gate that
 * LateUpdate and OnDrag check; from then on drags move only playerTarget, and the character eases
 * after it. Items call AddObj when they hit the character and read dist to lean with it. The end
 * zone calls SonHareket, which releases the camera and starts the timed ending, while thrown items
 * ask getEndPos where to fly.
 */
#include "game/mechanics/e_series/bag_runner/EMech5Controller.h"

#include <limits>

#include "game/mechanics/e_series/ECameraCut.h"
#include "game/mechanics/e_series/ECoreLink.h"
#include "game/mechanics/e_series/EDragRate.h"
#include "game/mechanics/e_series/bag_runner/ECameraFollowMech5.h"
#include "game/mechanics/e_series/bag_runner/EPoint4.h"
#include "game/mechanics/e_series/bag_runner/EPointSabit.h"
#include "game/services/HapticMngr.h"
#include "platform/anim/Animator.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/engine/Engine.h"
#include "platform/engine/QualitySettings.h"
#include "platform/engine/Random.h"
#include "platform/input/Input.h"

using namespace platform;

Ref<EMech5Controller> EMech5Controller::instance;

namespace {
const bool resetRegistered = (Engine::OnShutdown([] { EMech5Controller::instance = nullptr; }), true);

constexpr float ShadowDistance = 94.98f;
// The lagging copy of the character catches up at this many units a second.
constexpr float LagRate = 2;
constexpr float ChaseRate = 10;

float Dt() {
    return static_cast<float>(Time::deltaTime);
}
} // namespace

void EMech5Controller::Awake() {
    QualitySettings::shadowDistance = ShadowDistance;
    instance = this;
    // A child without an EPointSabit leaves an empty entry, which AddObj skips.
    points.clear();
    for (int i = 0; i < parentPoint->childCount(); ++i)
        points.push_back(parentPoint->GetChild(i)->GetComponent<EPointSabit>());
}

void EMech5Controller::OnEnable() {
    ECoreLink::Hook(this, &EMech5Controller::StageStart, false);
}

void EMech5Controller::OnDisable() {
    ECoreLink::Unhook(this, &EMech5Controller::StageStart, false);
}

void EMech5Controller::StageStart() {
    if (StageIndex == 0)
        GameStart();
}

void EMech5Controller::StageComplete() {
    ECoreLink::Complete(guard_, StageIndex, 0, false);
}

void EMech5Controller::GameStart() {
    // A repeated call, such as another press of Space, also makes the camera take its offset anew.
    gamestart = true;
    tutrial->SetActive(true);
    if (auto follow = ECameraFollowMech5::instance)
        follow->GameStart();
}

void EMech5Controller::Update() {
    if (Input::GetKeyDown(KeyCode::Space))
        GameStart();
}

void EMech5Controller::LateUpdate() {
    if (!gamestart)
        return;
    float dt = Dt();
    Vector3 at = player->position();
    // Only x lags. With the copy at 0, the character at 1 and a 0.02 s frame, the copy reaches
    // 0.04 and dist is -0.96.
    tempPos = {Mathf::MoveTowards(tempPos.x, at.x, LagRate * dt), at.y, at.z};
    dist = tempPos.x - at.x;
    playerTarget->SetPosition(playerTarget->position() + Vec3::forward * (speed * dt));
    // The character trails its moving target by roughly speed / 10 units, so a speed of 5 leaves
    // it about 0.5 behind.
    player->SetPosition(Vec3::Lerp(at, playerTarget->position(), Mathf::Clamp01(ChaseRate * dt)));
}

void EMech5Controller::OnDrag(PointerEventData& data) {
    if (!gamestart)
        return;
    tutrial->SetActive(false);
    DeltaX = EDragRate::RunnerStep(data.delta.x);
    Vector3 target = playerTarget->position() + player->right() * DeltaX;
    float left = leftPoint->position().x;
    float right = rightPoint->position().x;
    // The bounds are world x values and leftPoint must have the smaller one. Clamping the target,
    // not the character, keeps extra drag from piling up beyond the edge.
    if (target.x <= left)
        target.x = left;
    else if (target.x >= right)
        target.x = right;
    playerTarget->SetPosition(target);
}

Ref<Transform> EMech5Controller::AddObj(EPoint4& item, const Vector3& contact) {
    KUVO::HapticMngr::HapticMedium();
    // Recorded before the slot search, so an item that finds no slot is still hidden by
    // EndSequence.
    objects.emplace_back(&item);
    // Set even when the bag is full, which keeps later collisions from adding the same item twice.
    item.tutuldu = true;
    Ref<EPointSabit> nearest;
    float best = std::numeric_limits<float>::infinity();
    for (const auto& slot : points) {
        if (!slot || slot->active)
            continue;
        float d = Vec3::Distance(slot->transform()->position(), contact);
        if (d < best) {
            best = d;
            nearest = slot;
        }
    }
    if (!nearest) {
        Log::Error("HATAAAA ");
        return nullptr;
    }
    nearest->active = true;
    return nearest->transform();
}

Ref<Transform> EMech5Controller::getEndPos() {
    auto* ends = gameEndParent->transform();
    if (ends->childCount() == 0)
        return nullptr;
    // Positions are not reserved, so several items can draw the same one.
    return ends->GetChild(Random::Range(0, ends->childCount()));
}

void EMech5Controller::SonHareket() {
    // Stopped before the cut, otherwise LateUpdate would keep pulling myCam back toward the
    // character.
    if (auto follow = ECameraFollowMech5::instance)
        follow->started = false;
    ECameraCut::To(*myCam, *sonCam, 0.5f);
    StartCoroutine(EndSequence());
}

// Counted from SonHareket, the bag's animator starts at 0.7 s, the items vanish at 1.0 s even if
// still in flight, and the stage completes at 2.0 s.
Routine EMech5Controller::EndSequence() {
    co_await WaitForSeconds{0.7};
    if (auto bag = canta->GetComponent<Animator>())
        bag->SetEnabled(true);
    co_await WaitForSeconds{0.3};
    for (const auto& item : objects)
        if (item)
            item->gameObject()->SetActive(false);
    co_await WaitForSeconds{1};
    StageComplete();
}
