#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"

// The ADM1 candle: its flame burns while melting runs, and the candle goes once pouring starts.
class Mum : public platform::Behaviour {
public:
    // Authored.
    platform::Ref<platform::GameObject> myParticle;

    void Start() override;
    void Update() override;
};
