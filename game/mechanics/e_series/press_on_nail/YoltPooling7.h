#pragma once

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/render/ParticleSystem.h"

// The press-on nail's ring of bursts: all made once, handed out in turn, oldest first.
class YoltPooling7 {
public:
    int coinAmount = 70;
    std::vector<platform::Ref<platform::ParticleSystem>> normal;
    platform::Ref<platform::Transform> myparent;

    // Builds `coinAmount` bursts from the template at the world origin under `parent`.
    YoltPooling7(const platform::Prefab& burst, platform::Transform* parent);

    // The first entry; it goes to the back of the ring.
    platform::Ref<platform::ParticleSystem> getAvailabeParticle();

private:
    void shiftUp();
};
