#pragma once

#include "game/mechanics/ea_gg_series/PeriodicHint.h"
#include "platform/engine/Behaviour.h"
#include "platform/physics/LayerMask.h"

// The new pane: a press on it starts the drag; while held it is pulled toward the point under the finger, and
// within SnapDistance of the frame it snaps in. Released elsewhere it stays; the next hold drags it on.
class Newglass_ea : public platform::Behaviour {
public:
    static constexpr float SnapDistance = 0.47f;

    // Authored.
    platform::LayerMask Stage3Mask;

    // Run time.
    bool Ismove = false;
    bool click = false;

    Newglass_ea();
    void OnEnable() override;
    void Update() override;

    void Toplace();

    PeriodicHint hint{*this, "Tutorial4Control"};

private:
    bool started_ = false;
    bool placing_ = false;
};
