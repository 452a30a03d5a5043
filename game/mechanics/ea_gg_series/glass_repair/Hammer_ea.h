#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/physics/LayerMask.h"

// One hammer variant: while the finger is down on the level's panel it swings at the shard under the pointer and
// back; a shard it enters while counting is open is knocked out and counted. Three counted shards end the hammer
// stage.
class Hammer_ea : public platform::Behaviour {
public:
    // Authored.
    platform::LayerMask Stage1Mask;
    platform::Ref<platform::Transform> Hammerparent;
    float DamageSpeed = 10;
    float Damgebackspeed = 10;
    float Force = 0;
    float Radius = 1;
    float Upwards = 0;

    // Run time.
    bool Istutorial = true;
    bool Stage1_damage = true;
    platform::Vector3 Direction{0, 0, 0};
    platform::Vector3 Hammer_firstposition{0, 0, 0};
    bool Glasfinish = false;
    bool Isglasscolor = true;
    bool Gcolor = false;
    int Glasvalue = 0;
    bool IsG = true;

    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter(platform::Collider& other) override;

    void Glascolor();
    void ControlGlass();

private:
    void Swing(const platform::Vector3& point);
    void TutorialControl();

    bool started_ = false;
};
