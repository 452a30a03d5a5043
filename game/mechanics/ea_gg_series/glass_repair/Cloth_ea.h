#pragma once

#include "game/mechanics/ea_gg_series/PeriodicHint.h"
#include "platform/engine/Behaviour.h"

// The cloth: follows its target (moved by the level's panel) while the finger is down and takes every dirt marker
// it enters; with at most one marker left the cloth stage ends.
class Cloth_ea : public platform::Behaviour {
public:
    // Authored.
    platform::Ref<platform::Transform> Target;

    Cloth_ea();
    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter(platform::Collider& other) override;

    void TriggerControll();

    PeriodicHint hint{*this, "Tutorial2Control"};

private:
    bool started_ = false;
};
