#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/routine/Routine.h"

// The AMech2 pourer: while the finger holds in stage 2 it tilts to pour and travels its two-point path at a
// fixed speed; reaching the second point ends the stage.
class MixerDokum : public platform::Behaviour {
public:
    // Authored.
    platform::Ref<platform::Transform> firstGoPos;
    platform::Ref<platform::Transform> secondGoPos;
    platform::Ref<platform::GameObject> firstAnim;
    std::vector<platform::Ref<platform::GameObject>> particles;
    platform::Ref<platform::Transform> activePos;
    platform::Ref<platform::Transform> passivePos;

    // Run time.
    bool isGoneFirst = false;
    bool isGoneSecond = false;
    platform::Vector3 initialPos{0, 0, 0};
    bool finOnce = false;

    void Start() override;
    void FixedUpdate() override;

    // Stage 2's set-up: the pourer comes back in from behind, resting.
    void Approach();

private:
    void Emit(bool on);
    void Tilt(const platform::Transform& toward, float step);
    platform::Routine Approaching();
};
