#pragma once

#include "platform/anim/AnimationEventReceiver.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"

// Makes a pencil shaving at each "Instclone" event of the sharpening clip and blows it away from the tip.
class PencilCloned_ea : public platform::Behaviour, public platform::AnimationEventReceiver {
public:
    PencilCloned_ea();

    // Authored: the shaving (with a rigid body), where it is made, and the blast.
    platform::Prefab Clonemesh;
    platform::Ref<platform::Transform> Skinnedmesh;
    float Power = 0;
    float Radius = 0;
    float Upwards = 0;

    void Instclone();
    // The blast's centre: the world point at the sharpener's negated right vector, so the shavings fly off along
    // the sharpener's right when it stands right of the world origin.
    platform::Vector3 BlastCentre() const;
};
