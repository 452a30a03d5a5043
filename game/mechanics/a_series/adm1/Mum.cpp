/*
 * Keeps the flame off until the level's stage flags show melting, and removes the candle once
 * pouring is flagged.
 */
#include "game/mechanics/a_series/adm1/Mum.h"

#include "game/mechanics/a_series/adm1/SceneController_A.h"

void Mum::Start() {
    myParticle->SetActive(false);
}

void Mum::Update() {
    const auto& manager = *SceneController_A::sceneController;
    if (manager.isEritme)
        myParticle->SetActive(true);
    else if (manager.isDokme)
        gameObject()->SetActive(false);
}
