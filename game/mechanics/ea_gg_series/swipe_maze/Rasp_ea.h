#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"

class Pointtarget_ea;

// The grater of the swipe maze: each move sends it from its waypoint to the neighbour in one direction, speeding
// up on the way, and it eats every layer-31 object it touches while moving.
class Rasp_ea : public platform::Behaviour {
public:
    static constexpr int EdibleLayer = 31;
    // Closer to its target than this, the grater has arrived.
    static constexpr float ArriveDistance = 0.025f;

    // Authored.
    float Speed = 1;
    float Speedrate = 0;
    platform::Ref<Pointtarget_ea> Point;
    // Effect spawned twice per eaten object; it carries a particle_destroy_ea.
    platform::Prefab eff;

    // Run time.
    float Defaultspeed = 0;
    bool Ismove = false;
    platform::Ref<platform::Transform> Target;
    platform::Ref<platform::Transform> Dtrans;
    platform::Ref<platform::Transform> SelectedPlayer;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(platform::Collider& other) override;

    void Leftmove();
    void Rightmove();
    void Upmove();
    void Backmove();

private:
    void Move(const platform::Ref<platform::Transform>& neighbour, float facing);
    void TargetControll();
    void Arrived();
};
