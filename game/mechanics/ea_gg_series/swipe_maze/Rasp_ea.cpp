/*
 * Moves the grater between linked waypoints and removes the edible objects it meets. A swipe calls
 * one of the four direction methods, Move sets Target and Point, FixedUpdate closes the distance,
 * and Arrived ends the trip and reports a finish waypoint to Easwipe. The haptic pulse started by
 * Move is stopped on arrival or by the TargetControll poll.
 */
#include "game/mechanics/ea_gg_series/swipe_maze/Rasp_ea.h"

#include "game/mechanics/ea_gg_series/swipe_maze/Easwipe.h"
#include "game/mechanics/ea_gg_series/swipe_maze/Pointtarget_ea.h"
#include "game/mechanics/ea_gg_series/swipe_maze/particle_destroy_ea.h"
#include "game/services/HapticMngr.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"

using namespace platform;

namespace {
constexpr float PulsePeriod = 0.1f;
} // namespace

void Rasp_ea::Awake() {
    // Before the tool choice the first variant is the one that turns.
    if (transform()->childCount() > 0)
        SelectedPlayer = transform()->GetChild(0);
}

void Rasp_ea::Start() {
    // Kept because FixedUpdate raises Speed during a trip; Move restores this value.
    Defaultspeed = Speed;
    Invoke("TargetControll", 1, [this] { TargetControll(); });
}

// Stops the pulse whenever no target is left, and reschedules itself every 0.2 s only while the
// level is live.
void Rasp_ea::TargetControll() {
    if (!Target) {
        Log::Info("hapDurdur");
        KUVO::HapticMngr::StopRegularHaptic();
    }
    auto level = Easwipe::ea;
    if (level && level->IsLife)
        Invoke("TargetControll", 0.2, [this] { TargetControll(); });
}

void Rasp_ea::Leftmove() {
    // With no current waypoint the neighbour is null, so the swipe turns the variant without
    // starting a trip.
    Move(Point ? Point->Left : nullptr, -90);
}

void Rasp_ea::Rightmove() {
    Move(Point ? Point->Right : nullptr, 90);
}

void Rasp_ea::Upmove() {
    Move(Point ? Point->Up : nullptr, 0);
}

void Rasp_ea::Backmove() {
    Move(Point ? Point->Back : nullptr, 180);
}

void Rasp_ea::Move(const Ref<Transform>& neighbour, float facing) {
    Speed = Defaultspeed;
    if (SelectedPlayer) {
        Vector3 euler = SelectedPlayer->eulerAngles();
        SelectedPlayer->SetEulerAngles({euler.x, facing, euler.z});
    }
    if (auto box = gameObject()->GetComponent<BoxCollider>(); box && !box->enabled())
        box->SetEnabled(true);
    // A swipe towards no neighbour has already turned the variant and reset Speed, but leaves a
    // trip under way on its old Target.
    if (!neighbour)
        return;
    KUVO::HapticMngr::RegularHaptic(PulsePeriod);
    Ismove = true;
    Target = neighbour;
    // Point advances at departure, so a swipe made on the way picks a neighbour of the waypoint
    // being approached, not of the one left behind.
    Point = neighbour->gameObject()->GetComponent<Pointtarget_ea>();
}

void Rasp_ea::FixedUpdate() {
    if (!Ismove || !Target)
        return;
    Vector3 to = Target->position();
    if (Vec3::Distance(transform()->position(), to) >= ArriveDistance) {
        float step = static_cast<float>(Time::deltaTime);
        // Speed grows before the step: from 1 with a Speedrate of 2 and a 0.02 s tick it becomes
        // 1.04 and moves 0.0208 units.
        Speed += Speedrate * step;
        transform()->SetPosition(Vec3::MoveTowards(transform()->position(), to, Speed * step));
        return;
    }
    Arrived();
}

void Rasp_ea::Arrived() {
    Target = nullptr;
    Ismove = false;
    Log::Info("Ea");
    if (!Point)
        return;
    Log::Info("StopHap");
    KUVO::HapticMngr::StopRegularHaptic();
    if (Point->IsFinish) {
        Log::Info("Bitti");
        if (auto level = Easwipe::ea)
            level->STAGE1_FINISH();
    }
}

void Rasp_ea::OnTriggerEnter(Collider& other) {
    GameObject* eaten = other.gameObject();
    // Edible objects touched while the grater stands still are left in place.
    if (!Ismove || eaten->layer() != EdibleLayer)
        return;
    Dtrans = eaten->transform();
    if (auto box = eaten->GetComponent<BoxCollider>())
        box->SetEnabled(false);
    for (int i = 0; i < 2; ++i) {
        // Parented beside the grater, not to it, so the effects stay behind as it moves on.
        auto* effect = Instantiate(eff, transform()->parent(), transform()->position(), Quaternion{1, 0, 0, 0});
        effect->SetActive(true);
        if (auto remover = effect->GetComponent<particle_destroy_ea>())
            remover->Mydestroy();
    }
    Destroy(eaten);
}
