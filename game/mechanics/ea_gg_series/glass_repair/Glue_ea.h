#pragma once

#include "game/mechanics/ea_gg_series/PeriodicHint.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Behaviour.h"
#include "platform/physics/LayerMask.h"

// The glue nozzle: moved by the level's panel; held over the frame it lays its trail, pulses while it moves and
// takes every glue marker it enters during the glue stage; the last marker ends the stage.
class Glue_ea : public platform::Behaviour {
public:
    // Authored.
    platform::LayerMask Stage2Mask;
    platform::Ref<platform::GameObject> Trail;
    platform::Ref<platform::Animator> Myanim;

    // Run time.
    bool Click = true;
    platform::Vector3 Temppos{0, 0, 0};
    bool Haptickcontrol = true;
    int Destvalue = 0;

    Glue_ea();
    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter(platform::Collider& other) override;

    void SaveTemp();

    PeriodicHint hint{*this, "Tutorial2Control"};

private:
    bool started_ = false;
};
