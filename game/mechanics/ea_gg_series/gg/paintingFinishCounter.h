#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"

// Moves with the painting lipstick: every distinct lip target (layer 5) it meets is painted (hidden) once; the
// 17th ends the paint stage.
class paintingFinishCounter : public platform::Behaviour {
public:
    // Run time: the targets painted so far (at most the lips' targets, each once).
    std::vector<platform::Ref<platform::GameObject>> golist;

    void OnTriggerEnter(platform::Collider& other) override;
};
