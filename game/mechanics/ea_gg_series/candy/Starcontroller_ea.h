#pragma once

#include "game/mechanics/ea_gg_series/PeriodicHint.h"
#include "platform/engine/Behaviour.h"

// The candy star: switched on when the plate is cleared, it is carried by the finger; released over the tin's
// "Star_trigger" it ends the level, over anything else it goes home, over nothing it stays.
class Starcontroller_ea : public platform::Behaviour {
public:
    // Run time.
    bool Isray = false;
    bool IsTutorial = false;

    Starcontroller_ea();
    void OnEnable() override;
    void Update() override;
    void OnMouseDown() override;
    void OnMouseUp() override;

    PeriodicHint hint{*this, "TutorialControl"};

private:
    // What the star's downward ray meets, if anything.
    bool Below(platform::GameObject*& hit) const;
};
